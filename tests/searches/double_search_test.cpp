/*
 * Runs TDouble over small trees mapped as drive C and checks the grouped rows, the summary line
 * and whether a list window was shown. A case with no rows must instead show the "No files found!"
 * box and no list.
 */
#include "searches/double_search.h"

#include "same_fixture.h"
#include "support/zip_maker.h"

namespace nvk {
namespace {

using Rig = test::SearchRig<TDouble>;

struct DoubleCase {
  const char* Title;
  std::vector<std::string> Files;  // under the tree's folder "c"; content "x" each
  bool NoExtension;
  std::vector<std::string> Rows;  // empty: "No files found!" instead of a list
  std::string Summary;
};

TEST(DoubleSearchTest, GroupsByName) {
  // In the first case, z.dat is found three times and Readme twice. DupCount counts each member
  // past a group's first, so 1 + 2 = 3, and at one byte a file that is 3 Bytes. Equal names keep
  // the order of the walk: C:\q\z.DAT comes before C:\q\z.dat.
  const std::vector<DoubleCase> cases = {
      {"names in another case form one group; no separator after the last",
       {"a/Readme.TXT", "b/README.txt", "b/other.txt", "z.dat", "q/z.dat", "q/z.DAT"},
       false,
       {"1|C:\\a\\Readme.TXT", "1|C:\\b\\README.txt", "-", "2|C:\\z.dat", "2|C:\\q\\z.DAT",
        "2|C:\\q\\z.dat"},
       " Duplicate files: 3 - 3 Bytes"},
      {"extensions ignored",
       {"report.doc", "d/report.txt", "reports.txt"},
       true,
       {"1|C:\\report.doc", "1|C:\\d\\report.txt", "-"},
       " Duplicate files: 1 - 1 Bytes"},
      {"extensions count", {"report.doc", "d/report.txt", "reports.txt"}, false, {}, ""},
      {"a hidden name is a whole name; only a later full stop opens an extension",
       {".profile", "d/.bashrc", "e/.bashrc.old"},
       true,
       {"1|C:\\d\\.bashrc", "1|C:\\e\\.bashrc.old", "-"},
       " Duplicate files: 1 - 1 Bytes"},
      {"accented letters are not folded",
       {"café.txt", "z/CAFÉ.TXT", "e/café.txt"},
       false,
       {"1|C:\\café.txt", "1|C:\\e\\café.txt", "-"},
       " Duplicate files: 1 - 1 Bytes"},
      {"a single file", {"only"}, false, {}, ""},
  };
  for (const DoubleCase& c : cases) {
    SCOPED_TRACE(c.Title);
    Rig rig;
    for (const std::string& f : c.Files) rig.tree.file("c/" + f, "x");
    rig.Run(c.NoExtension);
    if (c.Rows.empty()) {
      EXPECT_EQ(rig.BoxTexts(), std::vector<std::string>{"No files found!"});
      EXPECT_EQ(rig.listsShown, 0);
      continue;
    }
    EXPECT_EQ(test::RowTexts(*rig.func), c.Rows);
    EXPECT_EQ(rig.func->SummaryText(), c.Summary);
    EXPECT_EQ(rig.listsShown, 1);
    // Once a list is shown, the walk list is released and ListRef points at the grouped list.
    EXPECT_EQ(rig.func->List, nullptr);
    EXPECT_EQ(rig.func->ListRef, rig.func->Grouped.get());
  }
}

TEST(DoubleSearchTest, ZipMemberIsComparedByItsMemberName) {
  Rig rig;
  rig.tree.file("c/notes.txt", "plain");
  ASSERT_TRUE(test::MakeZip(rig.tree.path("c/notes.zip"), {{"dir/notes.txt", "in zip"}}));
  rig.Run();
  EXPECT_EQ(test::RowTexts(*rig.func),
            (std::vector<std::string>{"1|C:\\notes.txt", "1|C:\\notes.zip|zip", "-"}));
  // The member adds its record's size: the archive's own size.
  EXPECT_EQ(rig.func->DupCount, 1);
}

// The files are made in the order b, a, root, c, yet the rows come in walk order: the root file
// first, then folders a, b and c.
TEST(DoubleSearchTest, EqualNamesKeepTheirWalkOrderAndGrowAcrossRuns) {
  Rig rig;
  for (const char* f : {"c/b/same", "c/a/SAME", "c/same", "c/c/Same"}) rig.tree.file(f, "12");
  rig.Run();
  EXPECT_EQ(
      test::RowTexts(*rig.func),
      (std::vector<std::string>{"1|C:\\same", "1|C:\\a\\SAME", "1|C:\\b\\same", "1|C:\\c\\Same"}));
  // Four files of 2 bytes give three duplicates, so 3 * 2 = 6 Bytes.
  EXPECT_EQ(rig.func->SummaryText(), " Duplicate files: 3 - 6 Bytes");

  rig.tree.file("c/d/other", "1");
  rig.tree.file("c/other", "1");
  // The second run on the same search groups afresh. "other" sorts before "same" and takes group
  // 1, and DupCount becomes 1 + 3 = 4.
  rig.RunAgain();
  EXPECT_EQ(test::RowTexts(*rig.func),
            (std::vector<std::string>{"1|C:\\other", "1|C:\\d\\other", "-", "2|C:\\same",
                                      "2|C:\\a\\SAME", "2|C:\\b\\same", "2|C:\\c\\Same"}));
  EXPECT_EQ(rig.func->DupCount, 4);
  EXPECT_EQ(rig.listsShown, 2);
}

}  // namespace
}  // namespace nvk
