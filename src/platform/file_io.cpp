/*
 * Wraps read, pread, write and pwrite in one retry loop so that callers get whole transfers, and
 * opens regular files only. Transfer repeats a step until len bytes have moved, an error occurs or
 * a call moves nothing; the write wrappers then turn a short count into ENOSPC.
 */
#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace nvk {

namespace {

// The loop of every whole transfer: step moves up to n bytes at done and gives the count.
template <typename Step>
std::ptrdiff_t Transfer(std::size_t len, Step step) {
  std::size_t done = 0;
  while (done < len) {
    const ssize_t n = step(done, len - done);
    // A call cut short by a signal before moving any byte is retried instead of reported.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    // Zero means end of file for a read; for a write it ends the loop and AllWritten reports the
    // short count.
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return static_cast<std::ptrdiff_t>(done);
}

bool AllWritten(std::ptrdiff_t written, std::size_t len) {
  if (written < 0) return false;
  if (static_cast<std::size_t>(written) == len) return true;
  errno = ENOSPC;  // the device took nothing more
  return false;
}

}  // namespace

std::ptrdiff_t ReadFull(int fd, void* buf, std::size_t len) {
  auto* p = static_cast<char*>(buf);
  return Transfer(len, [&](std::size_t done, std::size_t n) { return ::read(fd, p + done, n); });
}

std::ptrdiff_t ReadFullAt(int fd, void* buf, std::size_t len, std::int64_t offset) {
  auto* p = static_cast<char*>(buf);
  return Transfer(len, [&](std::size_t done, std::size_t n) {
    // Each pread asks at offset plus what is already in, so the file position is neither used nor
    // moved.
    return ::pread(fd, p + done, n, static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
  });
}

bool WriteAll(int fd, const void* data, std::size_t len) {
  const auto* p = static_cast<const char*>(data);
  return AllWritten(
      Transfer(len, [&](std::size_t done, std::size_t n) { return ::write(fd, p + done, n); }),
      len);
}

bool WriteAllAt(int fd, const void* data, std::size_t len, std::int64_t offset) {
  const auto* p = static_cast<const char*>(data);
  return AllWritten(Transfer(len,
                             [&](std::size_t done, std::size_t n) {
                               return ::pwrite(
                                   fd, p + done, n,
                                   static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
                             }),
                    len);
}

UniqueFd OpenRegularFile(const std::string& linuxPath, int flags, unsigned mode) {
  // O_NONBLOCK keeps a FIFO without a writer from stalling the open; the flag stays set on the
  // returned descriptor.
  UniqueFd fd(::open(linuxPath.c_str(), flags | O_CLOEXEC | O_NONBLOCK, mode));
  if (!fd.Valid()) return fd;
  struct stat st {};
  if (::fstat(fd.Get(), &st) != 0) return UniqueFd();
  if (!S_ISREG(st.st_mode)) {
    const int why = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    // errno is set after Reset so that closing the descriptor cannot change the reported reason.
    fd.Reset();
    errno = why;
  }
  return fd;
}

}  // namespace nvk
