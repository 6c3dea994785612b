/*
 * Tests ListFolder's immediate listing. It covers the order of names and the attributes, sizes,
 * dates and Enterable flag that each kind of entry gets. It also covers how symbolic links are
 * reported, which names are skipped and counted, the Status for missing and unreadable folders,
 * and StatPath on single paths. Names and Find are helpers that flatten or search a listing.
 */
#include "platform/listing.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/date_time.h"
#include "platform/file_info.h"
#include "support/temp_tree.h"

namespace nvk {
namespace {

std::vector<std::string> Names(const FolderListing& l) {
  std::vector<std::string> names;
  for (const DirEntry& e : l.Entries) names.push_back(e.Name);
  return names;
}

// Returns the first entry with that name, or nullptr; the attribute test asserts a non-null result
// before using it.
const DirEntry* Find(const FolderListing& l, const std::string& name) {
  for (const DirEntry& e : l.Entries)
    if (e.Name == name) return &e;
  return nullptr;
}

TEST(Listing, OrderByUpperCaseThenBytes) {
  test::TempTree tree;
  for (const char* n : {"b", "B", "a.txt", "A.TXT", "_x", "Z", "z1", "\xC3\xA9"}) tree.file(n, "");
  // Names that are equal once upper-cased fall back to their raw bytes, so A.TXT (0x41) comes
  // before a.txt (0x61).
  FolderListing l = ListFolder(tree.root());
  ASSERT_EQ(l.Status, ListStatus::Ok);
  // '_' (0x5F) sorts after 'Z' (0x5A) once names are upper-cased; UTF-8 bytes come last.
  EXPECT_EQ(Names(l),
            (std::vector<std::string>{"A.TXT", "a.txt", "B", "b", "Z", "z1", "_x", "\xC3\xA9"}));
}

TEST(Listing, AttributesSizesAndDates) {
  test::TempTree tree;
  tree.file("plain.txt", "12345");
  tree.file(".hidden", "x");
  tree.file("locked", "abc");
  chmod(tree.path("locked").c_str(), 0444);
  tree.folder("sub");
  tree.file("sub/inner", "");
  ASSERT_EQ(mkfifo(tree.path("pipe").c_str(), 0644), 0);
  tree.touch("plain.txt", 86400);

  FolderListing l = ListFolder(tree.root());
  ASSERT_EQ(l.Status, ListStatus::Ok);
  // A folder gets faDirectory without faArchive and is the only enterable entry; a fifo gets
  // faSysFile and size 0.
  const std::tuple<const char*, std::uint16_t, std::int64_t, bool> expected[] = {
      {"plain.txt", faArchive, 5, false},
      {".hidden", faArchive | faHidden, 1, false},
      {"locked", faArchive | faReadOnly, 3, false},
      {"sub", faDirectory, 0, true},
      {"pipe", faSysFile, 0, false},
  };
  // Five entries, because sub/inner is not listed: only the folder itself is read.
  ASSERT_EQ(l.Entries.size(), 5u);
  for (auto [name, attr, size, enterable] : expected) {
    const DirEntry* e = Find(l, name);
    ASSERT_NE(e, nullptr) << name;
    EXPECT_EQ(e->Attr, attr) << name;
    EXPECT_EQ(e->Size, size) << name;
    EXPECT_EQ(e->Enterable, enterable) << name;
  }
  // plain.txt was touched to 86400 seconds, one day after 1970-01-01, which is day 25570 in the
  // listing's date count.
  EXPECT_DOUBLE_EQ(Find(l, "plain.txt")->Date, 25570.0);
}

TEST(Listing, SymbolicLinks) {
  test::TempTree tree;
  tree.file("target.txt", "0123456789");
  tree.folder("dir");
  ASSERT_EQ(symlink("target.txt", tree.path("to_file").c_str()), 0);
  ASSERT_EQ(symlink("dir", tree.path("to_dir").c_str()), 0);
  ASSERT_EQ(symlink("nowhere", tree.path("dangling").c_str()), 0);
  ASSERT_EQ(symlink("loop_b", tree.path("loop_a").c_str()), 0);
  ASSERT_EQ(symlink("loop_a", tree.path("loop_b").c_str()), 0);

  FolderListing l = ListFolder(tree.root());
  ASSERT_EQ(l.Status, ListStatus::Ok);
  // Five links plus target.txt and dir make seven; links that loop or dangle are still listed.
  ASSERT_EQ(l.Entries.size(), 7u);
  // A link reports its target's data.
  EXPECT_EQ(Find(l, "to_file")->Size, 10);
  EXPECT_EQ(Find(l, "to_file")->Attr, faArchive);
  // A link to a folder is reported as a folder but never entered.
  EXPECT_EQ(Find(l, "to_dir")->Attr, faDirectory);
  EXPECT_FALSE(Find(l, "to_dir")->Enterable);
  EXPECT_TRUE(Find(l, "dir")->Enterable);
  // Links that cannot be followed describe themselves.
  for (const char* n : {"dangling", "loop_a", "loop_b"}) {
    // faSysFile is what an unfollowable link gets.
    EXPECT_EQ(Find(l, n)->Attr, faSysFile) << n;
    EXPECT_FALSE(Find(l, n)->Enterable) << n;
  }
  EXPECT_EQ(Find(l, "dangling")->Size, 7);  // the link's own size: its target text
}

TEST(Listing, NamesThatCannotBeStoredAreCounted) {
  test::TempTree tree;
  tree.file("ok", "");
  tree.file("back\\slash", "");
  // 201 bytes is one too many, while the 200-byte name below is kept.
  tree.file(std::string(201, 'n'), "");
  tree.file(std::string(200, 'm'), "");
  FolderListing l = ListFolder(tree.root());
  // The backslash name and the 201-byte name are counted as skipped instead of listed.
  EXPECT_EQ(l.Skipped, 2);
  EXPECT_EQ(Names(l), (std::vector<std::string>{std::string(200, 'm'), "ok"}));
}

TEST(Listing, MissingAndUnreadable) {
  test::TempTree tree;
  tree.file("file", "");
  EXPECT_EQ(ListFolder(tree.path("absent")).Status, ListStatus::Missing);
  // A path that names a file is Missing, just like one that names nothing.
  EXPECT_EQ(ListFolder(tree.path("file")).Status, ListStatus::Missing);
  EXPECT_EQ(ListFolder(tree.root()).Status, ListStatus::Ok);
  // Root ignores mode bits, so the unreadable case cannot be produced when running as root.
  if (geteuid() == 0) GTEST_SKIP() << "root can read every folder";
  tree.folder("closed");
  chmod(tree.path("closed").c_str(), 0);
  EXPECT_EQ(ListFolder(tree.path("closed")).Status, ListStatus::NotReadable);
}

TEST(Listing, StatPathFollowsLinks) {
  test::TempTree tree;
  tree.file("f", "abc");
  ASSERT_EQ(symlink("f", tree.path("l").c_str()), 0);
  DirEntry e;
  ASSERT_TRUE(StatPath(tree.path("l"), e));
  // Name is the last component of the link's path, not of its target's.
  EXPECT_EQ(e.Name, "l");
  EXPECT_EQ(e.Size, 3);
  EXPECT_EQ(e.Attr, faArchive);
  // A trailing slash still gives the folder.
  ASSERT_TRUE(StatPath(tree.root() + "/", e));
  EXPECT_EQ(e.Attr, faDirectory);
  EXPECT_FALSE(StatPath(tree.path("none"), e));
}

}  // namespace
}  // namespace nvk
