/*
 * ViewDocument reads a file through one descriptor, a piece at a time. Read serves a request that
 * fits inside one 64 KiB-aligned page from a single cached page, and reads larger spans directly.
 * The line functions step backward or forward a page at a time with memrchr or memchr. Line
 * numbers use a lazy index: ExtendIndex scans forward in 1 MiB chunks from scanPos_ and records
 * the start of every 1024th line in checkpoints_, and the two numbering methods jump to the
 * nearest checkpoint and then walk lines with NextLineStart. Find reads 1 MiB chunks that overlap
 * by needle length minus one. Open must succeed first, since the numbering methods index
 * checkpoints_, and Close resets every field, the cache included.
 */
#include "services/view_document.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "platform/file_io.h"
#include "platform/upper_case.h"

namespace nvk {

namespace {

// This is the cache page size and the step of the backward and forward line scans; a read is
// cached only when it ends within the aligned page where it starts.
constexpr std::size_t kPage = 64 * 1024;
// The buffer size for index scans and searches. Find refuses needles longer than half of it, which
// keeps the overlap well below a chunk.
constexpr std::size_t kChunk = 1024 * 1024;
// LineNumberOf and LineStartByNumber walk at most 1023 lines past a checkpoint.
constexpr std::int64_t kLinesPerCheckpoint = 1024;

// Only needles whose every byte is below 0x80 take the memchr-based case-blind search; any other
// needle makes the buffer itself be upper-cased.
bool IsAscii(std::string_view s) {
  return std::all_of(s.begin(), s.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char AsciiUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}

// Reads upperNeedle.size() bytes from text unchecked; callers only pass candidates before end - n
// + 1, so every byte lies inside the range.
bool EqualsUpper(const char* text, std::string_view upperNeedle) {
  for (std::size_t i = 0; i < upperNeedle.size(); ++i)
    if (AsciiUpper(text[i]) != upperNeedle[i]) return false;
  return true;
}

// Finds upperNeedle (ASCII, upper case) in [begin, end) ignoring ASCII case: memchr on
// both cases of the first byte keeps the scan at memory speed.
const char* FindAsciiNoCase(const char* begin, const char* end, std::string_view upperNeedle) {
  const char upper = upperNeedle[0];
  const char lower = upper >= 'A' && upper <= 'Z' ? static_cast<char>(upper + 32) : upper;
  const std::size_t n = upperNeedle.size();
  if (static_cast<std::size_t>(end - begin) < n) return nullptr;
  // For example, with 10 bytes and n = 3, last is begin + 8: candidates are offsets 0 to 7, and
  // offset 7 ends exactly at end.
  const char* last = end - n + 1;  // candidates start before last
  const char* nextU = static_cast<const char*>(std::memchr(begin, upper, last - begin));
  const char* nextL =
      lower == upper ? nullptr : static_cast<const char*>(std::memchr(begin, lower, last - begin));
  while (nextU || nextL) {
    // Taking the earlier of the two candidates yields matches in ascending order. A null pointer
    // means that case has no further occurrence.
    const char* p = !nextL || (nextU && nextU < nextL) ? nextU : nextL;
    if (EqualsUpper(p, upperNeedle)) return p;
    const char* from = p + 1;
    // Only the consumed pointer advances; the other one already lies beyond p and stays valid.
    if (p == nextU) nextU = static_cast<const char*>(std::memchr(from, upper, last - from));
    if (p == nextL) nextL = static_cast<const char*>(std::memchr(from, lower, last - from));
  }
  return nullptr;
}

// This mirrors FindAsciiNoCase from the end with memrchr, so the last match in the range is found
// first.
const char* FindAsciiNoCaseBack(const char* begin, const char* end, std::string_view upperNeedle) {
  const char upper = upperNeedle[0];
  const char lower = upper >= 'A' && upper <= 'Z' ? static_cast<char>(upper + 32) : upper;
  const std::size_t n = upperNeedle.size();
  if (static_cast<std::size_t>(end - begin) < n) return nullptr;
  const char* last = end - n + 1;
  const char* prevU = static_cast<const char*>(memrchr(begin, upper, last - begin));
  const char* prevL =
      lower == upper ? nullptr : static_cast<const char*>(memrchr(begin, lower, last - begin));
  while (prevU || prevL) {
    const char* p = !prevL || (prevU && prevU > prevL) ? prevU : prevL;
    if (EqualsUpper(p, upperNeedle)) return p;
    // Searching [begin, p) excludes p, so each step moves strictly backward and the loop ends.
    if (p == prevU) prevU = static_cast<const char*>(memrchr(begin, upper, p - begin));
    if (p == prevL) prevL = static_cast<const char*>(memrchr(begin, lower, p - begin));
  }
  return nullptr;
}

// Finds the last exact occurrence of a non-empty needle whose whole length fits before end.
const char* FindExactBack(const char* begin, const char* end, std::string_view needle) {
  const std::size_t n = needle.size();
  if (static_cast<std::size_t>(end - begin) < n) return nullptr;
  const char* limit = end - n + 1;
  while (const char* p = static_cast<const char*>(memrchr(begin, needle[0], limit - begin))) {
    if (std::memcmp(p, needle.data(), n) == 0) return p;
    // The next memrchr only considers first-byte positions strictly before this candidate.
    limit = p;
  }
  return nullptr;
}

}  // namespace

ViewDocument::~ViewDocument() {
  Close();
}

bool ViewDocument::Open(const std::string& linuxPath) {
  Close();
  // O_NONBLOCK keeps the open of a FIFO from waiting for a writer.
  int fd = ::open(linuxPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat st {};
  if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  // Anything that is not a regular file gets size 0, so Read, the line functions and Find treat it
  // as empty.
  size_ = S_ISREG(st.st_mode) ? st.st_size : 0;
  checkpoints_ = {0};
  return true;
}

void ViewDocument::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  size_ = 0;
  checkpoints_.clear();
  indexedLine_ = scanPos_ = 0;
  indexComplete_ = false;
  // No aligned page start is -1, so the next cached Read refills the page.
  pageOffset_ = -1;
  page_.clear();
}

// A read error counts as 0 bytes, so callers handle it like end of file.
std::size_t ViewDocument::ReadInto(std::int64_t offset, std::size_t n, char* out) const {
  const std::ptrdiff_t got = ReadFullAt(fd_, out, n, offset);
  return got < 0 ? 0 : static_cast<std::size_t>(got);
}

std::string ViewDocument::Read(std::int64_t offset, std::size_t n) const {
  if (fd_ < 0 || offset < 0 || offset >= size_) return {};
  n = static_cast<std::size_t>(
      std::min<std::int64_t>(static_cast<std::int64_t>(n), size_ - offset));
  // For example, offset 70000 with n 100 gives pageStart 65536, and the read ends at 70100 <=
  // 131072, so it is served from the cache. Offset 131000 with n 200 crosses the page end at
  // 131072, so it is read directly and the cache is left as it is.
  const std::int64_t pageStart = offset - offset % static_cast<std::int64_t>(kPage);
  if (offset + static_cast<std::int64_t>(n) <= pageStart + static_cast<std::int64_t>(kPage)) {
    if (pageOffset_ != pageStart) {
      page_.resize(kPage);
      // The page shrinks to what was actually read, as on the last page of the file.
      page_.resize(ReadInto(pageStart, kPage, page_.data()));
      pageOffset_ = pageStart;
    }
    const auto at = static_cast<std::size_t>(offset - pageStart);
    if (at >= page_.size()) return {};
    return page_.substr(at, n);
  }
  std::string out(n, '\0');
  out.resize(ReadInto(offset, n, out.data()));
  return out;
}

std::int64_t ViewDocument::LineStartOf(std::int64_t offset) const {
  offset = std::clamp<std::int64_t>(offset, 0, size_);
  std::string buf;
  std::int64_t end = offset;  // the byte before offset may end the previous line
  while (end > 0) {
    const std::int64_t begin = std::max<std::int64_t>(0, end - static_cast<std::int64_t>(kPage));
    buf = Read(begin, static_cast<std::size_t>(end - begin));
    // A failed read gives line start 0 rather than looping.
    if (buf.empty()) return 0;
    if (const void* nl = memrchr(buf.data(), '\n', buf.size()))
      return begin + (static_cast<const char*>(nl) - buf.data()) + 1;
    end = begin;
  }
  return 0;
}

std::int64_t ViewDocument::NextLineStart(std::int64_t lineStart) const {
  std::int64_t pos = lineStart;
  while (pos < size_) {
    std::string buf = Read(pos, kPage);
    if (buf.empty()) break;
    if (const void* nl = std::memchr(buf.data(), '\n', buf.size()))
      return std::min(size_, pos + (static_cast<const char*>(nl) - buf.data()) + 1);
    pos += static_cast<std::int64_t>(buf.size());
  }
  return size_;
}

std::int64_t ViewDocument::LineTextEnd(std::int64_t lineStart) const {
  std::int64_t next = NextLineStart(lineStart);
  std::int64_t end = next;
  // For "ab\r\n" at 0, next is 4, and end goes 4 -> 3 -> 2. A lone "\r" at the very end of the
  // file is also dropped.
  if (end > lineStart && Read(end - 1, 1) == "\n") --end;
  if (end > lineStart && Read(end - 1, 1) == "\r") --end;
  return end;
}

std::int64_t ViewDocument::LastLineStart() const {
  if (size_ == 0) return 0;
  // A final "\n" ends the last line; it starts no new one.
  return LineStartOf(size_ - 1);
}

// Resumes at scanPos_ and stops when indexedLine_ reaches untilLine, when a chunk starts past
// untilOffset, or at end of file. The offset limit is only checked between chunks, so the scan may
// run up to a chunk past untilOffset.
void ViewDocument::ExtendIndex(std::int64_t untilLine, std::int64_t untilOffset) {
  std::string buf(kChunk, '\0');
  while (!indexComplete_ && indexedLine_ < untilLine && scanPos_ <= untilOffset) {
    const std::size_t got = ReadInto(scanPos_, kChunk, buf.data());
    if (got == 0) {
      indexComplete_ = true;
      break;
    }
    const char* p = buf.data();
    const char* end = p + got;
    while (indexedLine_ < untilLine) {
      const char* nl = static_cast<const char*>(std::memchr(p, '\n', end - p));
      if (!nl) {
        // There is no "\n" in the rest of the chunk, so the whole chunk counts as scanned.
        p = end;
        break;
      }
      const std::int64_t next = scanPos_ + (nl + 1 - buf.data());
      p = nl + 1;
      // A "\n" that is the file's last byte starts no line, so it completes the index instead of
      // counting a line.
      if (next >= size_) {
        indexComplete_ = true;
        break;
      }
      ++indexedLine_;
      if (indexedLine_ % kLinesPerCheckpoint == 0) checkpoints_.push_back(next);
    }
    // When untilLine stops the loop mid-chunk, p sits just after the last counted "\n". This keeps
    // the invariant that every "\n" before scanPos_ is counted.
    scanPos_ += p - buf.data();
    if (scanPos_ >= size_) indexComplete_ = true;
  }
}

std::int64_t ViewDocument::LineNumberOf(std::int64_t offset) {
  offset = std::clamp<std::int64_t>(offset, 0, size_);
  ExtendIndex(INT64_MAX, offset);
  auto it = std::upper_bound(checkpoints_.begin(), checkpoints_.end(), offset);
  const auto k = static_cast<std::int64_t>(it - checkpoints_.begin()) - 1;
  std::int64_t line = k * kLinesPerCheckpoint;
  std::int64_t pos = checkpoints_[static_cast<std::size_t>(k)];
  while (true) {
    std::int64_t next = NextLineStart(pos);
    // The walk stops at the line containing offset, or at the last line.
    if (next > offset || next >= size_) break;
    pos = next;
    ++line;
  }
  return line;
}

std::int64_t ViewDocument::LineStartByNumber(std::int64_t n, bool* beyond) {
  if (beyond) *beyond = false;
  n = std::max<std::int64_t>(n, 0);
  ExtendIndex(n, INT64_MAX);
  // This clamps to the checkpoints that exist. In a 1500-line file, n = 5000 gives k = min(4, 1) =
  // 1, and the walk then stops at the last line.
  const std::int64_t k = std::min<std::int64_t>(n / kLinesPerCheckpoint,
                                                static_cast<std::int64_t>(checkpoints_.size()) - 1);
  std::int64_t pos = checkpoints_[static_cast<std::size_t>(k)];
  for (std::int64_t line = k * kLinesPerCheckpoint; line < n; ++line) {
    std::int64_t next = NextLineStart(pos);
    // There is no line n, so pos keeps the last line's start.
    if (next >= size_) {
      if (beyond) *beyond = true;
      break;
    }
    pos = next;
  }
  return pos;
}

std::int64_t ViewDocument::Find(std::string_view needle, std::int64_t from, FindDirection direction,
                                FindCase matchCase) const {
  // Returns -1 for a closed document, an empty needle or a needle longer than half a chunk.
  if (fd_ < 0 || needle.empty() || needle.size() > kChunk / 2) return -1;
  const bool ascii = IsAscii(needle);
  std::string key = matchCase == FindCase::Match ? std::string(needle) : CharUpperA(needle);
  // A match that crosses a chunk boundary starts at most needle.size() - 1 bytes before the
  // chunk's end.
  const auto overlap = static_cast<std::int64_t>(needle.size() - 1);
  std::string buf(kChunk, '\0');
  auto search = [&](const char* b, const char* e, bool back) -> const char* {
    if (matchCase == FindCase::Ignore && ascii)
      return back ? FindAsciiNoCaseBack(b, e, key) : FindAsciiNoCase(b, e, key);
    if (matchCase == FindCase::Ignore) {
      // Upper case of other letters keeps byte lengths, so positions stay.
      CharUpperBuffA(const_cast<char*>(b), static_cast<std::size_t>(e - b));
    }
    if (back) return FindExactBack(b, e, key);
    return static_cast<const char*>(memmem(b, e - b, key.data(), key.size()));
  };
  if (direction == FindDirection::Forward) {
    for (std::int64_t pos = std::max<std::int64_t>(from, 0); pos < size_;) {
      const std::size_t got = ReadInto(pos, kChunk, buf.data());
      // Fewer bytes than the needle remain, so no match is possible.
      if (got < needle.size()) return -1;
      if (const char* hit = search(buf.data(), buf.data() + got, false))
        return pos + (hit - buf.data());
      if (pos + static_cast<std::int64_t>(got) >= size_) return -1;
      // For example, a 5-byte needle and a full chunk at 0 give the next pos 1048572. Its last 4
      // bytes are searched again together with the bytes that follow.
      pos += static_cast<std::int64_t>(got) - overlap;
    }
    return -1;
  }
  // Backward: occurrences that start before from, looking at [begin, from + overlap).
  std::int64_t end = std::min<std::int64_t>(size_, std::max<std::int64_t>(from, 0) + overlap);
  while (end > 0) {
    const std::int64_t begin = std::max<std::int64_t>(0, end - static_cast<std::int64_t>(kChunk));
    // The window ends overlap bytes past from, so any match lying wholly inside it starts before
    // from.
    const std::size_t got = ReadInto(begin, static_cast<std::size_t>(end - begin), buf.data());
    if (const char* hit = search(buf.data(), buf.data() + got, true)) {
      const std::int64_t at = begin + (hit - buf.data());
      if (at < from) return at;
    }
    if (begin == 0) return -1;
    // The next window reaches overlap bytes into the one just searched. A match crossing begin is
    // then seen whole, while matches starting at or after begin cannot fit again.
    end = begin + overlap;
  }
  return -1;
}

}  // namespace nvk
