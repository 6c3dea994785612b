/*
 * Low-level access to list files. OpenEngineFile turns an open mode into POSIX flags on the
 * resolved path. ReadSome and OpenFileSize turn errors into 0 and -1. SeqWriter collects writes in
 * a buffer, flushes once it reaches kBufBytes, and keeps the first write failure.
 */
#include "core/list_file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_io.h"
#include "platform/paths.h"

namespace nvk {

UniqueFd OpenEngineFile(std::string_view fileName, OpenMode mode) {
  std::optional<std::string> path = OwnFilePath(fileName);
  // A name that resolves to no path gives an empty handle.
  if (!path) return UniqueFd();
  int flags = 0;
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
  // A FIFO must not block the dialog, and a folder is no file to load.
  return OpenRegularFile(*path, flags);
}

std::size_t ReadSome(int fd, void* buf, std::size_t n) {
  const std::ptrdiff_t got = ReadFull(fd, buf, n);
  // A read error reads as zero bytes, the same as end of file.
  return got < 0 ? 0 : static_cast<std::size_t>(got);
}

std::int64_t OpenFileSize(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 ? static_cast<std::int64_t>(st.st_size) : -1;
}

void SeqWriter::Write(const void* data, std::size_t n) {
  buf_.append(static_cast<const char*>(data), n);
  // The flush result is dropped here; a failure stays in ok_ and shows up at the final Flush.
  if (buf_.size() >= kBufBytes) (void)Flush();
}

bool SeqWriter::Flush() {
  // Once a write has failed, ok_ stays false. Later flushes skip writing but still empty the
  // buffer, so it never grows without bound.
  if (ok_ && !buf_.empty()) ok_ = WriteAll(fd_, buf_.data(), buf_.size());
  buf_.clear();
  return ok_;
}

}  // namespace nvk
