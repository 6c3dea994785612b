// File access for the record sorters and the list manager: error texts, allocation and a
// buffered sequential writer of fixed-size records (whole reads and writes: file_io.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/file_io.h"
#include "platform/unique_fd.h"

namespace nvk {

// Text of the current errno, for error messages.
std::string ErrnoText();
// Allocates n bytes, or nullptr when memory is short.
std::unique_ptr<std::uint8_t[]> TryAlloc(std::size_t n);

// Collects records in a buffer and writes them in large blocks from a start offset.
class RecordWriter {
 public:
  // bufBytes is rounded down to whole records (at least one).
  RecordWriter(int fd, std::uint16_t recSize, std::int64_t bufBytes, std::int64_t offset = 0);
  bool Ok() const { return ok_; }
  // Appends one record; false once a write has failed.
  bool Put(const void* rec);
  // Writes what the buffer holds; false once a write has failed.
  bool Flush();
  // Bytes handed to the writer so far (written or buffered), from the start offset.
  std::int64_t Written() const { return written_; }

 private:
  int fd_;
  std::uint16_t recSize_;
  std::size_t cap_;
  std::size_t used_ = 0;
  std::int64_t fileOffset_;
  std::int64_t written_ = 0;
  std::unique_ptr<std::uint8_t[]> buf_;
  bool ok_;
};

}  // namespace nvk
