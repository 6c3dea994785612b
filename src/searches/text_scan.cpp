#include "searches/text_scan.h"

#include <algorithm>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/upper_case.h"

namespace nvk {

namespace {

constexpr std::size_t kUnknown = std::numeric_limits<std::size_t>::max();

constexpr std::array<bool, 256> MakeDelimiters() {
  std::array<bool, 256> table{};
  constexpr unsigned char kBytes[] = {0x20, 0x2C, 0x2E, 0x3B, 0x3A, 0x2D, 0x2F, 0x2B, 0x2A, 0x5C,
                                      0x22, 0x25, 0x26, 0x28, 0x29, 0x3D, 0x27, 0x3F, 0x21, 0x5B,
                                      0x5D, 0xA6, 0x7C, 0x5E, 0xB0, 0x3C, 0x3E, 0x7B, 0x7D, 0x7E,
                                      0x40, 0x23, 0x24, 0x0D, 0x0A, 0x09, 0x1A, 0x00};
  static_assert(sizeof kBytes == 38);
  for (unsigned char b : kBytes) table[b] = true;
  return table;
}

constexpr std::array<bool, 256> kDelimiters = MakeDelimiters();

// Copies up to max bytes of a line with its control bytes as blanks; returns the length.
std::size_t CopyLine(const unsigned char* from, std::size_t length, char* out, std::size_t max) {
  const std::size_t n = std::min(length, max);
  for (std::size_t k = 0; k < n; ++k) out[k] = from[k] < 32 ? ' ' : static_cast<char>(from[k]);
  return n;
}

// How common a byte is in ordinary files, roughly: the anchor of the plain search is the
// pattern byte whose equal bytes are least common together.
int Commonness(unsigned char b) {
  if (b == ' ') return 255;
  if (b >= 'a' && b <= 'z') return 200;
  if (b == '\n' || b == '\r' || b == '\t' || b == 0) return 120;
  if (b >= 'A' && b <= 'Z') return 60;
  if (b >= '0' && b <= '9') return 40;
  if (b < 32 || b >= 128) return 20;
  return 30;
}

// Bytes looked back from an occurrence for one that ends every partial match.
constexpr std::size_t kRestartLookBack = 64;

}  // namespace

bool IsWordDelimiter(unsigned char c) {
  return kDelimiters[c];
}

std::size_t CountLineFeeds(const char* data, std::size_t size) {
  std::size_t count = 0, i = 0;
#if defined(__SSE2__)
  // Sixteen bytes a step; byte lanes count down once per line feed and are summed before
  // they can wrap.
  const __m128i lf = _mm_set1_epi8('\n');
  while (i + 16 <= size) {
    __m128i lanes = _mm_setzero_si128();
    for (int round = 0; round < 255 && i + 16 <= size; ++round, i += 16) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
      lanes = _mm_sub_epi8(lanes, _mm_cmpeq_epi8(bytes, lf));
    }
    const __m128i sums = _mm_sad_epu8(lanes, _mm_setzero_si128());
    count += static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) +
             static_cast<std::size_t>(_mm_extract_epi16(sums, 4));
  }
#else
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
  constexpr std::uint64_t kHigh = 0x8080808080808080ull;
  constexpr std::uint64_t kLf = kOnes * '\n';
  while (i + 8 <= size) {
    // Byte lanes count line feeds; 255 rounds cannot overflow a lane.
    std::uint64_t lanes = 0;
    for (int round = 0; round < 255 && i + 8 <= size; ++round, i += 8) {
      std::uint64_t word;
      std::memcpy(&word, data + i, 8);
      const std::uint64_t x = word ^ kLf;  // zero bytes where the line feeds are
      const std::uint64_t nonzero = (((x & kLow7) + kLow7) | x) & kHigh;
      lanes += (~nonzero & kHigh) >> 7;
    }
    lanes = (lanes & 0x00FF00FF00FF00FFull) + ((lanes >> 8) & 0x00FF00FF00FF00FFull);
    count += (lanes * 0x0001000100010001ull) >> 48;
  }
#endif
  for (; i < size; ++i) count += data[i] == '\n';
  return count;
}

TextScanner::TextScanner(const TextScanSettings& settings, LineSink& sink)
    : length_(settings.Pattern.size()),
      wholeWords_(settings.WholeWords),
      onlyOne_(settings.OnlyOnePerFile),
      before_(std::clamp(settings.Before, 0, BeforeRing::kSlots)),
      after_(std::max(settings.After, 0)),
      sink_(sink) {
  // An ASCII pattern can only match ASCII bytes, whose capitals are ASCII: a byte table
  // does. Other letters' capitals depend on their whole character, so blocks are folded.
  foldBlocks_ = settings.FoldCase && !IsAscii(settings.Pattern);
  for (int b = 0; b < 256; ++b) {
    const bool fold = settings.FoldCase && b >= 'a' && b <= 'z';
    upper_[b] = static_cast<unsigned char>(fold ? b - 32 : b);
  }
  pattern_ = settings.FoldCase ? CharUpperA(settings.Pattern) : settings.Pattern;
  if (length_ > 0) {
    for (int b = 0; b < 256; ++b) {
      if (upper_[b] != static_cast<unsigned char>(pattern_[0])) continue;
      isFirst_[b] = true;
      firstBytes_.push_back(static_cast<unsigned char>(b));
    }
    for (unsigned char c : pattern_)
      for (int b = 0; b < 256; ++b) inPattern_[b] = inPattern_[b] || upper_[b] == c;
    if (!wholeWords_) ChooseAnchor();
  }
  BeginFile();
}

void TextScanner::BeginFile() {
  lineNo_ = 0;
  lastReported_ = 0;
  foundInLine_ = false;
  afterRemaining_ = 0;
  ring_.SetCapacity(before_);
  done_ = length_ == 0;  // an empty pattern finds nothing
  afterMode_ = false;
  afterToWrite_ = 0;
  skipHitRest_ = false;
  haveBlock_ = false;
}

bool TextScanner::ScanBlock(const char* data, std::size_t size) {
  if (done_) return false;
  if (size == 0) return true;
  text_ = reinterpret_cast<const unsigned char*>(data);
  data_ = text_;
  if (foldBlocks_) {
    folded_.assign(data, size);
    CharUpperBuffA(folded_.data(), size);
    data_ = reinterpret_cast<const unsigned char*>(folded_.data());
  }
  size_ = size;
  haveBlock_ = true;
  lineStart_ = synced_ = 0;
  partial_ = wordLen_ = 0;
  nextFirst_ = {kUnknown, kUnknown};
  nextLf_ = kUnknown;
  nextOccurrence_ = kUnknown;
  if (afterMode_) {
    RunAfterContext(0);
    return !done_;
  }
  std::size_t i = 0;
  while (i < size_) {
    if (CanSkip()) {
      i = Skip(i);
      if (i >= size_) break;
    }
    if (wholeWords_)
      WordStep(i);
    else
      PlainStep(i);
    if (done_ || afterMode_) return !done_;
    ++i;
  }
  Sync(size_);
  return true;
}

void TextScanner::EndFile() {
  if (done_ || afterMode_ || !haveBlock_) return;
  // A word that runs to the end of the file is tested as if a delimiter followed.
  if (wholeWords_ && wordLen_ == length_ && WordEquals(size_ - length_)) {
    Match(size_);
    if (done_ || afterMode_) return;
  }
  if (!foundInLine_) return;
  Sync(size_);
  ++lineNo_;
  WriteBefore();
  Emit(LineRole::Hit, lineNo_, lineStart_, size_);
  foundInLine_ = false;
}

// Without a partial match (or a word that could still match) the bytes up to the next
// candidate first byte need no comparison.
bool TextScanner::CanSkip() const {
  return wholeWords_ ? (wordLen_ == 0 || wordLen_ > length_) : partial_ == 0;
}

// The next position that needs a step: a candidate first byte (at a word start in whole-word
// mode), or the line feed that ends a hit or context line, or the block end.
std::size_t TextScanner::Skip(std::size_t i) {
  const std::size_t from = i;
  const bool eagerLines = foundInLine_ || afterRemaining_ > 0;
  const std::size_t end = eagerLines ? NextLineFeed(i) : size_;
  for (;;) {
    const std::size_t c = NextCandidate(i);
    if (c >= end) break;
    if (!wholeWords_) return c;
    if (c == 0 || IsWordDelimiter(data_[c - 1])) {
      wordLen_ = 0;
      return c;
    }
    i = c + 1;
  }
  // No word in the skipped bytes can match; only whether one is still open matters.
  if (wholeWords_ && end > from) wordLen_ = IsWordDelimiter(data_[end - 1]) ? 0 : length_ + 1;
  return end;
}

void TextScanner::ChooseAnchor() {
  int best = std::numeric_limits<int>::max();
  for (std::size_t j = 0; j < length_; ++j) {
    std::vector<unsigned char> bytes;
    int score = 0;
    for (int b = 0; b < 256; ++b) {
      if (upper_[b] != static_cast<unsigned char>(pattern_[j])) continue;
      bytes.push_back(static_cast<unsigned char>(b));
      score += Commonness(static_cast<unsigned char>(b));
    }
    if (bytes.size() > 2 || score >= best) continue;
    best = score;
    anchorAt_ = j;
    anchorBytes_ = std::move(bytes);
  }
}

// The first position at or after i that holds an anchor byte, or the block end.
std::size_t TextScanner::FindAnchor(std::size_t i) const {
  if (i >= size_) return size_;
  const unsigned char a = anchorBytes_[0];
  if (anchorBytes_.size() == 1) {
    const void* p = std::memchr(data_ + i, a, size_ - i);
    return p ? static_cast<std::size_t>(static_cast<const unsigned char*>(p) - data_) : size_;
  }
  const unsigned char b = anchorBytes_[1];
#if defined(__SSE2__)
  const __m128i va = _mm_set1_epi8(static_cast<char>(a));
  const __m128i vb = _mm_set1_epi8(static_cast<char>(b));
  for (; i + 16 <= size_; i += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data_ + i));
    const int mask =
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, va), _mm_cmpeq_epi8(bytes, vb)));
    if (mask != 0) return i + static_cast<std::size_t>(__builtin_ctz(mask));
  }
#endif
  for (; i < size_; ++i)
    if (data_[i] == a || data_[i] == b) return i;
  return size_;
}

// The start of the first whole occurrence of the pattern at or after i that fits in the
// block, or the block end.
std::size_t TextScanner::NextOccurrence(std::size_t i) {
  if (nextOccurrence_ != kUnknown && nextOccurrence_ >= i) return nextOccurrence_;
  nextOccurrence_ = size_;
  if (size_ < length_) return size_;
  const std::size_t lastAnchor = size_ - length_ + anchorAt_;
  for (std::size_t q = i + anchorAt_;; ++q) {
    q = FindAnchor(q);
    if (q > lastAnchor) break;
    if (WordEquals(q - anchorAt_)) {
      nextOccurrence_ = q - anchorAt_;
      break;
    }
  }
  return nextOccurrence_;
}

// Where the byte-wise matching must resume, without a partial match at i, so as to treat
// the occurrence as it always would: a partial match begun before the occurrence can hide
// it. Every byte that compares equal to no pattern byte ends a partial match, so the
// matching may resume after the last such byte; up to it nothing can match.
std::size_t TextScanner::RestartBefore(std::size_t i, std::size_t occurrence) const {
  if (occurrence >= size_) return size_;
  std::size_t r = occurrence;
  while (r > i && inPattern_[data_[r - 1]]) {
    if (occurrence - r >= kRestartLookBack) return i;
    --r;
  }
  return r;
}

std::size_t TextScanner::NextCandidate(std::size_t i) {
  if (!anchorBytes_.empty()) return RestartBefore(i, NextOccurrence(i));
  // A candidate close by is found faster by a short look than by a call per byte value.
  const std::size_t near = firstBytes_.size() > nextFirst_.size() ? size_ : std::min(size_, i + 16);
  for (; i < near; ++i)
    if (isFirst_[data_[i]]) return i;
  if (i >= size_) return size_;
  std::size_t best = size_;
  for (std::size_t k = 0; k < firstBytes_.size(); ++k) {
    std::size_t& next = nextFirst_[k];
    if (next == kUnknown || next < i) {
      const void* p = std::memchr(data_ + i, firstBytes_[k], size_ - i);
      next = p ? static_cast<std::size_t>(static_cast<const unsigned char*>(p) - data_) : size_;
    }
    best = std::min(best, next);
  }
  return best;
}

std::size_t TextScanner::NextLineFeed(std::size_t i) {
  if (nextLf_ == kUnknown || nextLf_ < i) {
    const void* p = std::memchr(data_ + i, '\n', size_ - i);
    nextLf_ = p ? static_cast<std::size_t>(static_cast<const unsigned char*>(p) - data_) : size_;
  }
  return nextLf_;
}

void TextScanner::PlainStep(std::size_t i) {
  const unsigned char c = data_[i];
  const unsigned char u = upper_[c];
  if (u == static_cast<unsigned char>(pattern_[partial_])) {
    if (++partial_ == length_) {
      partial_ = 0;
      Match(i);
      if (done_ || afterMode_) return;
    }
  } else if (partial_ > 0) {
    // Only the byte that broke the partial match is tried again as a first byte.
    partial_ = u == static_cast<unsigned char>(pattern_[0]) ? 1 : 0;
  }
  if (c == '\n') LineFeed(i);
}

void TextScanner::WordStep(std::size_t i) {
  const unsigned char c = data_[i];
  if (!IsWordDelimiter(c)) {
    if (wordLen_ <= length_) ++wordLen_;
    return;
  }
  if (wordLen_ == length_ && WordEquals(i - length_)) {
    Match(i);
    if (done_ || afterMode_) return;
  }
  wordLen_ = 0;
  if (c == '\n') LineFeed(i);
}

bool TextScanner::WordEquals(std::size_t start) const {
  for (std::size_t k = 0; k < length_; ++k)
    if (upper_[data_[start + k]] != static_cast<unsigned char>(pattern_[k])) return false;
  return true;
}

void TextScanner::Match(std::size_t pos) {
  ++matches_;
  foundInLine_ = true;
  if (onlyOne_) OneTextHit(pos);
}

// One text per file: the hit line is finished at once, then the lines after it.
void TextScanner::OneTextHit(std::size_t pos) {
  Sync(pos);
  ++lineNo_;
  WriteBefore();
  const void* lf = pos < size_ ? std::memchr(data_ + pos, '\n', size_ - pos) : nullptr;
  const std::size_t end =
      lf ? static_cast<std::size_t>(static_cast<const unsigned char*>(lf) - data_) : size_;
  Emit(LineRole::Hit, lineNo_, lineStart_, end);
  foundInLine_ = false;
  if (after_ == 0) {
    done_ = true;
    return;
  }
  afterMode_ = true;
  afterToWrite_ = after_;
  if (lf) {
    RunAfterContext(end + 1);
  } else {
    // The rest of the hit line comes with the next block; it is not a line of its own.
    skipHitRest_ = true;
  }
}

void TextScanner::RunAfterContext(std::size_t from) {
  std::size_t start = from;
  while (afterToWrite_ > 0 && start < size_) {
    const void* lf = std::memchr(data_ + start, '\n', size_ - start);
    if (!lf) break;
    const std::size_t end = static_cast<std::size_t>(static_cast<const unsigned char*>(lf) - data_);
    if (skipHitRest_) {
      skipHitRest_ = false;
    } else {
      ++lineNo_;
      Emit(LineRole::Context, lineNo_, start, end);
      --afterToWrite_;
    }
    start = end + 1;
  }
  if (afterToWrite_ == 0) {
    afterMode_ = false;
    done_ = true;
  }
}

void TextScanner::LineFeed(std::size_t i) {
  Sync(i);
  ++lineNo_;
  if (foundInLine_) {
    WriteBefore();
    Emit(LineRole::Hit, lineNo_, lineStart_, i);
    lastReported_ = lineNo_;
    ring_.Clear();
    afterRemaining_ = after_;
    foundInLine_ = false;
  } else if (afterRemaining_ > 0) {
    Emit(LineRole::Context, lineNo_, lineStart_, i);
    lastReported_ = lineNo_ - 1;
    --afterRemaining_;
  } else if (before_ > 0) {
    char text[BeforeRing::kLineChars];
    ring_.Push({text, CopyLine(text_ + lineStart_, i - lineStart_, text, sizeof text)});
  }
  lineStart_ = synced_ = i + 1;
}

// Accounts for the line feeds that Skip passed over: all of them ended lines that were
// neither hits nor context, so they only count and go into the before-ring.
void TextScanner::Sync(std::size_t pos) {
  if (pos <= synced_) return;
  const std::size_t lines =
      CountLineFeeds(reinterpret_cast<const char*>(data_ + synced_), pos - synced_);
  if (lines > 0) {
    lineNo_ += static_cast<std::int32_t>(lines);
    // The ring keeps only the newest lines, so only they are pushed.
    const std::size_t keep = std::min<std::size_t>(lines, static_cast<std::size_t>(before_));
    std::array<std::size_t, BeforeRing::kSlots + 1> ends{};
    std::size_t found = 0, hi = pos;
    const std::size_t want = std::max<std::size_t>(keep, 1);
    while (found < want) {
      const void* lf = memrchr(data_ + synced_, '\n', hi - synced_);
      ends[found] = static_cast<std::size_t>(static_cast<const unsigned char*>(lf) - data_);
      hi = ends[found++];
    }
    if (keep > 0) {
      std::size_t start = lineStart_;
      if (keep < lines) {
        const void* lf = memrchr(data_ + synced_, '\n', ends[keep - 1] - synced_);
        start = static_cast<std::size_t>(static_cast<const unsigned char*>(lf) - data_) + 1;
      }
      for (std::size_t j = keep; j-- > 0;) {
        char text[BeforeRing::kLineChars];
        ring_.Push({text, CopyLine(text_ + start, ends[j] - start, text, sizeof text)});
        start = ends[j] + 1;
      }
    }
    lineStart_ = ends[0] + 1;
  }
  synced_ = pos;
}

void TextScanner::WriteBefore() {
  if (before_ == 0 || ring_.Empty() || lineNo_ == lastReported_) return;
  const int count = ring_.Count();
  for (int j = 0; j < count; ++j) {
    const std::int32_t number = std::max<std::int32_t>(lineNo_ - (count - j), 1);
    sink_.Line(LineRole::Context, number, ring_.At(j));
  }
}

void TextScanner::Emit(LineRole role, std::int32_t number, std::size_t from, std::size_t to) {
  char text[kMaxSinkLine];
  sink_.Line(role, number, {text, CopyLine(text_ + from, to - from, text, sizeof text)});
}

}  // namespace nvk
