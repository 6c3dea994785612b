// nvk same and nvk double, run through the built program.
#include <gtest/gtest.h>

#include "cli/nvk_runner.h"

namespace nvk::test {
namespace {

// Seven small files on drives c and d: "abc" is held by three files under two names, one.txt and
// two.txt exist on both drives but only the one.txt copies match in content, and three differs
// across drives only in its extension.
class CliDuplicatesTest : public ::testing::Test, public NvkFixture {
 protected:
  void SetUp() override {
    tree.file("c/one.txt", "abc");
    tree.file("d/one.txt", "abc");
    tree.file("c/copy.bin", "abc");
    tree.file("c/two.txt", "xyz12");
    tree.file("d/sub/two.txt", "other");
    tree.file("c/three.doc", "p");
    tree.file("d/three.txt", "qq");
  }
};

// same groups by content, so copy.bin joins the two one.txt files; double groups by name, so
// two.txt pairs despite different contents, and --no-extension adds three.doc with three.txt. Only
// drive d, or only names matching t*, leaves no group and gives status 1.
TEST_F(CliDuplicatesTest, GroupsEndInAnEmptyLine) {
  const NvkCase cases[] = {
      {{"same"}, "$C/copy.bin\n$C/one.txt\n$D/one.txt\n\n", 0, ""},
      {{"double"}, "$C/one.txt\n$D/one.txt\n\n$C/two.txt\n$D/sub/two.txt\n\n", 0, ""},
      {{"double", "--no-extension"},
       "$C/one.txt\n$D/one.txt\n\n$C/three.doc\n$D/three.txt\n\n$C/two.txt\n$D/sub/two.txt\n\n",
       0,
       ""},
      {{"double", "--drives", "D"}, "", 1, "nvk: No files found!\n"},
      {{"same", "--name", "t*"}, "", 1, "nvk: No files found!\n"},
  };
  for (const NvkCase& c : cases) ExpectRun(c);
}

TEST_F(CliDuplicatesTest, NulOutputHasNoGroupLines) {
  using namespace std::string_literals;
  NvkResult r = Nvk({"double", "-0"});
  // Without the blank separator lines the two groups run together; the s suffix keeps the embedded
  // NUL bytes, where a plain literal would end at the first one.
  EXPECT_EQ(r.Out, Expand("$C/one.txt\0$D/one.txt\0$C/two.txt\0$D/sub/two.txt\0"s));
}

TEST_F(CliDuplicatesTest, SavedDuplicateListsLoadWithTheirGroupsAndSummary) {
  for (const char* command : {"same", "double"}) {
    SCOPED_TRACE(command);
    NvkResult found = Nvk({command, "--save", "$E/list.nvk"});
    EXPECT_EQ(found.Status, 0);
    NvkResult loaded = Nvk({"load", "$E/list.nvk"});
    EXPECT_EQ(loaded.Status, 0);
    EXPECT_EQ(loaded.Out, found.Out);
    NvkResult report = Nvk({command, "--report"});
    NvkResult loadedReport = Nvk({"load", "$E/list.nvk", "--report"});
    // The summary line carries the duplicate count kept in the list file.
    const std::string tail = report.Out.substr(report.Out.rfind("\r\n\r\n"));
    EXPECT_EQ(loadedReport.Out.substr(loadedReport.Out.rfind("\r\n\r\n")), tail);
    EXPECT_NE(tail.find("Duplicate files: "), std::string::npos) << tail;
  }
}

}  // namespace
}  // namespace nvk::test
