/*
 * Saves a file-search list and other function lists in the binary list format, loads them back,
 * and checks the bytes, counters, parameters and the function object that comes back. The
 * fixture's RunFind fills find with four rows, three of them files. SaveListFile writes a
 * fixed-size header and then one fixed-size record per row. LoadListFile rebuilds the function
 * through MakeFunc. Sizes are checked with stat: the header alone is 10246 bytes and each
 * file-search row adds 657, so a stale tail or a wrong record count changes the length.
 */
#include <sys/stat.h>

#include "core/list_file_fixture.h"

namespace nvk {
namespace {

using test::FakeDuplicates;
using test::FakeText;
using test::ListFileTest;
using test::MakeFunc;
using test::RawRecords;

// Returns -1 when stat fails, so a missing file fails the size check instead of matching a size.
std::int64_t FileSize(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_size : -1;
}

TEST_F(ListFileTest, FileSearchListComesBackByteForByteWithCountersAndParameters) {
  RunFind();
  // Row 1 is marked and its size is added to the deleted counters, so the load can show that both
  // the row mark and the deleted totals survive the file.
  find.MarkDeleted(1);
  find.AddDeleted(1, 1234);
  // The raw record bytes are taken before saving, so the reloaded list is compared byte for byte
  // rather than field by field.
  const std::vector<std::string> saved = RawRecords(*find.ListRef);
  ASSERT_TRUE(SaveListFile(find, Out("found.nvl")));
  // Four rows of 657 bytes after the header: 10246 + 2628 = 12874.
  EXPECT_EQ(FileSize(tree.path("out/found.nvl")), 10246 + 4 * 657);

  std::unique_ptr<TFunc> loaded = LoadListFile(Out("found.nvl"), MakeFunc);
  ASSERT_NE(loaded, nullptr);
  // Loading also makes the new function the current one.
  EXPECT_EQ(CurrentFunc, loaded.get());
  EXPECT_EQ(loaded->FuncId, "FIND");
  EXPECT_EQ(RawRecords(*loaded->ListRef), saved);
  EXPECT_EQ(loaded->FoundCount, 3u);
  // The found size still includes the deleted row: 10 + 1234 + 7 = 1251. The deleted totals are
  // kept apart from it.
  EXPECT_EQ(loaded->FoundSize, 10 + 1234 + 7);
  EXPECT_EQ(loaded->DeletedCount, 1);
  EXPECT_EQ(loaded->DeletedSize, 1234);
  EXPECT_TRUE(loaded->IsDeleted(1));
  EXPECT_EQ(loaded->SummaryText(), find.SummaryText());
  EXPECT_EQ(std::memcmp(&loaded->Params.Easy, &find.Params.Easy, sizeof(TEasyBlock)), 0);
  EXPECT_EQ(std::memcmp(&loaded->Params.Ext, &find.Params.Ext, sizeof(TExtendedBlock)), 0);
  EXPECT_EQ(loaded->EasyMode, 0);  // the extended page was in use
  EXPECT_TRUE(ui.Boxes().empty());
}

TEST_F(ListFileTest, HeaderFieldsSitWhereTheLayoutSays) {
  RunFind();
  ASSERT_TRUE(SaveListFile(find, Out("h.nvl")));
  const std::string bytes = tree.read("out/h.nvl");
  ASSERT_GE(bytes.size(), 10246u);
  EXPECT_EQ(bytes.substr(0, 9), std::string("Norvalek\0", 9));
  EXPECT_EQ(bytes.substr(11, 5), std::string("2.80\0", 5));
  EXPECT_EQ(bytes.substr(18, 5), std::string("FIND\0", 5));
  std::int32_t count;
  // The row count is copied out with memcpy because offset 34 need not be aligned. It counts all
  // four rows, the folder row included.
  std::memcpy(&count, bytes.data() + 34, 4);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(bytes[10185], '\0');
  // Fields of other kinds are zero.
  EXPECT_EQ(bytes.substr(50, 12), std::string(12, '\0'));
  EXPECT_EQ(bytes.substr(78, 4), std::string(4, '\0'));
}

TEST_F(ListFileTest, EmptyListIsTheHeaderAloneAndLoadsEmpty) {
  RunFind();
  // Clearing the rows leaves the counters as they were. The file size shows that no record follows
  // the header.
  find.ListRef->Clear();
  ASSERT_TRUE(SaveListFile(find, Out("empty.nvl")));
  EXPECT_EQ(FileSize(tree.path("out/empty.nvl")), 10246);
  std::unique_ptr<TFunc> loaded = LoadListFile(Out("empty.nvl"), MakeFunc);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->RecordCount(), 0);
  EXPECT_TRUE(ui.Boxes().empty());
}

TEST_F(ListFileTest, OverwritingALongerListLeavesNoOldRecordsBehind) {
  RunFind();
  ASSERT_TRUE(SaveListFile(find, Out("same.nvl")));
  find.ListRef->Clear();
  TResultRec one{};
  one.Name = "only.txt";
  ASSERT_TRUE(find.ListRef->Add(&one));
  // A one-row list saved over the four-row file must shrink it to the header plus one record, so
  // the file is truncated rather than written over in place.
  ASSERT_TRUE(SaveListFile(find, Out("same.nvl")));
  EXPECT_EQ(FileSize(tree.path("out/same.nvl")), 10246 + 657);
}

TEST_F(ListFileTest, DuplicateSearchKeepsItsDuplicateFields) {
  FakeDuplicates dup;
  TResultRec rec{};
  rec.Name = "twin.txt";
  rec.Group = 1;
  rec.QuickSum = 0xABCDEF01;
  ASSERT_TRUE(dup.List->Add(&rec));
  // The same record is added twice to form one duplicate pair. DupSize holds a different value in
  // every byte, so a truncated or reordered field would not compare equal.
  ASSERT_TRUE(dup.List->Add(&rec));
  dup.DupCount = 1;
  dup.DupSize = 0x0102030405060708;
  ASSERT_TRUE(SaveListFile(dup, Out("dup.nvl")));

  std::unique_ptr<TFunc> loaded = LoadListFile(Out("dup.nvl"), MakeFunc);
  // The dynamic_cast shows that MakeFunc rebuilt the duplicate-search type from the saved function
  // id.
  auto* back = dynamic_cast<FakeDuplicates*>(loaded.get());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->DupCount, 1);
  EXPECT_EQ(back->DupSize, 0x0102030405060708);
  EXPECT_EQ(RawRecords(*back->ListRef), RawRecords(*dup.List));
}

TEST_F(ListFileTest, TextSearchSavesItsTextListCounterAndTextBlock) {
  FakeText text;
  text.AddRow(rkFile, "hit.txt", "");
  text.AddRow(rkTextLine, "", "  3:the line");
  text.AddRow(rkSeparator, "", "");
  text.Counter = 5;
  text.Block.TextMode = 1;
  std::memcpy(text.Block.Text, "line", 4);
  text.Block.TextLength = 4;
  ASSERT_TRUE(SaveListFile(text, Out("text.nvl")));
  // Text rows take 854 bytes each, so three rows give 10246 + 2562 = 12808.
  EXPECT_EQ(FileSize(tree.path("out/text.nvl")), 10246 + 3 * 854);

  std::unique_ptr<TFunc> loaded = LoadListFile(Out("text.nvl"), MakeFunc);
  auto* back = dynamic_cast<FakeText*>(loaded.get());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(RawRecords(back->TextList), RawRecords(text.TextList));
  EXPECT_EQ(back->Counter, 5);
  EXPECT_EQ(std::memcmp(&back->Block, &text.Block, sizeof(TTextBlock)), 0);
  EXPECT_EQ(back->List->Count(), 0);  // the file list stays empty
}

TEST_F(ListFileTest, ManyRowsShowThePatienceWindow) {
  RunFind();
  TResultRec rec{};
  rec.Name = "filler";
  for (int i = 0; i < 800; ++i) ASSERT_TRUE(find.ListRef->Add(&rec));
  ui.ClearLog();
  ASSERT_TRUE(SaveListFile(find, Out("many.nvl")));
  // With 804 rows the save shows the progress window with its patience label and hides it again
  // before returning.
  EXPECT_EQ(ui.Window(ProgressWindow::Progr2).Labels[1], "Patience, please.");
  EXPECT_FALSE(ui.Window(ProgressWindow::Progr2).Visible);
  std::unique_ptr<TFunc> loaded = LoadListFile(Out("many.nvl"), MakeFunc);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->RecordCount(), 804);
  // The log was cleared before the save, so the two shows are one from the save and one from the
  // load.
  EXPECT_EQ(ui.LogOf("show Progr2").size(), 2u);
}

}  // namespace
}  // namespace nvk
