/*
 * Checks ViewDocument, which opens a file and works on byte offsets. It covers line starts and
 * ends, mapping between line numbers and offsets, reading ranges, and searching forward or
 * backward with or without case. The fixture writes content to f.txt and expects the open to
 * succeed.
 */
#include "services/view_document.h"

#include <gtest/gtest.h>

#include "support/temp_tree.h"

namespace nvk {
namespace {

using FD = FindDirection;
using FC = FindCase;

class ViewDocumentTest : public ::testing::Test {
 protected:
  ViewDocument& Open(const std::string& content) {
    EXPECT_TRUE(doc_.Open(tree_.file("f.txt", content)));
    return doc_;
  }
  test::TempTree tree_;
  ViewDocument doc_;
};

TEST_F(ViewDocumentTest, RefusesFoldersAndMissingFiles) {
  EXPECT_FALSE(doc_.Open(tree_.folder("dir")));
  EXPECT_FALSE(doc_.Open(tree_.path("missing")));
  EXPECT_FALSE(doc_.IsOpen());
}

TEST_F(ViewDocumentTest, LinesAndTheirNumbers) {
  // "one\r\n" covers offsets 0 to 4, "two\n" starts at 5, the empty line at 9 and "four\n" at 10.
  // LineTextEnd stops before the "\r\n".
  ViewDocument& d = Open("one\r\ntwo\n\nfour\n");
  EXPECT_EQ(d.LineStartOf(6), 5);
  EXPECT_EQ(d.LineTextEnd(0), 3);  // without "\r\n"
  EXPECT_EQ(d.NextLineStart(5), 9);
  EXPECT_EQ(d.LastLineStart(), 10);  // the final "\n" starts no line
  struct Case {
    std::int64_t line, start;
    bool beyond;
  } cases[] = {{0, 0, false},  {1, 5, false}, {2, 9, false},
               {3, 10, false}, {4, 10, true}, {99, 10, true}};
  for (const Case& c : cases) {
    bool beyond = false;
    EXPECT_EQ(d.LineStartByNumber(c.line, &beyond), c.start) << c.line;
    EXPECT_EQ(beyond, c.beyond) << c.line;
  }
  EXPECT_EQ(d.LineNumberOf(11), 3);
  EXPECT_EQ(d.LineNumberOf(0), 0);
}

TEST_F(ViewDocumentTest, LineIndexAcrossCheckpointsAndChunks) {
  std::string text;
  // Line numbers 1023 to 1025 sit on either side of a 1024-line step, and 30000 and 49999 lie far
  // into the file. Each must map to an offset and back.
  for (int i = 0; i < 50000; ++i) text += "line " + std::to_string(i) + "\n";
  ViewDocument& d = Open(text);
  for (int n : {0, 1023, 1024, 1025, 30000, 49999}) {
    const std::int64_t start = d.LineStartByNumber(n);
    EXPECT_EQ(d.Read(start, 20).substr(0, ("line " + std::to_string(n) + "\n").size()),
              "line " + std::to_string(n) + "\n");
    EXPECT_EQ(d.LineNumberOf(start), n);
  }
}

TEST_F(ViewDocumentTest, FindsForwardAndBackwardWithAndWithoutCase) {
  ViewDocument& d = Open("Alpha beta ALPHA gamma alpha Éclair éclair");
  struct Case {
    const char* needle;
    std::int64_t from;
    FD dir;
    FC cs;
    std::int64_t at;
  } cases[] = {
      {"alpha", 0, FD::Forward, FC::Ignore, 0},     {"alpha", 1, FD::Forward, FC::Ignore, 11},
      {"alpha", 0, FD::Forward, FC::Match, 23},     {"alpha", 23, FD::Backward, FC::Ignore, 11},
      {"alpha", 11, FD::Backward, FC::Match, -1},   {"ALPHA", 99, FD::Backward, FC::Match, 11},
      {"delta", 0, FD::Forward, FC::Ignore, -1},    {"ÉCLAIR", 0, FD::Forward, FC::Ignore, 29},
      {"Éclair", 31, FD::Backward, FC::Ignore, 29}, {"éclair", 0, FD::Forward, FC::Match, 37},
      {"a", 43, FD::Forward, FC::Ignore, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(d.Find(c.needle, c.from, c.dir, c.cs), c.at) << c.needle << " from " << c.from;
}

TEST_F(ViewDocumentTest, FindsALetterNeedleAtEveryPositionInEitherCase) {
  for (int at = 0; at <= 43; ++at) {
    std::string text(48, 'y');
    // Odd positions use mixed case, so the case-blind search is tried at every alignment of a
    // 48-byte text.
    text.replace(static_cast<std::size_t>(at), 5, at % 2 ? "ZeBrA" : "zebra");
    ASSERT_TRUE(doc_.Open(tree_.file("z" + std::to_string(at), text)));
    EXPECT_EQ(doc_.Find("zEBRA", 0, FD::Forward, FC::Ignore), at);
    EXPECT_EQ(doc_.Find("zEBRA", at + 1, FD::Forward, FC::Ignore), -1);
    EXPECT_EQ(doc_.Find("Zebra", 48, FD::Backward, FC::Ignore), at);
  }
}

TEST_F(ViewDocumentTest, FindsAnOccurrenceThatStraddlesReadChunks) {
  // The needle starts 3 bytes before the 1 MiB mark, so it crosses that boundary.
  std::string text(1024 * 1024 - 3, 'x');
  text += "needle";
  text += std::string(5000, 'y');
  ViewDocument& d = Open(text);
  const auto at = static_cast<std::int64_t>(1024 * 1024 - 3);
  EXPECT_EQ(d.Find("NEEDLE", 0, FD::Forward, FC::Ignore), at);
  EXPECT_EQ(d.Find("needle", d.Size(), FD::Backward, FC::Match), at);
}

}  // namespace
}  // namespace nvk
