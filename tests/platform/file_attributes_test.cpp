/*
 * Sets attributes and modification dates through the platform helpers and reads them back with
 * StatPath or stat. It also checks SameFile against a hard link, a symbolic link, a path with a
 * dot part, another file and a missing file.
 */
#include "platform/file_attributes.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/file_info.h"
#include "platform/listing.h"
#include "support/temp_tree.h"

namespace nvk {
namespace {

TEST(FileAttributes, ReadOnlyBitFollowsOwnerWrite) {
  test::TempTree tree;
  std::string p = tree.file("f", "x");
  DirEntry e;
  ASSERT_TRUE(SetFileAttributes(p, faReadOnly | faArchive));
  ASSERT_TRUE(StatPath(p, e));
  // StatPath must report exactly the two bits that were set, with nothing added.
  EXPECT_EQ(e.Attr, faReadOnly | faArchive);
  // Archive only gives the owner write permission back.
  ASSERT_TRUE(SetFileAttributes(p, faArchive));
  ASSERT_TRUE(StatPath(p, e));
  EXPECT_EQ(e.Attr, faArchive);
  // A path that does not exist makes SetFileAttributes return false.
  EXPECT_FALSE(SetFileAttributes(tree.path("none"), faArchive));
}

TEST(FileAttributes, SetDateAndSameFile) {
  test::TempTree tree;
  std::string a = tree.file("a", "x");
  ASSERT_TRUE(SetFileDate(a, 25570.5));  // 1970-01-02 12:00 in UTC
  struct stat st {};
  ASSERT_EQ(stat(a.c_str(), &st), 0);
  // 25570.5 days minus 25569, the day count of 1970-01-01, is 1.5 days, which is 86400 plus 43200
  // seconds.
  EXPECT_EQ(st.st_mtime, 86400 + 43200);

  std::string b = tree.file("b", "x");
  ASSERT_EQ(link(a.c_str(), tree.path("hard").c_str()), 0);
  ASSERT_EQ(symlink("a", tree.path("soft").c_str()), 0);
  EXPECT_TRUE(SameFile(a, tree.path("hard")));
  EXPECT_TRUE(SameFile(a, tree.path("soft")));
  EXPECT_TRUE(SameFile(a, tree.root() + "/./a"));
  EXPECT_FALSE(SameFile(a, b));
  // A missing path gives false, not a failure of the call.
  EXPECT_FALSE(SameFile(a, tree.path("none")));
}

}  // namespace
}  // namespace nvk
