/*
 * Checks the plain-text export of result lists. It covers the exact lines for each column
 * delimiter, append against overwrite, empty lists, text-search lists and files that cannot be
 * opened. The expected text is built from the same parts the export writes: a ten-line heading
 * from Head, one line per printed row, and the summary lines, each ended by CR LF. The save time
 * is fixed through SavedAt, so the time line in the heading is predictable.
 */
#include "core/list_file_fixture.h"
#include "platform/date_time.h"

namespace nvk {
namespace {

using test::FakeText;
using test::ListFileTest;

// Every line ends in CR LF, the last one included, so an empty vector gives an empty string.
std::string Lines(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s;
}

// A fixed stamp passed as SavedAt. The export formats it as kTimeLine shows.
double SaveTime() {
  DateParts p;
  p.Year = 2026;
  p.Month = 3;
  p.Day = 5;
  p.Hour = 9;
  p.Minute = 7;
  return EncodeDateTime(p);
}

// Fifty-nine spaces, then the day before the month, and the hour without a leading zero.
const std::string kTimeLine = std::string(59, ' ') + "05/03/2026 - 9:07";

// Blank line, time line, blank line, program line, two blank lines, the title, a dash underline as
// long as the title, then two blank lines.
std::vector<std::string> Head(const std::string& title) {
  return {"", kTimeLine, "", "Norvalek 2.80", "", "", title, std::string(title.size(), '-'),
          "", ""};
}

class TextListTest : public ListFileTest {
 protected:
  // The file-search block: the folder row is left out, the deleted row is marked, and
  // "$C" in a row stands for the Linux folder of drive C.
  std::string FindBlock(const std::vector<std::string>& rows) {
    std::vector<std::string> lines = Head("Found Files");
    // The row is taken by value, so the replacement leaves the caller's vector alone. Only the
    // first $C in a row is replaced.
    for (std::string row : rows) {
      if (const std::size_t at = row.find("$C"); at != std::string::npos)
        row.replace(at, 2, tree.path("c"));
      lines.push_back(row);
    }
    // Two blank lines and the summary. 1251 is 10 + 1234 + 7 from the three files RunFind adds.
    lines.insert(lines.end(), {"", "", " Files: 3 - 1251 Bytes"});
    return Lines(lines);
  }
  TextListOptions Options(std::string delimiter, bool append) {
    TextListOptions o;
    o.Delimiter = std::move(delimiter);
    o.Append = append;
    o.SavedAt = SaveTime();
    return o;
  }
};

TEST_F(TextListTest, RowsWithEachDelimiter) {
  RunFind();
  find.MarkDeleted(1);
  // Each row has the mark (minus for deleted, space otherwise), the name padded to twelve, the
  // size right-aligned in twelve with an apostrophe between thousands, the date, a four-wide
  // attribute field and the folder. An empty delimiter joins the fields with nothing between them.
  struct Case {
    std::string delimiter;
    std::vector<std::string> rows;
  } cases[] = {
      {";",
       {" a.txt       ;          10;01/01/2000 12:00;A   ;$C/",
        "-big.dat     ;       1'234;01/01/2000 12:00;A   ;$C/",
        " report.txt  ;           7;01/01/2000 12:00;A   ;$C/sub/"}},
      {"",
       {" a.txt                 1001/01/2000 12:00A   $C/",
        "-big.dat            1'23401/01/2000 12:00A   $C/",
        " report.txt             701/01/2000 12:00A   $C/sub/"}},
      // Only the first character of a longer delimiter counts.
      {"|x",
       {" a.txt       |          10|01/01/2000 12:00|A   |$C/",
        "-big.dat     |       1'234|01/01/2000 12:00|A   |$C/",
        " report.txt  |           7|01/01/2000 12:00|A   |$C/sub/"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("delimiter '" + c.delimiter + "'");
    // Overwrite mode is used, so each case's file holds only its own block.
    ASSERT_TRUE(SaveListText(find, Out("list.txt"), Options(c.delimiter, false)));
    EXPECT_EQ(tree.read("out/list.txt"), FindBlock(c.rows));
  }
  EXPECT_TRUE(ui.Boxes().empty());
}

TEST_F(TextListTest, AppendAddsWholeBlocksAndOverwriteStartsAnew) {
  RunFind();
  // No row is marked here, so big.dat starts with a space.
  const std::string block = FindBlock({" a.txt       ;          10;01/01/2000 12:00;A   ;$C/",
                                       " big.dat     ;       1'234;01/01/2000 12:00;A   ;$C/",
                                       " report.txt  ;           7;01/01/2000 12:00;A   ;$C/sub/"});
  ASSERT_TRUE(SaveListText(find, Out("log.txt"), Options(";", true)));  // creates the file
  // Appending repeats the whole block, heading and summary included.
  ASSERT_TRUE(SaveListText(find, Out("log.txt"), Options(";", true)));
  EXPECT_EQ(tree.read("out/log.txt"), block + block);
  ASSERT_TRUE(SaveListText(find, Out("log.txt"), Options(";", false)));
  EXPECT_EQ(tree.read("out/log.txt"), block);
}

TEST_F(TextListTest, EmptyListGivesHeaderAndSummary) {
  RunFind();
  find.ListRef->Clear();
  // The summary takes its numbers from these counters rather than from the rows, so they are
  // cleared along with the list.
  find.FoundCount = 0;
  find.FoundSize = 0;
  std::vector<std::string> lines = Head("Found Files");
  lines.insert(lines.end(), {"", "", " Files: 0 - 0 Bytes"});
  ASSERT_TRUE(SaveListText(find, Out("none.txt"), Options(";", false)));
  EXPECT_EQ(tree.read("out/none.txt"), Lines(lines));
}

TEST_F(TextListTest, TextListShowsTheTextToFindAndTheSecondSummary) {
  FakeText text;
  text.AddRow(rkFile, "hit.txt", "");
  text.AddRow(rkTextLine, "", "  3:the line");
  // A folder row is not written to a text list.
  text.AddRow(rkFolder, "skipped", "");
  text.AddRow(rkSeparator, "", "");
  text.Counter = 2;
  text.FoundCount = 1;
  text.FoundSize = 77;
  struct Case {
    std::uint8_t mode;
    const char* shown;
  } cases[] = {{1, "li\xE9ne"}, {0, "41 42"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    // Resetting the block keeps the fields of one case from carrying into the next.
    text.Block = TTextBlock{};
    text.Block.TextMode = c.mode;
    std::memcpy(text.Block.Text, "li\xE9ne", 5);
    text.Block.TextLength = 5;
    text.Block.HexText = "41 42";
    std::vector<std::string> lines = Head("Found Texts");
    // Text lines get one leading space, like file rows. Counter supplies the second summary line.
    lines.insert(lines.end(),
                 {std::string("Text to Find: ") + c.shown, "", "", " hit.txt;x", "   3:the line",
                  " ;x", "", "", " Files: 1 - 77 Bytes", " Found texts: 2"});
    ASSERT_TRUE(SaveListText(text, Out("text.txt"), Options(";", false)));
    EXPECT_EQ(tree.read("out/text.txt"), Lines(lines));
  }
}

TEST_F(TextListTest, UnwritablePlaceSaysCannotOpenFile) {
  RunFind();
  // Neither path can be opened. Each failure adds one "Cannot open file!" box: one for the text
  // export and one for the binary list.
  EXPECT_FALSE(SaveListText(find, "O:\\no\\such\\folder\\x.txt", Options(";", false)));
  EXPECT_FALSE(SaveListFile(find, "Q:\\x.nvl"));
  ASSERT_EQ(ui.Boxes().size(), 2u);
  EXPECT_EQ(ui.Boxes()[0].Text, "Cannot open file!");
  EXPECT_EQ(ui.Boxes()[1].Text, "Cannot open file!");
}

}  // namespace
}  // namespace nvk
