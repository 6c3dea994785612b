/*
 * Applies attribute bits and modification times to files on disk through stat, chmod and
 * utimensat, and compares files by device and inode; each of these calls follows symbolic links.
 */
#include "platform/file_attributes.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "platform/date_time.h"
#include "platform/file_info.h"

namespace nvk {

bool SetFileAttributes(const std::string& linuxPath, std::uint16_t attr) {
  struct stat st {};
  if (stat(linuxPath.c_str(), &st) != 0) return false;
  mode_t mode = st.st_mode & 07777;
  mode = (attr & faReadOnly) ? (mode & ~mode_t{S_IWUSR}) : (mode | S_IWUSR);
  // e.g. mode 0644 with faReadOnly becomes 0444; when nothing changes, chmod is not called.
  if (mode == (st.st_mode & 07777)) return true;
  return chmod(linuxPath.c_str(), mode) == 0;
}

bool SetFileDate(const std::string& linuxPath, double dateTime) {
  struct timespec times[2];
  times[0].tv_sec = 0;
  // UTIME_OMIT leaves the access time as it is, so only the modification time is set.
  times[0].tv_nsec = UTIME_OMIT;
  times[1] = DateTimeToUnix(dateTime);
  return utimensat(AT_FDCWD, linuxPath.c_str(), times, 0) == 0;
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa {
  }, sb{};
  if (stat(a.c_str(), &sa) != 0 || stat(b.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace nvk
