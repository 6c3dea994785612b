// The scanning core of the text search: finds one pattern in the blocks of a file and
// reports hit lines and context lines, with the block-wise matching rules of the search.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "searches/before_ring.h"

namespace nvk {

enum class LineRole : std::uint8_t { Hit, Context };

// Longest line text handed to a sink: a record shows "  " + "%d:" + line cut to 256, at most
// 200 characters of it.
inline constexpr std::size_t kMaxSinkLine = 256;

class LineSink {
 public:
  virtual ~LineSink() = default;
  // number is 1-based; text has control bytes as blanks and is cut to kMaxSinkLine.
  virtual void Line(LineRole role, std::int32_t number, std::string_view text) = 0;
};

struct TextScanSettings {
  std::string Pattern;    // the bytes to find
  bool FoldCase = false;  // compare upper-cased (text mode without match case)
  bool WholeWords = false;
  bool OnlyOnePerFile = false;
  int Before = 0;  // effective context line counts, 0..9
  int After = 0;
};

// True for the 38 bytes that end a word.
bool IsWordDelimiter(unsigned char c);

// One scanner serves every file of a run: BeginFile, ScanBlock for each block read, EndFile.
// Matching starts afresh in every block: a text split between two blocks is not found.
class TextScanner {
 public:
  TextScanner(const TextScanSettings& settings, LineSink& sink);

  // Resets the per-file state (line numbers, context, the before-ring).
  void BeginFile();
  // Scans one block. False when the file needs no more blocks (one text per file found
  // and its after-context written).
  bool ScanBlock(const char* data, std::size_t size);
  // The end-of-file step; the last block's bytes must still be where ScanBlock saw them.
  void EndFile();

  // Matches found since the scanner was made; several on one line count each.
  std::int64_t Matches() const { return matches_; }

 private:
  void ChooseAnchor();
  bool CanSkip() const;
  std::size_t Skip(std::size_t i);
  std::size_t NextCandidate(std::size_t i);
  std::size_t NextOccurrence(std::size_t i);
  std::size_t FindAnchor(std::size_t i) const;
  std::size_t RestartBefore(std::size_t i, std::size_t occurrence) const;
  std::size_t NextLineFeed(std::size_t i);
  void PlainStep(std::size_t i);
  void WordStep(std::size_t i);
  bool WordEquals(std::size_t start) const;
  void Match(std::size_t pos);
  void OneTextHit(std::size_t pos);
  void RunAfterContext(std::size_t from);
  void LineFeed(std::size_t i);
  void Sync(std::size_t pos);
  void WriteBefore();
  void Emit(LineRole role, std::int32_t number, std::size_t from, std::size_t to);

  // Settings.
  std::string pattern_;  // comparison pattern
  std::size_t length_ = 0;
  bool wholeWords_, onlyOne_;
  int before_, after_;
  std::array<unsigned char, 256> upper_{};  // the comparison's view of a byte
  std::vector<unsigned char> firstBytes_;   // bytes that compare equal to the first pattern byte
  std::array<bool, 256> isFirst_{};
  // The plain search looks for whole occurrences by their rarest byte first: the bytes that
  // compare equal to the pattern byte at anchorAt_ (empty when too many do).
  std::vector<unsigned char> anchorBytes_;
  std::size_t anchorAt_ = 0;
  std::array<bool, 256> inPattern_{};  // bytes that compare equal to some pattern byte
  LineSink& sink_;
  std::int64_t matches_ = 0;

  // Per file.
  std::int32_t lineNo_ = 0;
  std::int32_t lastReported_ = 0;
  bool foundInLine_ = false;
  int afterRemaining_ = 0;
  BeforeRing ring_;
  bool done_ = false;       // nothing more to do in this file
  bool afterMode_ = false;  // one text per file: after-context in progress
  int afterToWrite_ = 0;
  bool skipHitRest_ = false;  // the hit line runs on into the next block
  bool haveBlock_ = false;

  // Per block: data_ is what is matched, text_ what lines are taken from (the same bytes, or
  // the block as read when data_ is its folded copy).
  bool foldBlocks_ = false;
  std::string folded_;
  const unsigned char* text_ = nullptr;
  const unsigned char* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t lineStart_ = 0;
  std::size_t synced_ = 0;  // line feeds before this position are accounted for
  std::size_t partial_ = 0;
  std::size_t wordLen_ = 0;  // saturates at length_ + 1
  std::array<std::size_t, 2> nextFirst_{};
  std::size_t nextLf_ = 0;
  std::size_t nextOccurrence_ = 0;
};

// Line feeds in [data, data + size).
std::size_t CountLineFeeds(const char* data, std::size_t size);

}  // namespace nvk
