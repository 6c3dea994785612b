/*
 * Runs TText end to end over a temporary tree mapped to drive C:. Run loads stored parameters,
 * takes the text dialog, reads the easy and extended pages and executes; results are read back as
 * records of the text list, counters, labels and message boxes. Cases cover line and context rows,
 * not-found messages, unreadable files, zip members, hex input, the read block size and memory
 * shortage, the progress bar, cancel, record operations and the saved list header.
 */
#include "searches/text_search.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "core/list_file_format.h"
#include "core/memory_store.h"
#include "services/messages.h"
#include "services/options_record.h"
#include "support/scripted_ui.h"
#include "support/temp_tree.h"
#include "support/zip_maker.h"

namespace nvk {
namespace {

using test::DriveEnv;
using test::ScriptedUi;
using test::TempTree;

// One record as "kind|name|folder|line|colour" (line and colour only where they mean
// something).
std::vector<std::string> Rows(TText& text) {
  // Records are copied out with memcpy from the list's raw storage; kind 0 is a file row, 1 a
  // separator and 2 a text line, as the expected rows show.
  std::vector<std::string> rows;
  for (std::int32_t i = 0; i < text.RecordCount(); ++i) {
    TTextResultRec rec;
    std::memcpy(static_cast<void*>(&rec), text.TextList().Get(i), sizeof rec);
    std::string row = std::to_string(rec.Kind);
    if (rec.Kind == rkSeparator) {
      rows.push_back(row);
      continue;
    }
    row += "|" + rec.Name.str() + "|" + rec.Folder.str();
    if (rec.Kind == rkTextLine) {
      char colour[16];
      std::snprintf(colour, sizeof colour, "%06X", static_cast<unsigned>(rec.Colour));
      row += "|" + rec.Line.str() + "|" + colour;
    }
    rows.push_back(row);
  }
  return rows;
}

// Counts entries whose names start with "NVK", so the zip test can see whether temporary files
// were left behind.
int TempFilesIn(const std::string& folder) {
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    if (e.path().filename().string().rfind("NVK", 0) == 0) ++n;
  return n;
}

// Fails the first `failures` tries at the read buffer.
class ShortOfMemory : public TText {
 public:
  int failures = 0;
  std::vector<std::size_t> tries;

 protected:
  // Records every size tried and returns null for the first `failures` tries, then allocates
  // through the base class.
  std::unique_ptr<char[]> AllocateBlock(std::size_t size) override {
    tries.push_back(size);
    if (static_cast<int>(tries.size()) <= failures) return nullptr;
    return TText::AllocateBlock(size);
  }
};

class TextSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetOptions();
    ResetMsgSet();
    drives = std::make_unique<DriveEnv>("C=" + tree.folder("c"), tree.folder("data"));
  }
  void TearDown() override { ResetMsgSet(); }

  // The dialogs as the user fills them, then the run.
  ParamDecision Run(TText& text, TextDialogInput input, std::string pattern = "*") {
    text.LoadParameters(store, 46000);
    EasyPageInput easy = ShowEasyPage(text.Params.Easy);
    easy.FName = std::move(pattern);
    ExtendedPageInput ext = ShowExtendedPage(text.Params.Ext);
    ParamDecision d = text.TakeTextDialog(std::move(input), store);
    if (!d.Ok) return d;
    d = text.ReadDialog(easy, ext, true, store);
    if (d.Ok) text.Execute();
    return d;
  }

  // Starts from the stored text parameters, so each test changes only what it sets.
  TextDialogInput Input(std::string find) {
    TextDialogInput in = text.LoadTextParameters(store);
    in.SText = std::move(find);
    return in;
  }

  TempTree tree;
  std::unique_ptr<DriveEnv> drives;
  ScriptedUi ui;
  test::MemoryStore store;
  TText text;
};

// "FIND" matches "find", and the three matches in a.txt plus one in c.txt give FoundTexts 4. Three
// files are searched and two are listed, with a separator between them. FoundSize is 28 + 8 bytes,
// and the tab and the \r in c.txt show as blanks.
TEST_F(TextSearchTest, ListsFilesWithTheirLinesAndSeparators) {
  tree.file("c/a.txt", "one\nfind me\nthree find find\n");
  tree.file("c/b.txt", "nothing here\n");
  tree.file("c/sub/c.txt", "x\tfind\r\n");
  int shown = 0;
  text.ShowList = [&](TFunc&) { ++shown; };
  TextDialogInput in = Input("FIND");
  in.ShowLineNumbers = true;
  ASSERT_TRUE(Run(text, in).Ok);

  EXPECT_EQ(Rows(text), (std::vector<std::string>{
                            "0|a.txt|C:\\",
                            "2|a.txt|C:\\|  2:find me|FF0000",
                            "2|a.txt|C:\\|  3:three find find|FF0000",
                            "1",
                            "0|c.txt|C:\\sub\\",
                            "2|c.txt|C:\\sub\\|  1:x find |FF0000",
                        }));
  EXPECT_EQ(text.FoundTexts, 4);
  EXPECT_EQ(text.SearchedCount, 3);
  EXPECT_EQ(text.FoundCount, 2u);
  EXPECT_EQ(text.FoundSize, 28 + 8);
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(ui.Boxes().empty());
  EXPECT_EQ(store.records.count("TextPar1"), 1u);
  EXPECT_EQ(text.SecondText(), " Found texts:  4       Text to Find: FIND");
  const auto labels = ui.LogOf("label TextProgr");
  EXPECT_NE(std::find(labels.begin(), labels.end(), "label TextProgr 1: Searching 'FIND'"),
            labels.end());
  // The last folder, C:\sub, was entered after three texts had been found.
  EXPECT_EQ(labels.back(), "label TextProgr 3: Found texts: 3");
}

TEST_F(TextSearchTest, ContextLinesAreBlueAroundRedHits) {
  tree.file("c/a.txt", "l1\nl2\nhit\nl4\n");
  TextDialogInput in = Input("hit");
  in.LinesBeforeOn = true;
  in.LinesBefore = 1;
  in.LinesAfterOn = true;
  in.LinesAfter = 1;
  ASSERT_TRUE(Run(text, in).Ok);
  EXPECT_EQ(Rows(text),
            (std::vector<std::string>{"0|a.txt|C:\\", "2|a.txt|C:\\|  l2|FF0000",
                                      "2|a.txt|C:\\|  hit|0000FF", "2|a.txt|C:\\|  l4|FF0000"}));
}

// With lines off, only file rows appear, with no separators between them.
TEST_F(TextSearchTest, WithoutLinesOnlyFilesAreListed) {
  tree.file("c/a.txt", "hit\n");
  tree.file("c/b.txt", "hit\n");
  TextDialogInput in = Input("hit");
  in.ShowLines = false;
  ASSERT_TRUE(Run(text, in).Ok);
  EXPECT_EQ(Rows(text), (std::vector<std::string>{"0|a.txt|C:\\", "0|b.txt|C:\\"}));
}

// The empty b.txt still counts as searched. Message set 2 adds a line, and \r breaks lines in the
// box text.
TEST_F(TextSearchTest, NotFoundSaysHowManyFilesWereSearched) {
  tree.file("c/a.txt", "abc\n");
  tree.file("c/b.txt", "");
  struct Case {
    int set;
    const char* message;
  };
  for (const Case& c : {Case{1, "Text not found!\rSearched files: 2"},
                        Case{2, "Text not found!\rSorry...\rSearched files: 2"}}) {
    SelectMsgSet(c.set);
    ui.ClearLog();
    bool shown = false;
    text.ShowList = [&](TFunc&) { shown = true; };
    ASSERT_TRUE(Run(text, Input("zzz")).Ok);
    ASSERT_FALSE(ui.Boxes().empty());
    EXPECT_EQ(ui.Boxes().back().Text, c.message);
    EXPECT_FALSE(shown);
  }
}

// Neither the fifo nor the dangling link is counted; only a.txt, with its file row and line row,
// is listed.
TEST_F(TextSearchTest, FilesThatCannotBeReadAreSkippedAndNotCounted) {
  tree.file("c/a.txt", "hit\n");
  ASSERT_EQ(mkfifo(tree.path("c/fifo").c_str(), 0600), 0);
  ASSERT_EQ(symlink(tree.path("c/gone").c_str(), tree.path("c/link").c_str()), 0);
  ASSERT_TRUE(Run(text, Input("hit")).Ok);
  EXPECT_EQ(text.SearchedCount, 1);
  EXPECT_EQ(Rows(text).size(), 2u);
}

TEST_F(TextSearchTest, ZipMembersAreSearchedThroughTemporaryFiles) {
  ASSERT_TRUE(test::MakeZip(tree.path("c/pack.zip"),
                            {{"docs/in.txt", "a\nzip hit\n"}, {"other.txt", "none\n"}}));
  const std::string temp = tree.folder("tmp");
  // TMPDIR points temporary files at a folder the test can count; the same count afterwards shows
  // the member copies were removed.
  setenv("TMPDIR", temp.c_str(), 1);
  const int before = TempFilesIn(temp);
  // The archive's own bytes are not searched: only members pass the pattern.
  ASSERT_TRUE(Run(text, Input("hit"), "*.txt").Ok);
  unsetenv("TMPDIR");
  EXPECT_EQ(TempFilesIn(temp), before);

  ASSERT_EQ(text.RecordCount(), 2);
  TTextResultRec rec;
  std::memcpy(static_cast<void*>(&rec), text.TextList().Get(0), sizeof rec);
  EXPECT_EQ(rec.Kind, rkZipMember);
  EXPECT_EQ(rec.InZip, 1);
  EXPECT_EQ(rec.Name.str(), "pack.zip");
  EXPECT_EQ(rec.ZipEntry.EntryName.str(), "in.txt");
  EXPECT_EQ(text.GetKind(1), rkTextLine);
  EXPECT_EQ(text.FormatRecord(1).Text, "  zip hit");
  EXPECT_EQ(text.FormatRecord(0).Text.substr(0, 17), "in.txt*(pack.zip)");
  EXPECT_EQ(text.SearchedCount, 2);
  // Both members are searched but only in.txt has a hit; the size found is that of the archive
  // itself.
  EXPECT_EQ(text.FoundSize, std::filesystem::file_size(tree.path("c/pack.zip")));
}

// "41 42" is refused with message 23 and the selection at 2, the blank; "4G" has it at 1, the G.
// "414", with an odd digit count, gives 24, and a lone blank gives 22. A refused dialog leaves
// TextLength at 0. "4142" then finds only "AB", not "ab".
TEST_F(TextSearchTest, HexCodesAreCheckedAndFindBytesExactly) {
  tree.file("c/a.txt", "ab\nAB\n");
  struct Case {
    const char* typed;
    int message;
    int selStart;
  };
  for (const Case& c :
       {Case{"41 42", 23, 2}, Case{"414", 24, -1}, Case{"4G", 23, 1}, Case{" ", 22, -1}}) {
    SCOPED_TRACE(c.typed);
    TextDialogInput in = Input(c.typed);
    in.TextMode = false;
    ParamDecision d = Run(text, in);
    EXPECT_FALSE(d.Ok);
    EXPECT_EQ(d.Message, c.message);
    EXPECT_EQ(d.SelStart, c.selStart);
    EXPECT_EQ(text.TextPar.TextLength, 0) << "a refused dialog changes nothing";
  }
  TextDialogInput in = Input("4142");
  in.TextMode = false;
  ASSERT_TRUE(Run(text, in).Ok);
  EXPECT_EQ(Rows(text), (std::vector<std::string>{"0|a.txt|C:\\", "2|a.txt|C:\\|  AB|FF0000"}));
  EXPECT_EQ(text.SecondText(), " Found texts:  1       Text to Find: 4142");
}

// Empty input is refused with message 22 and nothing is stored. Valid input is stored as
// "TextPar1", and a later call without new input checks the parameters already in use again.
TEST_F(TextSearchTest, GetParametersTakesTheDialogInputOnce) {
  text.SetTextDialogInput(Input(""), store);
  EXPECT_FALSE(text.GetParameters());
  EXPECT_EQ(text.TextDecision().Message, 22);
  EXPECT_EQ(store.records.count("TextPar1"), 0u);
  text.SetTextDialogInput(Input("abc"), store);
  EXPECT_TRUE(text.GetParameters());
  EXPECT_EQ(TextToFind(text.TextPar), "abc");
  EXPECT_EQ(store.records.count("TextPar1"), 1u);
  // Without new input the parameters in use are checked again.
  EXPECT_TRUE(text.GetParameters());
  EXPECT_EQ(TextToFind(text.TextPar), "abc");
}

// Only the first hit counts; the two lines after it are written, even though the second is itself
// a hit, and "more" is not shown.
TEST_F(TextSearchTest, OneTextPerFileWithLinesAfter) {
  tree.file("c/a.txt", "hit 1\nafter\nhit 2\nmore\n");
  TextDialogInput in = Input("hit");
  in.OnlyOnePerFile = true;
  in.LinesAfterOn = true;
  in.LinesAfter = 2;
  in.ShowLineNumbers = true;
  ASSERT_TRUE(Run(text, in).Ok);
  EXPECT_EQ(Rows(text), (std::vector<std::string>{"0|a.txt|C:\\", "2|a.txt|C:\\|  1:hit 1|0000FF",
                                                  "2|a.txt|C:\\|  2:after|FF0000",
                                                  "2|a.txt|C:\\|  3:hit 2|FF0000"}));
  EXPECT_EQ(text.FoundTexts, 1);
}

// The read buffer holds 245,759 bytes of a file at a time, fewer when memory is short; a
// text across that boundary is not found, and a line across it shows from the block start.
TEST_F(TextSearchTest, TextAcrossTheBlockBoundaryIsNotFound) {
  struct Case {
    int failures;
    std::size_t block;
  };
  // The blocks are one byte less than the buffers tried: 245,760 gives 245,759, and after two
  // failures 61,440 gives 61,439. In across.txt, "ab" straddles the boundary and is not found. In
  // inside.txt, it ends just before the boundary; its line runs on into the next block, so only
  // the 10 x's there are shown.
  for (const Case& c : {Case{0, 245759}, Case{2, 61439}}) {
    SCOPED_TRACE(c.block);
    std::string across(c.block + 10, 'x'), inside = across;
    across.replace(c.block - 1, 2, "ab");
    inside.replace(c.block - 2, 2, "ab");
    tree.file("c/across.txt", across);
    tree.file("c/inside.txt", inside);
    ShortOfMemory search;
    search.failures = c.failures;
    ASSERT_TRUE(Run(search, Input("ab")).Ok);
    EXPECT_EQ(Rows(search), (std::vector<std::string>{"0|inside.txt|C:\\",
                                                      "2|inside.txt|C:\\|  xxxxxxxxxx|FF0000"}));
  }
}

TEST_F(TextSearchTest, NoReadBufferMeansNoSearch) {
  tree.file("c/a.txt", "ab\n");
  ShortOfMemory search;
  search.failures = 3;
  ASSERT_TRUE(Run(search, Input("ab")).Ok);
  // The buffer size is halved on each failure; after the third, no search is made.
  EXPECT_EQ(search.tries, (std::vector<std::size_t>{245760, 122880, 61440}));
  ASSERT_EQ(ui.Boxes().size(), 1u);
  EXPECT_EQ(ui.Boxes()[0].Text, "Not enough free space!");
  EXPECT_EQ(search.RecordCount(), 0);
}

TEST_F(TextSearchTest, LargeFilesShowTheBar) {
  tree.file("c/big.txt", std::string(600000, 'x') + "\nhit\n");
  ASSERT_TRUE(Run(text, Input("hit")).Ok);
  const auto log = ui.Log();
  auto at = [&](const std::string& line) { return std::find(log.begin(), log.end(), line); };
  EXPECT_NE(at("meter-show TextProgr"), log.end());
  // 600,005 bytes show as 586 KB. The meter's 41 matches the first block, 245,759 of those bytes;
  // afterwards the meter is hidden and back at 0.
  EXPECT_NE(at("label TextProgr 4: big.txt Size:  586 KB"), log.end());
  EXPECT_NE(at("meter TextProgr: 41"), log.end());
  EXPECT_NE(at("meter TextProgr: 100"), log.end());
  const test::ScriptedWindow& w = ui.Window(ProgressWindow::TextProgr);
  EXPECT_FALSE(w.MeterVisible);
  EXPECT_EQ(w.Meter, 0);
}

TEST_F(TextSearchTest, CancelEndsTheRunWithWhatWasFound) {
  tree.file("c/a.txt", "hit\n");
  tree.file("c/b.txt", "hit\n");
  // With no confirmation asked, the cancel ends the run at once; the one file searched so far is
  // still shown.
  Options.ConfirmAbort = 0;
  ui.CancelAtDrain(6);  // while a.txt is read
  bool shown = false;
  text.ShowList = [&](TFunc&) { shown = true; };
  ASSERT_TRUE(Run(text, Input("hit")).Ok);
  EXPECT_EQ(text.SearchedCount, 1);
  EXPECT_TRUE(shown);
}

TEST_F(TextSearchTest, RecordOperationsOnTheTextList) {
  tree.file("c/a.txt", "hit\n");
  tree.file("c/b.txt", "hit\n");
  ASSERT_TRUE(Run(text, Input("hit")).Ok);
  // A separator row yields no fields but formats as empty text with HasText set. The separated
  // format pads the name to 12 and right-aligns the size, 4, in 12.
  ASSERT_EQ(text.RecordCount(), 5);  // file, line, separator, file, line
  RecordFields fields;
  EXPECT_TRUE(text.GetRecordFields(1, fields));
  EXPECT_EQ(fields.Name, "a.txt");
  EXPECT_FALSE(text.GetRecordFields(2, fields));
  EXPECT_EQ(text.FormatRecord(2).Text, "");
  EXPECT_TRUE(text.FormatRecord(2).HasText);
  EXPECT_EQ(text.FormatRecordSeparated(0, ";").Text.substr(0, 26), "a.txt       ;           4;");
  EXPECT_FALSE(text.IsMarked(0));
  EXPECT_TRUE(text.IsMarked(1));

  // Renaming the line row leaves it as it was; only the file row takes the new folder and name.
  text.Rename(1, "C:\\X\\", "n.txt");  // a line row keeps its names
  text.Rename(0, "C:\\X\\", "n.txt");
  EXPECT_EQ(Rows(text)[0], "0|n.txt|C:\\X\\");
  EXPECT_EQ(Rows(text)[1], "2|a.txt|C:\\|  hit|FF0000");
  text.MarkDeleted(3);
  EXPECT_TRUE(text.IsDeleted(3));
  EXPECT_TRUE(text.GetRecordFields(3, fields));
  EXPECT_EQ(fields.Colour, clGrey);

  // The header carries the count of found texts and the search text; a fresh TText that takes it
  // shows the same second text.
  TListFileHeader header{};
  text.PutListHeader(header);
  EXPECT_EQ(header.TextCounter, 2);
  EXPECT_EQ(std::string_view(header.Text.Text, 3), "hit");
  EXPECT_EQ(text.SavedList(), &text.TextList());
  TText loaded;
  loaded.TakeListHeader(header);
  EXPECT_EQ(loaded.SecondText(), text.SecondText());
}

}  // namespace
}  // namespace nvk
