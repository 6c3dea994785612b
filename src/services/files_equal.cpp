#include "services/files_equal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace nvk {

namespace {

// A regular file opened for reading; -1 for anything else. O_NONBLOCK keeps a FIFO from
// blocking the open, S_ISREG keeps it from being read.
int OpenRegular(const std::string& path) {
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return -1;
  }
  return fd;
}

// Reads exactly len bytes unless the file ends or fails first; the count read, -1 on error.
ssize_t ReadFull(int fd, char* buf, std::size_t len) {
  std::size_t done = 0;
  while (done < len) {
    ssize_t n = read(fd, buf + done, len - done);
    if (n < 0) return -1;
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return static_cast<ssize_t>(done);
}

bool CompareOpen(int fd1, int fd2, char* buf1, std::size_t bufSize, char* buf2) {
  struct stat st {};
  if (fstat(fd1, &st) != 0 || bufSize == 0) return false;
  std::int64_t remaining = st.st_size;
  while (remaining > 0) {
    std::size_t chunk = remaining >= static_cast<std::int64_t>(bufSize)
                            ? bufSize
                            : static_cast<std::size_t>(remaining);
    ssize_t n1 = ReadFull(fd1, buf1, chunk);
    ssize_t n2 = ReadFull(fd2, buf2, chunk);
    if (n1 != static_cast<ssize_t>(chunk) || n2 != n1) return false;
    if (std::memcmp(buf1, buf2, chunk) != 0) return false;
    remaining -= static_cast<std::int64_t>(chunk);
  }
  return true;
}

}  // namespace

bool FilesEqual(const std::string& first, const std::string& second, char* buf1,
                std::size_t bufSize, char* buf2) {
  int fd1 = OpenRegular(first);
  if (fd1 < 0) return false;
  int fd2 = OpenRegular(second);
  if (fd2 < 0) {
    close(fd1);
    return false;
  }
  bool equal = CompareOpen(fd1, fd2, buf1, bufSize, buf2);
  close(fd1);
  close(fd2);
  return equal;
}

}  // namespace nvk
