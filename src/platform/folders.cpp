/*
 * Picks the folders used for temporary files, configuration and data from environment variables
 * with fixed fallbacks, creating them when missing. DataFolder prefers NVK_DATA_DIR, then the
 * program's own folder when it is writable and not a bin folder, then the configuration folder.
 * EraseProfileSection rewrites an INI-style file without one section, through a copy renamed over
 * the original.
 */
#include "platform/folders.h"

#include <fcntl.h>
#include <unistd.h>

#include <sys/stat.h>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

namespace nvk {

namespace {

std::string WithSlash(std::string path) {
  // An empty path becomes "/".
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

std::string EnvOr(const char* name, const std::string& fallback) {
  const char* v = std::getenv(name);
  // A variable set to the empty string counts as unset.
  return v && *v ? std::string(v) : fallback;
}

// mkdir -p; true when the folder exists afterwards.
bool MakeFolders(const std::string& path) {
  // Starting at 1 skips the leading slash, so "/a/b" tries "/a" and then "/a/b"; a part that
  // already exists is accepted.
  for (std::size_t pos = 1; pos <= path.size(); ++pos) {
    if (pos != path.size() && path[pos] != '/') continue;
    std::string part = path.substr(0, pos);
    if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
  }
  struct stat st {};
  // EEXIST also comes from a plain file of that name, so the final stat checks that a folder is
  // there.
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string ProgramFolder() {
  char buf[4096];
  // readlink adds no terminating NUL, so the string is built from the returned length; the result
  // keeps its trailing slash.
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return {};
  std::string exe(buf, static_cast<std::size_t>(n));
  std::size_t slash = exe.rfind('/');
  return slash == std::string::npos ? std::string() : exe.substr(0, slash + 1);
}

// A probe file that can be created, closed and removed shows the folder is writable.
bool CanCreateFileIn(const std::string& folder) {
  std::string probe = folder + "nvk_probe.tmp";
  // O_EXCL makes an existing file of this name fail the probe instead of being removed.
  int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  close(fd);
  unlink(probe.c_str());
  return true;
}

// Root may write into /usr/bin; the configuration must still not land among the programs,
// where no package would ever remove it.
bool IsInstalledFolder(const std::string& folder) {
  return folder.ends_with("/bin/");
}

}  // namespace

std::string TempFolder() {
  return WithSlash(EnvOr("TMPDIR", "/tmp"));
}

std::string CreateTempFile() {
  std::string folder = TempFolder();
  std::random_device rd;
  // Only the low 16 bits of the random value are used, giving a start among the 65536 names
  // NVK0000.tmp to NVKFFFF.tmp, which wrap around.
  std::uint32_t start = rd() & 0xFFFF;
  // Every 4-digit name is tried once at most, so a full folder ends the search.
  for (std::uint32_t i = 0; i < 0x10000; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "NVK%04X.tmp", (start + i) & 0xFFFF);
    std::string path = folder + name;
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
      close(fd);
      // The file is left on disk, empty and closed.
      return path;
    }
    // Any error other than an existing name, such as a missing folder, ends the search with an
    // empty result.
    if (errno != EEXIST) return {};
  }
  return {};
}

std::string HomeFolder() {
  return WithSlash(EnvOr("HOME", "/"));
}

std::string WindowsFolder() {
  std::string base = EnvOr("XDG_CONFIG_HOME", "");
  // Without XDG_CONFIG_HOME the folder is $HOME/.config/norvalek/, or /tmp/.config/norvalek/ when
  // HOME is unset too.
  if (base.empty()) base = EnvOr("HOME", "/tmp") + "/.config";
  std::string folder = WithSlash(base) + "norvalek/";
  // Created without the trailing slash; a failure is not reported and the path is returned anyway.
  MakeFolders(folder.substr(0, folder.size() - 1));
  return folder;
}

std::string DataFolder() {
  std::string over = EnvOr("NVK_DATA_DIR", "");
  if (!over.empty()) {
    MakeFolders(over);
    return WithSlash(over);
  }
  return DataFolderOf(ProgramFolder());
}

std::string DataFolderOf(const std::string& programFolder) {
  // An empty programFolder means ProgramFolder could not read the executable's path.
  if (!programFolder.empty() && !IsInstalledFolder(programFolder) && CanCreateFileIn(programFolder))
    return programFolder;
  return WindowsFolder();
}

void EraseProfileSection(const std::string& linuxFile, const std::string& section) {
  std::ifstream in(linuxFile, std::ios::binary);
  if (!in) return;
  std::stringstream kept;
  std::string line;
  bool skipping = false, changed = false;
  auto header = [](const std::string& l, std::string& nameOut) {
    std::size_t b = l.find_first_not_of(" \t");
    // A header is '[' after optional blanks, up to the first ']'; text after the ']' is ignored.
    if (b == std::string::npos || l[b] != '[') return false;
    std::size_t e = l.find(']', b);
    if (e == std::string::npos) return false;
    nameOut = l.substr(b + 1, e - b - 1);
    return true;
  };
  auto sameName = [](const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(a[i])) !=
          std::tolower(static_cast<unsigned char>(b[i])))
        return false;
    return true;
  };
  while (std::getline(in, line)) {
    std::string name;
    // Skipping starts at a header matching case-insensitively and stops at the next header with
    // another name, which is kept.
    if (header(line, name)) skipping = sameName(name, section);
    if (skipping) {
      changed = true;
      continue;
    }
    // Each kept line ends with '\n'; a '\r' left by getline stays in place.
    kept << line << '\n';
  }
  in.close();
  // A file without the section is not rewritten.
  if (!changed) return;
  // Written beside the file and renamed over it, so a failed write never loses the profile.
  std::string tmp = linuxFile + ".nvk-new";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << kept.str();
    if (!out.flush()) {
      out.close();
      std::remove(tmp.c_str());
      return;
    }
  }
  // If the rename fails, the original stays and the copy is removed.
  if (std::rename(tmp.c_str(), linuxFile.c_str()) != 0) std::remove(tmp.c_str());
}

}  // namespace nvk
