/*
 * Tests the rules behind the result-list window. These are cell text for dates, sizes and zip
 * members, the stored window settings and column fitting, automatic selection within duplicate
 * groups, and sorting by a column. Rows are built with the list_rows helpers. The auto-select and
 * sort fixtures hold a ScriptedUi, so message boxes and abort requests can be scripted and
 * counted.
 */
#include <gtest/gtest.h>

#include "core/file_search.h"
#include "core/list_auto_select.h"
#include "core/list_cells.h"
#include "core/list_column_sort.h"
#include "core/list_window_settings.h"
#include "core/memory_store.h"
#include "searches/double_search.h"
#include "searches/same_search.h"
#include "support/list_rows.h"
#include "support/scripted_ui.h"

namespace nvk {
namespace {

using test::AddRow;
using test::MayDay;
using test::Row;
using test::Separator;
using test::ZipRow;

TEST(ListCellsTest, DatesAndSizesInEachForm) {
  const double t = EncodeDateTime({2002, 11, 15, 15, 7, 0, 0});
  const double midnight = EncodeDateTime({2002, 11, 15, 0, 5, 0, 0});
  // The first flag puts the day before the month and the second adds a 12-hour time. So 15:07
  // becomes 03:07 pm, 0:05 becomes 12:05 am, and a zero time gives an empty cell.
  struct Case {
    double time;
    CellForms forms;
    const char* want;
  } cases[] = {
      {t, {false, true, false}, "11/15/2002 03:07 pm"},
      {t, {true, true, false}, "15/11/2002 03:07 pm"},
      {t, {true, false, false}, "15/11/2002"},
      {midnight, {false, true, false}, "11/15/2002 12:05 am"},
      {0, {false, true, false}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(DateCell(c.time, c.forms), c.want) << c.want;
  EXPECT_EQ(SizeCell(102400, false), "102,400");
  // The short form divides by 1024 and keeps one decimal, right-aligned to six characters: 102400
  // gives 100.0K and 512 gives 0.5K.
  EXPECT_EQ(SizeCell(102400, true), "100.0K");
  EXPECT_EQ(SizeCell(512, true), "  0.5K");
}

TEST(ListCellsTest, ZipMembersAndLocationLine) {
  RecordFields f;
  f.Name = "ARCHIVE.ZIP";
  f.Folder = "C:\\DATA\\";
  f.ZipEntry.EntryName = "inner.txt";
  EXPECT_EQ(CellText(f, rkZipMember, 1, {}), "inner.txt*(ARCHIVE.ZIP)");
  EXPECT_EQ(CellText(f, rkFile, 1, {}), "ARCHIVE.ZIP");
  // Column 6 gives an empty cell.
  EXPECT_EQ(CellText(f, rkFile, 6, {}), "");
  EXPECT_EQ(LocationLine(rkFile, "/d/"), "/d/");
  EXPECT_EQ(LocationLine(rkZipMember, "/d/"), "(File in Zip-Archive) - /d/");
  // A separator gives an empty line. Deleted and folder rows give no line at all.
  EXPECT_EQ(LocationLine(rkSeparator, "/d/"), "");
  EXPECT_EQ(LocationLine(rkDeleted, "/d/"), std::nullopt);
  EXPECT_EQ(LocationLine(rkFolder, "/d/"), std::nullopt);
}

TEST(ListSettingsTest, DefaultsAndRoundTrip) {
  test::MemoryStore store;
  // With an empty store the defaults come back and Stored is false.
  ListSettingsLoad first = LoadListSettings(store);
  EXPECT_FALSE(first.Stored);
  EXPECT_EQ(first.Settings.SelColour, 0xFFFF00u);
  EXPECT_EQ(first.Settings.LineColour, 0x00FFFFu);
  EXPECT_EQ(first.Settings.Widths[0], 180u);
  // For these two colours the result equals their bitwise AND: 0xFFFF00 & 0x00FFFF = 0x00FF00.
  EXPECT_EQ(FocusedSelectedColour(0xFFFF00, 0x00FFFF), 0x00FF00u);
  first.Settings.DateOrder = 2;
  first.Settings.Widths[4] = 333;
  ASSERT_TRUE(StoreListSettings(store, first.Settings));
  // The settings are stored as one 112-byte record under ListDlg1.
  EXPECT_EQ(store.records.at("ListDlg1").size(), 112u);
  ListSettingsLoad again = LoadListSettings(store);
  EXPECT_TRUE(again.Stored);
  EXPECT_EQ(again.Settings.DateOrder, 2);
  EXPECT_EQ(again.Settings.Widths[4], 333u);
}

TEST(ListSettingsTest, FittingGivesTheFolderColumnTheRest) {
  std::array<int, kListColumns> w{180, 100, 125, 45, 210, 117};
  // The first four widths add up to 450, so the folder column takes 1000 - 450 = 550 and the last
  // column drops to 0.
  FitColumns(w, 1000);
  EXPECT_EQ(w[4], 1000 - 450);
  EXPECT_EQ(w[5], 0);
  std::array<int, kListColumns> narrow{180, 100, 125, 45, 210, 117};
  // 300 is less than 450, so the folder column keeps its width.
  FitColumns(narrow, 300);
  EXPECT_EQ(narrow[4], 210);
}

class AutoSelectTest : public ::testing::Test {
 protected:
  test::ScriptedUi ui;
  TSame same;
};

TEST_F(AutoSelectTest, KeepsTheLatestOrOldestOfEachGroup) {
  // Group 1: 1, 3, 3 May. Group 2: a zip member and one file. Group 3: a folder row, then
  // the only file as the group's last row.
  AddRow(same, Row("a", "C:\\A\\", 1, MayDay(1), rkFile, 1));
  AddRow(same, Row("a", "C:\\B\\", 1, MayDay(3), rkFile, 1));
  AddRow(same, Row("a", "C:\\C\\", 1, MayDay(3), rkFile, 1));
  AddRow(same, Separator(1));
  AddRow(same, ZipRow("b", "z.zip", "C:\\Z\\", MayDay(1), 2));
  AddRow(same, Row("b", "C:\\D\\", 1, MayDay(9), rkFile, 2));
  AddRow(same, Row("b", "C:\\E\\", 1, MayDay(5), rkDeleted, 2));
  AddRow(same, Separator(2));
  AddRow(same, Row("c", "C:\\F\\", 0, 0, rkFolder, 3));
  AddRow(same, Row("c", "C:\\G\\", 1, MayDay(2), rkFile, 3));
  AddRow(same, Separator(3));
  // The selected rows are the ones to remove. Latest keeps the first row with the newest date in
  // group 1, so rows 0 and 2 are chosen. In groups 2 and 3 the zip, deleted and folder rows are
  // never picked, and neither is the single plain file of either group.
  EXPECT_EQ(AutoSelectRows(same, AutoKeep::Latest), (std::vector<std::int32_t>{0, 2}));
  // Oldest keeps row 0 and selects both later rows.
  EXPECT_EQ(AutoSelectRows(same, AutoKeep::Oldest), (std::vector<std::int32_t>{1, 2}));
}

TEST_F(AutoSelectTest, ListWithoutClosingSeparatorAndAbort) {
  AddRow(same, Row("a", "C:\\A\\", 1, MayDay(4), rkFile, 1));
  AddRow(same, Row("a", "C:\\B\\", 1, MayDay(2), rkFile, 1));
  // The last group has no closing separator and is still handled. Row 1 is the older row, so it is
  // selected.
  EXPECT_EQ(AutoSelectRows(same, AutoKeep::Latest), (std::vector<std::int32_t>{1}));
  // An abort requested at the first drain still gives the same selection.
  ui.AbortAtDrain(1);
  EXPECT_EQ(AutoSelectRows(same, AutoKeep::Latest), (std::vector<std::int32_t>{1}));
}

class ColumnSortTest : public ::testing::Test {
 protected:
  test::ScriptedUi ui;
  TFind find;
};

TEST_F(ColumnSortTest, SizeTwiceSortsUpThenDownAndKeepsTiesInOrder) {
  AddRow(find, Row("b", "C:\\1\\", 30));
  AddRow(find, Row("a", "C:\\2\\", 10));
  AddRow(find, Row("c", "C:\\3\\", 30));
  AddRow(find, Row("d", "C:\\4\\", 20));
  // Fresh directions give ascending order on the first sort of a column.
  SortDirections dirs = FreshSortDirections();
  auto folders = [this] {
    std::string out;
    RecordFields f;
    for (std::int32_t i = 0; i < find.RecordCount(); ++i) {
      EXPECT_TRUE(find.GetRecordFields(i, f));
      out += f.Folder.substr(3, 1);
    }
    return out;
  };
  ASSERT_EQ(SortByColumn(find, 1, dirs), ColumnSort::Sorted);
  // Sizes 30, 10, 30, 20 sorted ascending give 10, 20, 30, 30. The two 30s keep their order,
  // folder 1 before folder 3.
  EXPECT_EQ(folders(), "2413");
  // The direction of the column flips after the sort, so the next sort descends.
  EXPECT_FALSE(dirs[1]);
  ASSERT_EQ(SortByColumn(find, 1, dirs), ColumnSort::Sorted);
  // Descending order also keeps the tie order, folder 1 before folder 3.
  EXPECT_EQ(folders(), "1342");
  ASSERT_EQ(SortByColumn(find, 0, dirs), ColumnSort::Sorted);
  // Sorting the names of rows 1, 3, 4, 2 (b, c, d, a) by name gives folders 2, 1, 3, 4.
  EXPECT_EQ(folders(), "2134");
}

TEST_F(ColumnSortTest, NameKeyIsUpperCaseAndZipMembersUseTheirEntryName) {
  AddRow(find, Row("b", "C:\\1\\"));
  AddRow(find, test::ZipRow("A.txt", "zz.zip", "C:\\2\\", 0));
  AddRow(find, Row("C", "C:\\3\\"));
  SortDirections dirs = FreshSortDirections();
  // Upper-cased keys put A.TXT before B and C. If the archive name ZZ.ZIP were the key, that row
  // would come last.
  ASSERT_EQ(SortByColumn(find, 0, dirs), ColumnSort::Sorted);
  RecordFields f;
  ASSERT_TRUE(find.GetRecordFields(0, f));
  EXPECT_EQ(f.Folder, "C:\\2\\");
}

TEST_F(ColumnSortTest, DuplicateListsAreNotSortedAndLongListsAreRefused) {
  TDouble dbl;
  AddRow(dbl, Row("b", "C:\\1\\", 3));
  AddRow(dbl, Row("a", "C:\\2\\", 1));
  SortDirections dirs = FreshSortDirections();
  // A duplicate list comes back NotSortable with no box, and the direction does not flip.
  EXPECT_EQ(SortByColumn(dbl, 1, dirs), ColumnSort::NotSortable);
  EXPECT_TRUE(dirs[1]);
  EXPECT_TRUE(ui.Boxes().empty());

  const TResultRec rec = Row("x", "C:\\", 1);
  // Exactly kMaxSortRows rows still sort. One more row is refused with a box.
  for (int i = 0; i < kMaxSortRows; ++i) ASSERT_TRUE(find.ListRef->Add(&rec));
  EXPECT_EQ(SortByColumn(find, 1, dirs), ColumnSort::Sorted);
  ASSERT_TRUE(find.ListRef->Add(&rec));
  ui.ClearLog();
  EXPECT_EQ(SortByColumn(find, 1, dirs), ColumnSort::TooLarge);
  ASSERT_EQ(ui.Boxes().size(), 1u);
  EXPECT_EQ(ui.Boxes()[0].Text, "List is too large to be sorted.");
}

}  // namespace
}  // namespace nvk
