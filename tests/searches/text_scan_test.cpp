/*
 * Tests TextScanner against a table of expected output and against ReferenceScanner on random
 * inputs, with both fed the same blocks through ScanWith and recorded as "H<line>:text" or
 * "C<line>:text". Other tests check the cut to kMaxSinkLine, the reset at each BeginFile, and
 * CountLineFeeds over many offsets and lengths.
 */
#include "searches/text_scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "searches/text_scan_reference.h"

namespace nvk {
namespace {

using test::RecordingSink;
using test::ReferenceScanner;
using Lines = std::vector<std::string>;

struct Outcome {
  Lines Texts;
  std::int64_t Matches = 0;
};

// Scans one file given as its blocks.
template <class Scanner>
Outcome ScanWith(const TextScanSettings& settings, const std::vector<std::string>& blocks) {
  RecordingSink sink;
  Scanner scanner(settings, sink);
  scanner.BeginFile();
  for (const std::string& block : blocks) {
    bool more;
    if constexpr (std::is_same_v<Scanner, ReferenceScanner>)
      more = scanner.ScanBlock(block);
    else
      more = scanner.ScanBlock(block.data(), block.size());
    if (!more) break;
  }
  scanner.EndFile();
  return {sink.Texts(), scanner.Matches()};
}

TextScanSettings Plain(std::string pattern) {
  TextScanSettings s;
  s.Pattern = std::move(pattern);
  return s;
}

// Captureless lambdas convert to the function pointer, letting each table case change just the
// settings it needs.
TextScanSettings With(std::string pattern, void (*tweak)(TextScanSettings&)) {
  TextScanSettings s = Plain(std::move(pattern));
  tweak(s);
  return s;
}

struct ScanCase {
  const char* Name;
  TextScanSettings Settings;
  std::vector<std::string> Blocks;
  Lines Expected;
  std::int64_t Matches;
};

// Built once and shared; every case is run through both scanners.
const std::vector<ScanCase>& Cases() {
  static const std::vector<ScanCase> cases = {
      {"only the breaking byte is compared again", Plain("aab"), {"aaab\n"}, {}, 0},
      {"a match starting at the breaking byte is found", Plain("ab"), {"aab\n"}, {"H1:aab"}, 1},
      {"a second try after a broken one", Plain("aab"), {"aabaab\n"}, {"H1:aabaab"}, 2},
      {"case folds with the platform's upper case",
       With("straße ä", [](TextScanSettings& s) { s.FoldCase = true; }),
       {"x\nSTRAßE Ä\n"},
       {"H2:STRAßE Ä"},
       1},
      {"match case keeps letters apart",
       Plain("stra\xe4"),
       {"STRA\xc4\nstra\xe4\n"},
       {"H2:stra\xe4"},
       1},
      {"the division sign has no capital",
       With("\xf7", [](TextScanSettings& s) { s.FoldCase = true; }),
       {"\xd7\n\xf7\n"},
       {"H2:\xf7"},
       1},
      {"two hits on one line give one line", Plain("ab"), {"ab ab\nx\n"}, {"H1:ab ab"}, 2},
      {"hit on a last line without line feed", Plain("end"), {"a\nb\nthe end"}, {"H3:the end"}, 1},
      {"control bytes show as blanks", Plain("b"), {"a\tb\x01\r\n"}, {"H1:a b  "}, 1},
      {"a pattern ending in a line feed", Plain("b\n"), {"ab\ncd\n"}, {"H1:ab"}, 1},
      {"a pattern across a line feed marks the second line",
       Plain("b\nc"),
       {"ab\ncd\n"},
       {"H2:cd"},
       1},
      {"a text split between blocks is not found", Plain("ab"), {"xxa", "b\n"}, {}, 0},
      {"a line split between blocks shows from the block start",
       Plain("hit"),
       {"abc", "dhit\n"},
       {"H1:dhit"},
       1},
      {"no context before the first line",
       With("hit", [](TextScanSettings& s) { s.Before = 2; }),
       {"hit\nx\n"},
       {"H1:hit"},
       1},
      {"the first line before a hit on line 2",
       With("hit", [](TextScanSettings& s) { s.Before = 2; }),
       {"one\nhit\n"},
       {"C1:one", "H2:hit"},
       1},
      {"only the last lines before a hit",
       With("hit", [](TextScanSettings& s) { s.Before = 2; }),
       {"1\n2\n3\n4\nhit\n"},
       {"C3:3", "C4:4", "H5:hit"},
       1},
      {"lines before a hit cross a block boundary",
       With("hit", [](TextScanSettings& s) { s.Before = 2; }),
       {"l1\nl2", "x\nhit\n"},
       {"C1:l1", "C2:x", "H3:hit"},
       1},
      {"lines before are cut to 80 characters",
       With("hit", [](TextScanSettings& s) { s.Before = 1; }),
       {std::string(90, 'x') + "\nhit\n"},
       {"C1:" + std::string(80, 'x'), "H2:hit"},
       1},
      {"lines after a hit stop at the end of the file",
       With("hit", [](TextScanSettings& s) { s.After = 2; }),
       {"hit\nlast"},
       {"H1:hit"},
       1},
      {"lines after a hit, then a new hit takes over",
       With("hit", [](TextScanSettings& s) { s.After = 3; }),
       {"hit\na\nhit\nb\n"},
       {"H1:hit", "C2:a", "H3:hit", "C4:b"},
       2},
      {"a context line after a hit is not repeated before the next",
       With("hit",
            [](TextScanSettings& s) {
              // "c1" is the line after the first hit. "b1", the line before the second hit, comes
              // from the ring, which never held "c1", so "c1" is not written twice.
              s.Before = 1;
              s.After = 1;
            }),
       {"hit\nc1\nb1\nhit\n"},
       {"H1:hit", "C2:c1", "C3:b1", "H4:hit"},
       2},
      {"one text per file stops at the first hit",
       With("hit", [](TextScanSettings& s) { s.OnlyOnePerFile = true; }),
       {"a\nhit hit\nhit\n"},
       {"H2:hit hit"},
       1},
      {"one text per file writes its lines after across blocks",
       With("hit",
            [](TextScanSettings& s) {
              s.OnlyOnePerFile = true;
              s.After = 2;
            }),
       {"x\nhit\ny", "1\nz2\nhit\n"},
       {"H2:hit", "C3:1", "C4:z2"},
       1},
      {"one text per file: the rest of a hit line in the next block is no line of its own",
       With("hit",
            [](TextScanSettings& s) {
              // The hit line goes on as "more" in the next block; that rest is skipped, and "next"
              // is the one line after.
              s.OnlyOnePerFile = true;
              s.After = 1;
            }),
       {"x\nhit", "more\nnext\n"},
       {"H2:hit", "C3:next"},
       1},
      {"one text per file with lines before",
       With("hit",
            [](TextScanSettings& s) {
              // Only "b" is kept as the line before; the scan stops at "xhit" since After is 0.
              s.OnlyOnePerFile = true;
              s.Before = 1;
            }),
       {"a\nb\nxhit\ny\n"},
       {"C2:b", "H3:xhit"},
       1},
      {"whole word before a full stop and in brackets",
       With("cat", [](TextScanSettings& s) { s.WholeWords = true; }),
       {"the cat.\n(cat)\ncats\nconcat\n"},
       {"H1:the cat.", "H2:(cat)"},
       2},
      {"whole word at the end of the file",
       With("cat", [](TextScanSettings& s) { s.WholeWords = true; }),
       {"a\nmy cat"},
       {"H2:my cat"},
       1},
      {"whole word at a block end is dropped unless the file ends",
       With("cat", [](TextScanSettings& s) { s.WholeWords = true; }),
       {"x cat", ".\n"},
       {},
       0},
      {"whole word split by a block boundary is not found",
       With("cat", [](TextScanSettings& s) { s.WholeWords = true; }),
       {"x ca", "t\n"},
       {},
       0},
      {"whole word ignores case when folding",
       With("cat",
            [](TextScanSettings& s) {
              // With case folded, "CAT" between a blank and '!' matches "cat" as a whole word.
              s.WholeWords = true;
              s.FoldCase = true;
            }),
       {"A CAT!\n"},
       {"H1:A CAT!"},
       1},
      {"whole word: delimiters include the degree sign and the zero byte",
       With("cat", [](TextScanSettings& s) { s.WholeWords = true; }),
       {std::string("\xb0"
                    "cat\0x\n",
                    7)},
       {"H1:\xb0"
        "cat x"},
       1},
      {"an empty pattern finds nothing", Plain(""), {"abc\n"}, {}, 0},
  };
  return cases;
}

// SCOPED_TRACE names the case, so a failure shows which table row and which scanner broke.
TEST(TextScanTest, MatchesLinesAndContextAsSpecifiedInTheTable) {
  for (const ScanCase& c : Cases()) {
    SCOPED_TRACE(c.Name);
    Outcome fast = ScanWith<TextScanner>(c.Settings, c.Blocks);
    EXPECT_EQ(fast.Texts, c.Expected);
    EXPECT_EQ(fast.Matches, c.Matches);
    Outcome ref = ScanWith<ReferenceScanner>(c.Settings, c.Blocks);
    EXPECT_EQ(ref.Texts, c.Expected) << "reference";
    EXPECT_EQ(ref.Matches, c.Matches) << "reference";
  }
}

// 300 bytes all match "x", yet the one line is written once, cut to kMaxSinkLine characters.
TEST(TextScanTest, LongLinesAreCutForTheSink) {
  Outcome out = ScanWith<TextScanner>(Plain("x"), {std::string(300, 'x') + "\n"});
  ASSERT_EQ(out.Texts.size(), 1u);
  EXPECT_EQ(out.Texts[0], "H1:" + std::string(kMaxSinkLine, 'x'));
}

TEST(TextScanTest, EveryFileStartsAfresh) {
  RecordingSink sink;
  TextScanSettings s = Plain("hit");
  s.Before = 1;
  TextScanner scanner(s, sink);
  for (const char* file : {"a\nb\nhit", "hit\n"}) {
    scanner.BeginFile();
    (void)scanner.ScanBlock(file, std::strlen(file));
    scanner.EndFile();
  }
  EXPECT_EQ(sink.Texts(), (Lines{"C2:b", "H3:hit", "H1:hit"}));
  EXPECT_EQ(scanner.Matches(), 2);
}

// Every start from 0 to 19 and lengths in steps of 7 are checked against std::count; the run of
// 5000 feeds checks a long input.
TEST(TextScanTest, CountsLineFeedsInEveryPosition) {
  std::string text(100, 'x');
  for (std::size_t i : {0u, 7u, 8u, 9u, 63u, 64u, 99u}) text[i] = '\n';
  for (std::size_t from = 0; from < 20; ++from)
    for (std::size_t len = 0; from + len <= text.size(); len += 7)
      EXPECT_EQ(CountLineFeeds(text.data() + from, len),
                static_cast<std::size_t>(
                    std::count(text.begin() + from, text.begin() + from + len, '\n')));
  const std::string many(5000, '\n');
  EXPECT_EQ(CountLineFeeds(many.data(), many.size()), 5000u);
}

// The fast scanner gives exactly what the byte-by-byte scan gives.
TEST(TextScanTest, AgreesWithTheByteByByteScanOnRandomInputs) {
  // Small alphabets make the quirks show up; texts (first) where the pattern's bytes
  // (second) are rare take the skipping paths.
  const std::string rare = std::string(40, 'x') + "ab\n";
  // Each pair holds the text alphabet and the pattern alphabet. The last two draw rare pattern
  // bytes from long runs of 'x'.
  const std::vector<std::pair<std::string, std::string>> alphabets = {
      {"ab\n", "ab\n"},
      {"aab\n", "aab\n"},
      {"aAb \n.", "aAb \n."},
      {"ab\n\t\r\xe4\xc4", "ab\n\t\r\xe4\xc4"},
      {"a\n", "a\n"},
      {"ab(-)\n", "ab(-)\n"},
      {std::string("a\0\x1a\n", 4), std::string("a\0\x1a\n", 4)},
      {rare, "abAB\n"},
      {rare + "       .", "ab"},
  };
  // The fixed seed makes each round repeatable; the failure messages name the round and its
  // inputs.
  std::mt19937 rng(20240611);
  auto pick = [&](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
  for (int round = 0; round < 3000; ++round) {
    const auto& [abc, patternBytes] = alphabets[pick(alphabets.size())];
    TextScanSettings s;
    const std::size_t patternLength = 1 + pick(4);
    for (std::size_t i = 0; i < patternLength; ++i)
      s.Pattern += patternBytes[pick(patternBytes.size())];
    s.FoldCase = pick(2) == 0;
    s.WholeWords = pick(3) == 0;
    s.OnlyOnePerFile = pick(4) == 0;
    // About a third of rounds use no lines before or after; the rest use 0 to 3.
    s.Before = pick(3) == 0 ? 0 : static_cast<int>(pick(4));
    s.After = pick(3) == 0 ? 0 : static_cast<int>(pick(4));
    std::string text;
    const std::size_t length = pick(1000);
    for (std::size_t i = 0; i < length; ++i) text += abc[pick(abc.size())];
    std::vector<std::string> blocks;
    // Half the rounds take blocks of up to 1000 bytes, the rest 1 to 40 bytes, so block boundaries
    // fall often and in awkward places.
    const std::size_t maxBlock = pick(2) == 0 ? 1000 : 1 + pick(40);
    for (std::size_t at = 0; at < text.size();) {
      // The last block is cut to what is left; an empty text gives no blocks, so only BeginFile
      // and EndFile run.
      const std::size_t n = std::min<std::size_t>(text.size() - at, 1 + pick(maxBlock));
      blocks.push_back(text.substr(at, n));
      at += n;
    }
    Outcome fast = ScanWith<TextScanner>(s, blocks);
    Outcome ref = ScanWith<ReferenceScanner>(s, blocks);
    ASSERT_EQ(fast.Texts, ref.Texts)
        << "round " << round << " pattern '" << s.Pattern << "' text '" << text << "'";
    ASSERT_EQ(fast.Matches, ref.Matches) << "round " << round;
  }
}

}  // namespace
}  // namespace nvk
