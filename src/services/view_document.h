// A file shown read-only by the viewer: read in pages on demand, never whole, with line
// starts found lazily and searches at memchr speed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nvk {

enum class FindDirection { Forward, Backward };
enum class FindCase { Ignore, Match };

class ViewDocument {
 public:
  ViewDocument() = default;
  ~ViewDocument();
  ViewDocument(const ViewDocument&) = delete;
  ViewDocument& operator=(const ViewDocument&) = delete;

  // Opens a regular file (or anything readable but a folder); false when it cannot be read.
  bool Open(const std::string& linuxPath);
  void Close();
  bool IsOpen() const { return fd_ >= 0; }
  std::int64_t Size() const { return size_; }

  // Up to n bytes from offset (fewer at the end of the file).
  std::string Read(std::int64_t offset, std::size_t n) const;

  // Lines end at "\n"; a final "\n" starts no further line. An empty file has one line.
  std::int64_t LineStartOf(std::int64_t offset) const;
  // The start of the next line, or Size() after the last.
  std::int64_t NextLineStart(std::int64_t lineStart) const;
  // Where the line's text ends (before "\r\n" or "\n").
  std::int64_t LineTextEnd(std::int64_t lineStart) const;
  std::int64_t LastLineStart() const;

  // Line numbers, counted from 0. Found by scanning only as far as needed; the index keeps
  // one offset per 1024 lines.
  std::int64_t LineNumberOf(std::int64_t offset);
  // The start of line n; the last line's when n lies beyond it (beyond then says so).
  std::int64_t LineStartByNumber(std::int64_t n, bool* beyond = nullptr);

  // Forward: the first occurrence at or after from. Backward: the last one that starts
  // before from. -1 when there is none. Ignoring case compares upper case letters.
  std::int64_t Find(std::string_view needle, std::int64_t from, FindDirection direction,
                    FindCase matchCase) const;

 private:
  std::size_t ReadInto(std::int64_t offset, std::size_t n, char* out) const;
  void ExtendIndex(std::int64_t untilLine, std::int64_t untilOffset);

  int fd_ = -1;
  std::int64_t size_ = 0;
  // Line index: start of every 1024th line, and how far the scan got.
  std::vector<std::int64_t> checkpoints_;
  std::int64_t indexedLine_ = 0;
  std::int64_t scanPos_ = 0;  // every "\n" before it is counted
  bool indexComplete_ = false;
  // One cached page for the many small reads of drawing.
  mutable std::int64_t pageOffset_ = -1;
  mutable std::string page_;
};

}  // namespace nvk
