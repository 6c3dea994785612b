// nvk text, run through the built program.
#include <gtest/gtest.h>

#include "cli/nvk_runner.h"

namespace nvk::test {
namespace {

class CliTextTest : public ::testing::Test, public NvkFixture {
 protected:
  void SetUp() override {
    tree.file("c/h.txt", "hello world\nsecond line\nHello again\n");
    tree.file("c/words.txt", "helloworld\n");
    // The length 8 is given because the literal starts with a NUL byte, which would otherwise end
    // it at once.
    tree.file("d/b.bin", std::string("\x00\x01\x02hello", 8));
  }
};

// Without --case the search ignores case, so hello finds all three files. --lines prints each hit
// line indented by two blanks, --one stops at the first hit in h.txt, and --after 1 adds the
// following line, with a blank line between files.
TEST_F(CliTextTest, WholeOutputsAndStatuses) {
  const NvkCase cases[] = {
      {{"text", "hello"}, "$C/h.txt\n$C/words.txt\n$D/b.bin\n", 0, ""},
      {{"text", "--case", "Hello"}, "$C/h.txt\n", 0, ""},
      {{"text", "--words", "hello"}, "$C/h.txt\n", 0, ""},
      {{"text", "--hex", "000102"}, "$D/b.bin\n", 0, ""},
      {{"text", "--lines", "--line-numbers", "again", "$C"}, "$C/h.txt\n  3:Hello again\n", 0, ""},
      {{"text", "--lines", "--before", "1", "--one", "hello", "--name", "h.txt"},
       "$C/h.txt\n  hello world\n",
       0,
       ""},
      {{"text", "--lines", "--case", "--after", "1", "hello", "$C/"},
       "$C/h.txt\n  hello world\n  second line\n\n$C/words.txt\n  helloworld\n",
       0,
       ""},
      {{"text", "--hex", "0"}, "", 2, "nvk: error: Please enter an even number of hex codes.\n"},
      {{"text", ""}, "", 2, "nvk: error: Please enter the text to find.\n"},
  };
  for (const NvkCase& c : cases) ExpectRun(c);
}

TEST_F(CliTextTest, NothingFoundSaysSoWithStatus1) {
  NvkResult r = Nvk({"text", "nowhere to be found"});
  EXPECT_EQ(r.Status, 1);
  EXPECT_EQ(r.Out, "");
  // rfind with position 0 only checks that the message starts this way.
  EXPECT_EQ(r.Err.rfind("nvk: Text not found!", 0), 0u) << r.Err;
}

TEST_F(CliTextTest, SavedTextListLoadsWithItsLines) {
  NvkResult found = Nvk({"text", "--lines", "hello", "--save", "$E/text.nvk"});
  EXPECT_EQ(found.Status, 0);
  NvkResult loaded = Nvk({"load", "$E/text.nvk"});
  EXPECT_EQ(loaded.Status, 0);
  EXPECT_EQ(loaded.Out, found.Out);
  NvkResult report = Nvk({"load", "$E/text.nvk", "--report"});
  EXPECT_NE(report.Out.find("\r\nText to Find: hello\r\n"), std::string::npos) << report.Out;
  EXPECT_NE(report.Out.find("\r\n   hello world\r\n"), std::string::npos) << report.Out;
}

}  // namespace
}  // namespace nvk::test
