/*
 * Tests FilesEqual, which compares two files chunk by chunk through buffers supplied by the
 * caller. It reads only as many bytes as the first file holds, and returns false for anything that
 * is not a readable regular file.
 */
#include "services/files_equal.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/temp_tree.h"

namespace nvk {
namespace {

TEST(FilesEqual, ComparesOverTheFirstFilesLength) {
  test::TempTree tree;
  std::string big(10000, 'x');
  std::string bigOther = big;
  bigOther[9999] = 'y';
  const std::tuple<const char*, std::string, std::string, bool> cases[] = {
      {"same", "hello world", "hello world", true},
      {"differs", "hello world", "hello World", false},
      {"both empty", "", "", true},
      {"second longer", "abc", "abcdef", true},
      {"second shorter", "abcdef", "abc", false},
      {"many chunks equal", big, big, true},
      {"last chunk differs", big, bigOther, false},
  };
  // Seven-byte chunks split 10000 bytes into 1428 full reads plus a final 4 bytes, and the
  // differing byte lies in that last part.
  char buf1[7], buf2[7];  // an odd size, so the last chunk is a partial one
  for (const auto& [what, a, b, equal] : cases) {
    std::string p1 = tree.file("a", a), p2 = tree.file("b", b);
    EXPECT_EQ(FilesEqual(p1, p2, buf1, sizeof buf1, buf2), equal) << what;
  }
}

TEST(FilesEqual, OnlyRegularFilesAreRead) {
  test::TempTree tree;
  std::string file = tree.file("f", "data");
  ASSERT_EQ(mkfifo(tree.path("pipe").c_str(), 0644), 0);
  tree.folder("dir");
  char b1[16], b2[16];
  // A FIFO, a folder or a missing file on either side gives false, and opening the FIFO must not
  // wait for a writer.
  const std::pair<std::string, std::string> cases[] = {
      {file, tree.path("pipe")},  // must not block
      {tree.path("pipe"), file},    {file, tree.path("dir")},
      {file, tree.path("missing")}, {tree.path("missing"), file},
  };
  for (const auto& [a, b] : cases) EXPECT_FALSE(FilesEqual(a, b, b1, sizeof b1, b2)) << a << b;
}

// Root is skipped because it can read the file even with mode 0.
TEST(FilesEqual, UnreadableFile) {
  if (geteuid() == 0) GTEST_SKIP() << "root can read every file";
  test::TempTree tree;
  std::string a = tree.file("a", "same"), b = tree.file("b", "same");
  chmod(b.c_str(), 0);
  char b1[16], b2[16];
  EXPECT_FALSE(FilesEqual(a, b, b1, sizeof b1, b2));
}

}  // namespace
}  // namespace nvk
