/*
 * Answers three questions about a drive's root folder on Linux: whether it can be listed, its
 * total and free space through statvfs, and its file-system label. The label is found by reading
 * the mount's device from /proc/self/mountinfo, then matching its realpath against the links in
 * /dev/disk/by-label. The matched link name is unescaped before it is returned. Failures give a
 * zero or empty result rather than an error.
 */
#include "platform/volumes.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

#include "platform/mount_table.h"

namespace nvk {

int RootReadiness(const std::string& linuxRoot) {
  int fd = open(linuxRoot.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // ENOENT and ENOTDIR mean absent (0); any other open error, such as EACCES, means the root
  // exists but cannot be read (1).
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? 0 : 1;
  // On success fdopendir takes over fd, and closedir below closes it; fd is closed here only on
  // failure.
  DIR* dir = fdopendir(fd);
  if (!dir) {
    close(fd);
    return 1;
  }
  // Cleared because readdir returns null both at the end and on error, and only errno tells the
  // two apart.
  errno = 0;
  // An empty medium is ready too: only a failing read says otherwise.
  bool ok = readdir(dir) != nullptr || errno == 0;
  closedir(dir);
  return ok ? 2 : 1;
}

bool RootSpace(const std::string& linuxRoot, std::int64_t& total, std::int64_t& freeForUser) {
  total = 0;
  freeForUser = 0;
  struct statvfs vfs {};
  if (statvfs(linuxRoot.c_str(), &vfs) != 0) return false;
  // f_blocks counts in f_frsize units, with a fallback to f_bsize when that is 0. f_bavail
  // excludes blocks reserved for privileged users.
  const auto unit = static_cast<std::int64_t>(vfs.f_frsize ? vfs.f_frsize : vfs.f_bsize);
  total = static_cast<std::int64_t>(vfs.f_blocks) * unit;
  freeForUser = static_cast<std::int64_t>(vfs.f_bavail) * unit;
  return true;
}

namespace {

// The device mounted at the folder, from the mount table.
std::string DeviceOf(const std::string& root) {
  std::ifstream in("/proc/self/mountinfo", std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  std::string found;
  for (const MountPoint& m : ParseMountInfo(ss.str()))
    if (m.Dir == root) found = m.Source;
  return found;
}

std::string RealPath(const std::string& path) {
  char buf[PATH_MAX];
  return realpath(path.c_str(), buf) ? std::string(buf) : std::string();
}

bool HexDigit(char c, int& v) {
  if (c >= '0' && c <= '9')
    v = c - '0';
  else if (c >= 'a' && c <= 'f')
    v = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F')
    v = c - 'A' + 10;
  else
    return false;
  return true;
}

// by-label names write unsafe characters as \xHH.
std::string UnescapeLabel(const std::string& name) {
  std::string out;
  for (std::size_t i = 0; i < name.size(); ++i) {
    int hi = 0, lo = 0;
    // All four characters must be present: "My\x20Disk" becomes "My Disk", while a trailing "\x2"
    // is copied as it stands.
    if (name[i] == '\\' && i + 3 < name.size() && name[i + 1] == 'x' && HexDigit(name[i + 2], hi) &&
        HexDigit(name[i + 3], lo)) {
      out += static_cast<char>(hi * 16 + lo);
      i += 3;
    } else {
      out += name[i];
    }
  }
  return out;
}

}  // namespace

std::string RootLabel(const std::string& linuxRoot) {
  std::string device = DeviceOf(linuxRoot);
  if (device.rfind("/dev/", 0) != 0) return {};
  std::string devReal = RealPath(device);
  if (devReal.empty()) return {};
  DIR* dir = opendir("/dev/disk/by-label");
  if (!dir) return {};
  std::string label;
  while (dirent* e = readdir(dir)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    if (RealPath("/dev/disk/by-label/" + name) == devReal) {
      label = UnescapeLabel(name);
      break;
    }
  }
  closedir(dir);
  // The label is capped at 249 bytes.
  return label.substr(0, 249);
}

}  // namespace nvk
