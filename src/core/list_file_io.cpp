#include "core/list_file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/paths.h"

namespace nvk {

UniqueFd OpenEngineFile(std::string_view fileName, OpenMode mode) {
  std::optional<std::string> path = OwnFilePath(fileName);
  if (!path) return UniqueFd();
  int flags = O_CLOEXEC | O_NONBLOCK;  // a FIFO must not block the dialog
  switch (mode) {
    case OpenMode::Read:
      flags |= O_RDONLY;
      break;
    case OpenMode::Overwrite:
      flags |= O_WRONLY | O_CREAT | O_TRUNC;
      break;
    case OpenMode::Append:
      flags |= O_WRONLY | O_CREAT | O_APPEND;
      break;
  }
  int fd = ::open(path->c_str(), flags, 0666);
  if (fd < 0) return UniqueFd();
  // A folder opens read-only without complaint; it is no file to load.
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return UniqueFd();
  }
  return UniqueFd(fd);
}

std::size_t ReadSome(int fd, void* buf, std::size_t n) {
  auto* p = static_cast<char*>(buf);
  std::size_t done = 0;
  while (done < n) {
    ssize_t got = ::read(fd, p + done, n - done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

std::int64_t OpenFileSize(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 ? static_cast<std::int64_t>(st.st_size) : -1;
}

void SeqWriter::Write(const void* data, std::size_t n) {
  buf_.append(static_cast<const char*>(data), n);
  if (buf_.size() >= kBufBytes) (void)Flush();
}

bool SeqWriter::Flush() {
  std::size_t done = 0;
  while (ok_ && done < buf_.size()) {
    ssize_t put = ::write(fd_, buf_.data() + done, buf_.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0)
      ok_ = false;
    else
      done += static_cast<std::size_t>(put);
  }
  buf_.clear();
  return ok_;
}

}  // namespace nvk
