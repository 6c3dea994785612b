/*
 * Provides the helpers shared by the sorters and the list: errno text, allocation that returns
 * null instead of throwing, and RecordWriter. RecordWriter gathers records in a buffer of whole
 * records and writes each full buffer at a running file offset.
 */
#include "lists/record_io.h"
#include "platform/file_io.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

namespace nvk {

std::string ErrnoText() {
  return std::strerror(errno);
}

std::unique_ptr<std::uint8_t[]> TryAlloc(std::size_t n) {
  return std::unique_ptr<std::uint8_t[]>(new (std::nothrow) std::uint8_t[n]);
}

RecordWriter::RecordWriter(int fd, std::uint16_t recSize, std::int64_t bufBytes,
                           std::int64_t offset)
    : fd_(fd),
      recSize_(recSize),
      cap_(static_cast<std::size_t>(std::max<std::int64_t>(bufBytes / recSize, 1)) * recSize),
      fileOffset_(offset),
      buf_(TryAlloc(cap_)),
      ok_(buf_ != nullptr) {
  // Sets errno so that a caller's ErrnoText names the failed allocation.
  if (!ok_) errno = ENOMEM;
}

bool RecordWriter::Put(const void* rec) {
  if (!ok_) return false;
  if (used_ + recSize_ > cap_ && !Flush()) return false;
  std::memcpy(buf_.get() + used_, rec, recSize_);
  used_ += recSize_;
  written_ += recSize_;
  return true;
}

bool RecordWriter::Flush() {
  if (!ok_) return false;
  if (used_ == 0) return true;
  // After a failed write ok_ stays false, so every later Put and Flush fails.
  ok_ = WriteAllAt(fd_, buf_.get(), used_, fileOffset_);
  fileOffset_ += static_cast<std::int64_t>(used_);
  used_ = 0;
  return ok_;
}

}  // namespace nvk
