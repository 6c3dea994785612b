/*
 * Checks the print layout of a file-search list. PrintHeadLines gives the heading lines,
 * PrintRowLine gives one optional line per row, and PrintFootLines gives the summary. A row with a
 * Windows folder prints that folder as a path under the folder mapped to drive C.
 */
#include "core/list_print_text.h"

#include <gtest/gtest.h>

#include "core/file_search.h"
#include "core/list_file_fixture.h"
#include "support/list_rows.h"
#include "support/scripted_ui.h"
#include "support/temp_tree.h"

namespace nvk {
namespace {

using test::ListFileTest;

// A printed row reads like the list: the mark, the fields and the folder as a Linux path.
TEST_F(ListFileTest, PrintedRowsShowLinuxFolders) {
  RunFind();
  find.MarkDeleted(1);
  const std::string c = tree.path("c");
  const std::optional<std::string> expected[] = {
      " a.txt                  10 01/01/2000 12:00 A    " + c + "/",
      "-big.dat             1'234 01/01/2000 12:00 A    " + c + "/",
      std::nullopt,  // the folder row prints nothing
      " report.txt              7 01/01/2000 12:00 A    " + c + "/sub/",
  };
  // PrintRowLine is called for every row, the folder row included, and the expected array is
  // indexed by row.
  for (std::int32_t row = 0; row < find.RecordCount(); ++row)
    EXPECT_EQ(PrintRowLine(find, row), expected[row]) << row;
  // Only the last foot line is the summary.
  EXPECT_EQ(PrintFootLines(find).back(), " Files: 3 - 1251 Bytes");
}

TEST(ListPrintTextTest, ExactLinesOfAPrintout) {
  test::TempTree tree;
  test::DriveEnv drives("C=" + tree.folder("c"), tree.folder("data"));
  test::ScriptedUi ui;
  TFind find;
  test::AddRow(find, test::Row("report.txt", "C:\\DOCS\\", 1234, test::MayDay(2)));
  test::AddRow(find, test::Row("gone.txt", "C:\\DOCS\\", 5, test::MayDay(3), rkDeleted));
  test::AddRow(find, test::Row(" *Folder*", "C:\\DOCS\\SUB", 0, 0, rkFolder));
  test::AddRow(find, test::ZipRow("in.txt", "z.zip", "C:\\Z\\", test::MayDay(4)));
  const std::vector<std::string> head =
      PrintHeadLines(find, EncodeDateTime({2024, 6, 1, 9, 5, 0, 0}));
  // The program line of a printout differs from the text-list heading, which names only the
  // program and its version.
  const std::vector<std::string> wantHead{"",
                                          std::string(59, ' ') + "01/06/2024 - 9:05",
                                          "",
                                          "Norvalek for Windows 2.80",
                                          "",
                                          "",
                                          "Found Files",
                                          "-----------",
                                          "",
                                          ""};
  EXPECT_EQ(head, wantHead);
  const std::string c = tree.path("c");
  EXPECT_EQ(PrintRowLine(find, 0),
            " report.txt          1'234 02/05/2024 12:00 A    " + c + "/DOCS/");
  EXPECT_EQ(PrintRowLine(find, 1),
            "-gone.txt                5 03/05/2024 12:00 A    " + c + "/DOCS/");
  EXPECT_EQ(PrintRowLine(find, 2), std::nullopt);
  // The zip member is shown as entry*(archive). At 14 characters it overruns the twelve-wide name
  // field, so the later columns move right by two instead of the name being cut.
  EXPECT_EQ(PrintRowLine(find, 3),
            " in.txt*(z.zip)           10 04/05/2024 12:00 A    " + c + "/Z/");
  // The foot prints the counters as they were set, 1234 + 5, not a count of rows.
  find.FoundCount = 2;
  find.FoundSize = 1239;
  EXPECT_EQ(PrintFootLines(find), (std::vector<std::string>{"", "", " Files: 2 - 1239 Bytes"}));
}

}  // namespace
}  // namespace nvk
