/*
 * Checks QuickSum over a table of paths: it adds the first 5120 bytes as unsigned values, and
 * gives zero for an empty, missing or non-regular file, including a FIFO and a folder.
 */
#include "searches/quick_sum.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/temp_tree.h"

namespace nvk {
namespace {

TEST(QuickSumTest, SumsTheFirst5120BytesOfRegularFilesOnly) {
  test::TempTree tree;
  mkfifo(tree.path("fifo").c_str(), 0600);  // must not block the run
  struct Case {
    const char* Name;
    std::string Content;  // no file when "-"
    std::uint32_t Sum;
  };
  // The long case shows the cap: 6000 bytes of value 2 give 5120 * 2 = 10240, not 12000.
  const std::vector<Case> cases = {
      {"abc", "abc", 97 + 98 + 99},
      {"high", "\xff\x80", 255 + 128},
      {"long", std::string(6000, '\x02'), 5120 * 2},
      {"empty", "", 0},
      {"missing", "-", 0},
      {"fifo", "-", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    if (c.Content != "-") tree.file(c.Name, c.Content);
    EXPECT_EQ(QuickSum(tree.path(c.Name)), c.Sum);
  }
  EXPECT_EQ(QuickSum(tree.root()), 0u);  // a folder
}

}  // namespace
}  // namespace nvk
