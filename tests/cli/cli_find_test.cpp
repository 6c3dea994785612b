// nvk find and the options every search shares, run through the built program.
#include <gtest/gtest.h>

#include "cli/nvk_runner.h"
#include "support/zip_maker.h"

namespace nvk::test {
namespace {

// The tree holds a hidden file, a zip with one member in a folder, an empty folder, a name with a
// blank and mixed-case names on drives c and d.
class CliFindTest : public ::testing::Test, public NvkFixture {
 protected:
  void SetUp() override {
    tree.file("c/a.txt", "0123456789");
    tree.touch("c/a.txt", 1589068800);  // 10/05/2020
    tree.file("c/REPORT.doc", "12345");
    tree.file("c/.hidden", "h");
    tree.file("c/sub/report2.txt", "1234567");
    tree.folder("c/sub/deeper");
    tree.file("d/old report.txt", "xy");
    // ASSERT in SetUp ends the test at once when the archive cannot be built.
    ASSERT_TRUE(MakeZip(tree.path("c/pack.zip"), {{"dir/member.txt", "zzz"}}));
  }
};

// The full listing shows the order: names compare without regard to case, an archive's members
// come right before the archive, and folders end in a slash. The size cases count a.txt as 10
// bytes and report2.txt as 7, and the date case with day 00 still finds a.txt, touched in May
// 2020.
TEST_F(CliFindTest, WholeOutputsAndStatuses) {
  const NvkCase cases[] = {
      {{"find", "--name", "report"},
       "$C/REPORT.doc\n$C/sub/report2.txt\n$D/old report.txt\n",
       0,
       ""},
      {{"find"},
       "$C/.hidden\n$C/a.txt\n$C/pack.zip::dir/member.txt\n$C/pack.zip\n$C/REPORT.doc\n$C/sub/\n"
       "$C/sub/deeper/\n$C/sub/report2.txt\n$D/old report.txt\n",
       0,
       ""},
      // A Linux folder selects its drive only and searches below it.
      {{"find", "$C/sub"}, "$C/sub/deeper/\n$C/sub/report2.txt\n", 0, ""},
      {{"find", "--name", "*.txt", "$C/sub/"}, "$C/sub/report2.txt\n", 0, ""},
      {{"find", "--drives", "d"}, "$D/old report.txt\n", 0, ""},
      {{"find", "--path", "sub", "--no-subfolders"}, "$C/sub/deeper/\n$C/sub/report2.txt\n", 0, ""},
      {{"find", "--path", "C:\\sub\\", "--name", "*.TXT"}, "$C/sub/report2.txt\n", 0, ""},
      {{"find", "--no-zip", "--name", "member"}, "", 1, "nvk: No files found!\n"},
      {{"find", "--name", "member"}, "$C/pack.zip::dir/member.txt\n", 0, ""},
      // The extended filter: lists, attributes, size, date, excluded folder.
      {{"find", "--include", "*.txt", "--exclude", "a*", "--no-zip"},
       "$C/sub/report2.txt\n$D/old report.txt\n",
       0,
       ""},
      {{"find", "--attr", "h"}, "$C/.hidden\n", 0, ""},
      {{"find", "--size", ">6", "--no-zip"}, "$C/a.txt\n$C/pack.zip\n$C/sub/report2.txt\n", 0, ""},
      {{"find", "--size", "=2"}, "$D/old report.txt\n", 0, ""},
      {{"find", "--date", "=00052020", "--drives", "C"}, "$C/a.txt\n", 0, ""},
      {{"find", "--exclude-path", "sub", "--name", "*.txt", "--no-zip"},
       "$C/a.txt\n$D/old report.txt\n",
       0,
       ""},
      {{"find", "--name", "nothing-like-this"}, "", 1, "nvk: No files found!\n"},
  };
  for (const NvkCase& c : cases) ExpectRun(c);
}

// Every refusal leaves stdout empty and exits with status 2; include and exclude patterns collide
// even when they differ only in case, as x and X show.
TEST_F(CliFindTest, RefusedParametersGiveTheirMessageAndStatus2) {
  const NvkCase cases[] = {
      {{"find", "--size", "<0"},
       "",
       2,
       "nvk: error: Files smaller than 0 bytes cannot be searched.\n"},
      {{"find", "--size", ">"}, "", 2, "nvk: error: Pleaes enter the file size.\n"},
      {{"find", "--date", "=3105"}, "", 2, "nvk: error: Invalid date entered.\n"},
      {{"find", "--date", "=00132020"}, "", 2, "nvk: error: Invalid date entered.\n"},
      {{"find", "--path", " "}, "", 2, "nvk: error: Please enter a folder name.\n"},
      {{"find", "--drives", ""}, "", 2, "nvk: error: Please select at least one drive.\n"},
      {{"find", "--path", "sub", "--exclude-path", "sub"},
       "",
       2,
       "nvk: error: Paths to be searched and to excluded are the same.\n"},
      {{"find", "--exclude", "*.*"},
       "",
       2,
       "nvk: error: This entry does not make sense\nsince all files would be excluded.\n"},
      {{"find", "--include", "x", "--exclude", "X"},
       "",
       2,
       "nvk: error: File name already exists in list.\n"},
      {{"find", "--drives", "Q"}, "", 2, "nvk: error: there is no drive Q:\n"},
      {{"find", "$T/nowhere"}, "", 2, "nvk: error: cannot find the folder $T/nowhere\n"},
  };
  for (const NvkCase& c : cases) ExpectRun(c);
}

// 21 patterns, one over the limit of 20 that the message names.
TEST_F(CliFindTest, TwentyIncludePatternsAtMost) {
  std::vector<std::string> args = {"find"};
  for (int i = 0; i < 21; ++i) {
    args.push_back("--include");
    args.push_back("p" + std::to_string(i));
  }
  NvkResult r = Nvk(args);
  EXPECT_EQ(r.Status, 2);
  EXPECT_EQ(r.Err, "nvk: error: You can enter at most 20 entries.\n");
}

TEST_F(CliFindTest, NullOutputEndsEveryPathInANulByte) {
  // The same three matches as with line output; only the terminator after each path changes.
  NvkResult r = Nvk({"find", "-0", "--name", "report"});
  EXPECT_EQ(r.Status, 0);
  using namespace std::string_literals;
  EXPECT_EQ(r.Out, Expand("$C/REPORT.doc\0$C/sub/report2.txt\0$D/old report.txt\0"s));
}

// A member prints with its path inside the archive, found by its identifier; when the
// archive has changed since the list was saved, the stored name is all that is known.
TEST_F(CliFindTest, ZipMembersPrintTheirPathInsideTheArchive) {
  ASSERT_TRUE(MakeZip(tree.path("c/arc.zip"), {{"inner/REPORT9.txt", "r"}, {"a/b/deep.txt", "d"}}));
  // Restricting to drive c keeps only $C paths, and the list is saved in $T, the tree's root,
  // outside the searched drives.
  NvkResult found = Nvk({"find", "--name", "*.txt", "--drives", "c", "--save", "$T/zip.nvk"});
  EXPECT_EQ(found.Status, 0) << found.Err;
  EXPECT_NE(found.Out.find(Expand("$C/arc.zip::inner/REPORT9.txt\n")), std::string::npos);
  EXPECT_NE(found.Out.find(Expand("$C/arc.zip::a/b/deep.txt\n")), std::string::npos);

  // Rebuilding the archive with its members in the other order changes it after the save, so load
  // falls back to the stored names and the folders inner and a/b vanish from the printed paths.
  ASSERT_TRUE(MakeZip(tree.path("c/arc.zip"), {{"a/b/deep.txt", "d"}, {"inner/REPORT9.txt", "r"}}));
  NvkResult loaded = Nvk({"load", "$T/zip.nvk"});
  EXPECT_EQ(loaded.Status, 0) << loaded.Err;
  EXPECT_NE(loaded.Out.find(Expand("$C/arc.zip::REPORT9.txt\n")), std::string::npos);
  EXPECT_NE(loaded.Out.find(Expand("$C/arc.zip::deep.txt\n")), std::string::npos);
}

}  // namespace
}  // namespace nvk::test
