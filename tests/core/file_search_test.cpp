/*
 * Tests a file search over a temporary tree mapped as drives C: and D:. Each test loads the stored
 * parameters, passes easy or extended page inputs through ReadDialog, runs Execute only when they
 * are accepted, and then checks the rows, counters, summary text, message boxes and stored
 * records. Rows reads the raw list records directly, so folder rows and zip-member rows show up
 * exactly as they are stored. SetUpParams must come first, because Easy and ShowExtendedPage build
 * their pages from find.Params.
 */
#include "core/file_search.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/memory_store.h"
#include "core/options_record.h"
#include "services/messages.h"
#include "support/scripted_ui.h"
#include "support/temp_tree.h"
#include "support/zip_maker.h"

namespace nvk {
namespace {

using test::DriveEnv;
using test::ScriptedUi;
using test::TempTree;

struct Row {
  std::string Name, Folder;
  std::int64_t Size;
  std::uint8_t Kind;
};

// Copies sizeof(TResultRec) bytes of each record out of ListRef rather than going through
// GetRecordFields, so the name, folder, size and kind are the stored values.
std::vector<Row> Rows(TFunc& f) {
  std::vector<Row> rows;
  for (std::int32_t i = 0; i < f.RecordCount(); ++i) {
    TResultRec rec;
    std::memcpy(&rec, f.ListRef->Get(i), sizeof rec);
    rows.push_back({rec.Name.str(), rec.Folder.str(), rec.Size, rec.Kind});
  }
  return rows;
}

class FileSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetOptions();
    ResetMsgSet();
    tree.file("c/a.txt", "0123456789");
    tree.file("c/REPORT.doc", "12345");
    tree.file("c/sub/report2.txt", "1234567");
    tree.folder("c/sub/deeper");
    tree.file("d/old report.txt", "xy");
    drives = std::make_unique<DriveEnv>("C=" + tree.path("c") + ";D=" + tree.path("d"),
                                        tree.folder("data"));
  }

  // Reads the pages as "&Search!" does, then runs the search.
  ParamDecision Run(EasyPageInput easy, ExtendedPageInput ext, bool easyActive) {
    // A refused decision leaves the list as it was, because Execute is skipped.
    ParamDecision d = find.ReadDialog(easy, ext, easyActive, store);
    if (d.Ok) find.Execute();
    return d;
  }

  EasyPageInput Easy(std::string pattern) {
    // Starts from the page shown for the loaded parameters, so only the name pattern differs from
    // the stored state.
    EasyPageInput page = ShowEasyPage(find.Params.Easy);
    page.FName = std::move(pattern);
    return page;
  }

  TempTree tree;
  std::unique_ptr<DriveEnv> drives;
  ScriptedUi ui;
  test::MemoryStore store;
  TFind find;
  void SetUpParams() { find.LoadParameters(store, 46000); }
};

TEST_F(FileSearchTest, EasyPatternFindsNamesInWalkOrderOnEveryDrive) {
  SetUpParams();
  // The plain word is stored as "*REPORT*" and matches regardless of case: REPORT.doc (5 bytes),
  // report2.txt (7) and old report.txt (2) give 14 bytes. a.txt is left out.
  ASSERT_TRUE(Run(Easy("report"), ShowExtendedPage(find.Params.Ext), true).Ok);

  std::vector<Row> rows = Rows(find);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].Name, "REPORT.doc");
  EXPECT_EQ(rows[0].Folder, "C:\\");
  EXPECT_EQ(rows[1].Name, "report2.txt");
  EXPECT_EQ(rows[1].Folder, "C:\\sub\\");
  EXPECT_EQ(rows[2].Name, "old report.txt");
  EXPECT_EQ(rows[2].Folder, "D:\\");
  EXPECT_EQ(find.FoundCount, 3u);
  EXPECT_EQ(find.FoundSize, 14);
  EXPECT_EQ(find.SummaryText(), " Files: 3 - 14 Bytes");
  EXPECT_EQ(find.Params.Easy.Pattern.view(), "*REPORT*");
  // An accepted dialog writes the easy parameters into the store as "FFEasyPar".
  EXPECT_EQ(store.records.count("FFEasyPar"), 1u);
  EXPECT_TRUE(ui.Boxes().empty());
}

TEST_F(FileSearchTest, FoldersAreRowsButNotCounted) {
  SetUpParams();
  ExtendedPageInput ext = ShowExtendedPage(find.Params.Ext);
  ext.FSearch = "*";
  ext.LBSearch.clear();
  ext.Drives = ShowDriveBoxes(find.Params.Ext.Drives);
  // Because easyActive is false, the pattern "x" is ignored and the extended page with "*"
  // decides.
  ASSERT_TRUE(Run(Easy("x"), ext, false).Ok);

  std::vector<Row> rows = Rows(find);
  std::vector<std::string> seen;
  for (const Row& r : rows) seen.push_back(r.Folder + "|" + r.Name + "|" + std::to_string(r.Kind));
  // Folder rows have the name " *Folder*", kind 6 and a folder path with no trailing backslash.
  // They are not counted, so the count is 4 files and the size is 10+5+7+2 = 24.
  EXPECT_EQ(seen, (std::vector<std::string>{"C:\\|a.txt|0", "C:\\|REPORT.doc|0",
                                            "C:\\sub| *Folder*|6", "C:\\sub\\deeper| *Folder*|6",
                                            "C:\\sub\\|report2.txt|0", "D:\\|old report.txt|0"}));
  EXPECT_EQ(find.FoundCount, 4u);
  EXPECT_EQ(find.FoundSize, 24);
}

TEST_F(FileSearchTest, ZipMembersCountButAddNoSize) {
  ASSERT_TRUE(test::MakeZip(tree.path("c/pack.zip"), {{"dir/report_in.txt", "zzz"}}));
  SetUpParams();
  ASSERT_TRUE(Run(Easy("REPORT_IN"), ShowExtendedPage(find.Params.Ext), true).Ok);

  std::vector<Row> rows = Rows(find);
  ASSERT_EQ(rows.size(), 1u);
  // The row names the archive and has kind rkZipMember. It counts as found, but its size adds 0.
  // FormatRecord shows the member's base name followed by "*(pack.zip".
  EXPECT_EQ(rows[0].Name, "pack.zip");
  EXPECT_EQ(rows[0].Kind, rkZipMember);
  EXPECT_EQ(find.FoundCount, 1u);
  EXPECT_EQ(find.FoundSize, 0);
  FormattedRow text = find.FormatRecord(0);
  EXPECT_EQ(text.Text.substr(0, 23), "report_in.txt*(pack.zip");
}

TEST_F(FileSearchTest, NothingOrOnlyFoldersFoundSaysNoFilesFound) {
  SetUpParams();
  bool shown = false;
  find.ShowList = [&](TFunc&) { shown = true; };
  // "deeper" matches only a folder. Since no file is found, one box is shown and ShowList is never
  // called.
  ASSERT_TRUE(Run(Easy("deeper"), ShowExtendedPage(find.Params.Ext), true).Ok);
  EXPECT_EQ(find.GetKind(0), rkFolder);  // the folder is a row, but no found file
  ASSERT_EQ(ui.Boxes().size(), 1u);
  EXPECT_EQ(ui.Boxes()[0].Text, "No files found!");
  EXPECT_FALSE(shown);
}

TEST_F(FileSearchTest, RowTextsAndGroupBounds) {
  SetUpParams();
  ASSERT_TRUE(Run(Easy("*.txt"), ShowExtendedPage(find.Params.Ext), true).Ok);
  FormattedRow row = find.FormatRecordSeparated(0, ";");
  // The name is padded to 12 characters and the size is right-aligned in 12, so "a.txt" plus 7
  // spaces, then ";", then 10 spaces and "10" make 26 characters.
  EXPECT_EQ(row.Text.substr(0, 26), "a.txt       ;          10;");
  const std::string folder = ";A   ;" + tree.path("c") + "/";  // people read Linux paths
  EXPECT_EQ(row.Text.substr(row.Text.size() - folder.size()), folder);
  // Marking a row deleted also makes it marked.
  find.MarkDeleted(0);
  EXPECT_TRUE(find.IsDeleted(0));
  EXPECT_TRUE(find.IsMarked(0));
  find.Rename(1, "C:\\NEW\\", "b.txt");
  RecordFields fields;
  ASSERT_TRUE(find.GetRecordFields(1, fields));
  EXPECT_EQ(fields.Folder, "C:\\NEW\\");
  // Every row of a file search is in group -1.
  EXPECT_EQ(find.GroupStart(-1, 1), 0);
  EXPECT_EQ(find.GroupEnd(-1, 0), find.RecordCount() - 1);
}

}  // namespace
}  // namespace nvk
