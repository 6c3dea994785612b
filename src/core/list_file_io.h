// File access for the list and parameter files, named "C:\DIR\NAME" or "/any/linux/path".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "lists/record_io.h"

namespace nvk {

enum class OpenMode {
  Read,       // read only
  Overwrite,  // write from the first byte; created when missing, cut to length 0
  Append,     // write at the end; created when missing
};

// Invalid when the name is relative, its drive is unmapped, or the file cannot be opened
// as a regular file.
UniqueFd OpenEngineFile(std::string_view fileName, OpenMode mode);

// Reads up to n bytes from the current position; fewer only at the end or on an error.
std::size_t ReadSome(int fd, void* buf, std::size_t n);

// Size of an open file; -1 when unknown.
std::int64_t OpenFileSize(int fd);

// Writes in order through a buffer; remembers the first failed write.
class SeqWriter {
 public:
  explicit SeqWriter(int fd) : fd_(fd) {}
  ~SeqWriter() { (void)Flush(); }
  SeqWriter(const SeqWriter&) = delete;
  SeqWriter& operator=(const SeqWriter&) = delete;

  void Write(const void* data, std::size_t n);
  void Write(std::string_view text) { Write(text.data(), text.size()); }
  // Writes what the buffer holds; false once any write has failed.
  [[nodiscard]] bool Flush();
  bool Ok() const { return ok_; }

 private:
  static constexpr std::size_t kBufBytes = 64 * 1024;
  int fd_;
  std::string buf_;
  bool ok_ = true;
};

}  // namespace nvk
