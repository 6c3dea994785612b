/*
 * Moves files into a freedesktop-style trash. RecycleFile uses the home trash when the file's
 * device matches that of the home trash's parent, and otherwise a per-user trash at the top of the
 * file's own file system. MoveIntoTrash makes the files and info folders, claims a free name by
 * creating its .trashinfo exclusively, then renames the file into files/. The info text holds the
 * percent-encoded original path and the local deletion time.
 */
#include "services/trash.h"
#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace nvk {

namespace {

// Names tried are base, base.2, and so on up to base.1000.
constexpr int kMaxNameTries = 1000;

std::string ParentOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  // A name without a slash has "." as its parent, and "/x" has "/".
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::optional<std::string> RealPath(const std::string& path) {
  char buf[PATH_MAX];
  if (!realpath(path.c_str(), buf)) return std::nullopt;
  return std::string(buf);
}

// A folder that is no link and belongs to us, made (0700) when missing.
bool OwnFolder(const std::string& path) {
  // An existing entry is accepted only if lstat shows a real directory, not a link, owned by the
  // effective user.
  if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat st {};
  return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid();
}

bool EnsureFolders(const std::string& trash) {
  std::error_code ec;
  // Errors here are ignored, because OwnFolder checks what results.
  std::filesystem::create_directories(ParentOf(trash), ec);
  return OwnFolder(trash) && OwnFolder(trash + "/files") && OwnFolder(trash + "/info");
}

// The mount point of the file system that holds folder (a canonical path).
std::string TopOf(std::string folder) {
  struct stat st {};
  if (stat(folder.c_str(), &st) != 0) return folder;
  // Climbs while the parent is on the same device; for /media/usb/dir with /media/usb mounted, it
  // stops at /media/usb.
  while (folder != "/") {
    std::string parent = ParentOf(folder);
    struct stat up {};
    if (stat(parent.c_str(), &up) != 0 || up.st_dev != st.st_dev) break;
    folder = parent;
  }
  return folder;
}

std::optional<dev_t> DeviceOf(const std::string& path) {
  std::error_code ec;
  // The path is created first, so a missing ~/.local/share still yields a device.
  std::filesystem::create_directories(path, ec);
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return std::nullopt;
  return st.st_dev;
}

}  // namespace

std::optional<std::string> HomeTrashFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored in favour of HOME.
  if (data && data[0] == '/') return std::string(data) + "/Trash";
  const char* home = std::getenv("HOME");
  if (!home || home[0] != '/') return std::nullopt;
  return std::string(home) + "/.local/share/Trash";
}

std::optional<std::string> TopdirTrashFolder(const std::string& topdir, uid_t uid) {
  // For the root the base is empty, which gives "/.Trash" rather than "//.Trash".
  std::string base = topdir == "/" ? "" : topdir;
  std::string shared = base + "/.Trash";
  struct stat st {};
  // The shared .Trash is used only if it is a real directory with the sticky bit; otherwise
  // .Trash-uid is used.
  if (lstat(shared.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX)) {
    std::string mine = shared + "/" + std::to_string(uid);
    if (OwnFolder(mine)) return mine;
  }
  std::string own = base + "/.Trash-" + std::to_string(uid);
  if (OwnFolder(own)) return own;
  return std::nullopt;
}

std::string EncodeTrashPath(std::string_view path) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char ch : path) {
    auto c = static_cast<unsigned char>(ch);
    // "/my file" becomes "/my%20file"; each byte of a UTF-8 character gets its own %XX.
    bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
    if (keep) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string TrashInfoText(std::string_view encodedPath, const std::tm& deletion) {
  char date[32];
  std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &deletion);
  return "[Trash Info]\nPath=" + std::string(encodedPath) + "\nDeletionDate=" + date + "\n";
}

bool MoveIntoTrash(const std::string& linuxPath, const std::string& trashFolder,
                   const std::string& originalPath) {
  if (!EnsureFolders(trashFolder)) return false;
  std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  const std::string info = TrashInfoText(EncodeTrashPath(originalPath), parts);
  const std::string base = BaseOf(linuxPath);

  for (int i = 1; i <= kMaxNameTries; ++i) {
    std::string name = i == 1 ? base : base + "." + std::to_string(i);
    std::string infoPath = trashFolder + "/info/" + name + ".trashinfo";
    std::string target = trashFolder + "/files/" + name;
    // O_EXCL turns creating the info file into the claim on a name; an existing one sends the loop
    // on to the next name.
    int fd = open(infoPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return false;
    struct stat st {};
    // A files/ entry without info also counts as taken; the claimed info file is removed before
    // the next try.
    bool taken = lstat(target.c_str(), &st) == 0;
    bool written = !taken && WriteAll(fd, info.data(), info.size());
    bool closed = close(fd) == 0;
    if (taken) {
      unlink(infoPath.c_str());
      continue;
    }
    // rename works only within one file system, which is why the trash is chosen by device; on
    // failure the info file is removed.
    if (written && closed && std::rename(linuxPath.c_str(), target.c_str()) == 0) return true;
    unlink(infoPath.c_str());
    return false;
  }
  return false;
}

bool RecycleFile(const std::string& linuxPath) {
  struct stat st {};
  // lstat is used so that a link is trashed as itself and its own device is compared.
  if (lstat(linuxPath.c_str(), &st) != 0) return false;
  std::optional<std::string> folder = RealPath(ParentOf(linuxPath));
  if (!folder) return false;
  // The canonical parent plus the unresolved base name is stored, so a link is recorded under its
  // own name.
  const std::string original = (*folder == "/" ? "" : *folder) + "/" + BaseOf(linuxPath);

  std::optional<std::string> home = HomeTrashFolder();
  std::optional<dev_t> homeDevice = home ? DeviceOf(ParentOf(*home)) : std::nullopt;
  if (homeDevice && *homeDevice == st.st_dev) return MoveIntoTrash(linuxPath, *home, original);

  // Elsewhere the trash sits at the top of the file's own file system, with relative paths.
  std::string top = TopOf(*folder);
  std::optional<std::string> trash = TopdirTrashFolder(top, geteuid());
  if (!trash) return false;
  // With top "/media/usb", "/media/usb/dir/f" is stored as "dir/f"; with top "/" only the leading
  // slash is dropped.
  std::string relative = original.substr(top == "/" ? 1 : top.size() + 1);
  return MoveIntoTrash(linuxPath, *trash, relative);
}

}  // namespace nvk
