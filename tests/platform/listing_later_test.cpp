/*
 * Tests the deferred listing modes. With FileData::Later, ListFolder marks regular files DataLater
 * until FetchFileData fills them; FolderData::Later does the same for real folders. Once filled,
 * the entries must equal what an immediate listing gives. The file also covers ListSubFolder
 * opening a child from its parent listing, FetchOpenFileData on an open descriptor, and
 * FolderChain reopening folders by path. Each of these refuses an entry that vanished, or that
 * turned into a link or a folder, after it was listed.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/file_info.h"
#include "platform/listing.h"
#include "support/temp_tree.h"

namespace nvk {
namespace {

// Compares every field a deferred fetch fills in; the dates use EXPECT_DOUBLE_EQ because they are
// fractional day counts.
void ExpectSame(const DirEntry& a, const DirEntry& b) {
  EXPECT_EQ(a.Name, b.Name);
  EXPECT_EQ(a.Size, b.Size) << a.Name;
  EXPECT_EQ(a.Attr, b.Attr) << a.Name;
  EXPECT_DOUBLE_EQ(a.Date, b.Date) << a.Name;
  EXPECT_EQ(a.Enterable, b.Enterable) << a.Name;
}

// Regular files, hidden and read-only ones, a folder, a fifo and every kind of link.
void Fill(test::TempTree& tree) {
  // Fill returns void, so a failed ASSERT below ends only Fill, and the calling test carries on
  // with a partial tree.
  tree.file("plain.txt", "12345");
  tree.file(".hidden", "x");
  tree.file("locked", "abc");
  // Mode 0444 removes owner write, so locked lists as read-only; .locked below is both hidden and
  // read-only.
  chmod(tree.path("locked").c_str(), 0444);
  tree.file(".locked", "ab");
  chmod(tree.path(".locked").c_str(), 0400);
  tree.touch("plain.txt", 86400);
  tree.folder("sub");
  ASSERT_EQ(mkfifo(tree.path("pipe").c_str(), 0644), 0);
  ASSERT_EQ(symlink("plain.txt", tree.path("to_file").c_str()), 0);
  ASSERT_EQ(symlink("sub", tree.path("to_dir").c_str()), 0);
  ASSERT_EQ(symlink("nowhere", tree.path("dangling").c_str()), 0);
}

TEST(ListingLater, FetchedDataEqualsTheDataListedAtOnce) {
  test::TempTree tree;
  Fill(tree);
  const FolderListing now = ListFolder(tree.root());
  // The same folder is listed again with file data deferred. Entries are compared by index because
  // both listings sort the same names the same way.
  FolderListing later = ListFolder(tree.root(), FileData::Later);
  ASSERT_EQ(later.Status, ListStatus::Ok);
  EXPECT_EQ(later.Device, now.Device);
  ASSERT_EQ(later.Entries.size(), now.Entries.size());
  int fetched = 0;
  for (std::size_t i = 0; i < now.Entries.size(); ++i) {
    DirEntry& e = later.Entries[i];
    EXPECT_FALSE(now.Entries[i].DataLater);
    if (e.DataLater) {
      // Only what the name tells is known: a file, maybe hidden.
      EXPECT_EQ(e.Size, 0) << e.Name;
      // Read-only is not known yet, so faHidden is the only bit that may sit beside faArchive.
      EXPECT_EQ(e.Attr & ~faHidden, faArchive) << e.Name;
      ASSERT_TRUE(FetchFileData(tree.path(e.Name), e)) << e.Name;
      EXPECT_FALSE(e.DataLater);
      // Four entries are deferred: plain.txt, .hidden, locked and .locked, the regular files that
      // are not links.
      ++fetched;
    }
    ExpectSame(e, now.Entries[i]);
  }
  // Links, the folder and the fifo are looked up at once.
  EXPECT_EQ(fetched, 4);
}

TEST(ListingLater, SubFolderListingLeavesFileDataToo) {
  test::TempTree tree;
  tree.file("sub/f", "abc");
  const FolderListing parent = ListFolder(tree.root(), FileData::Later);
  ASSERT_EQ(parent.Entries.size(), 1u);
  EXPECT_TRUE(parent.Entries[0].Enterable);
  // FileData::Later is passed again here, so the child's file entries also stay unfetched until
  // asked for.
  FolderListing sub = ListSubFolder(parent, "sub", FileData::Later);
  ASSERT_EQ(sub.Entries.size(), 1u);
  EXPECT_TRUE(sub.Entries[0].DataLater);
  ASSERT_TRUE(FetchFileData(tree.path("sub/f"), sub.Entries[0]));
  EXPECT_EQ(sub.Entries[0].Size, 3);
}

TEST(ListingLater, AFileGoneOrReplacedByAFolderIsNotFetched) {
  test::TempTree tree;
  tree.file("gone", "abc");
  tree.file("now_folder", "abc");
  tree.file("now_link", "abc");
  tree.file("target", "0123456789");
  // Sorted by upper-cased name, the entries come as gone, now_folder, now_link, target, and the
  // indexes below rely on that order.
  FolderListing l = ListFolder(tree.root(), FileData::Later);
  ASSERT_EQ(l.Entries.size(), 4u);
  ASSERT_EQ(unlink(tree.path("gone").c_str()), 0);
  ASSERT_EQ(unlink(tree.path("now_folder").c_str()), 0);
  tree.folder("now_folder");
  ASSERT_EQ(unlink(tree.path("now_link").c_str()), 0);
  ASSERT_EQ(symlink("target", tree.path("now_link").c_str()), 0);

  // A copy, so the test can see that a failed fetch leaves DataLater and the other fields as
  // listed.
  DirEntry gone = l.Entries[0];
  ASSERT_EQ(gone.Name, "gone");
  EXPECT_FALSE(FetchFileData(tree.path("gone"), gone));
  EXPECT_TRUE(gone.DataLater);  // unchanged
  DirEntry folder = l.Entries[1];
  // A name that is now a folder is refused, since only file data is fetched.
  EXPECT_FALSE(FetchFileData(tree.path("now_folder"), folder));
  // A file replaced by a link gives the link's target, as a listing now would.
  DirEntry link = l.Entries[2];
  ASSERT_TRUE(FetchFileData(tree.path("now_link"), link));
  EXPECT_EQ(link.Size, 10);
  EXPECT_EQ(link.Attr, faArchive);
}

TEST(ListingLater, FoldersListedByNameAlone) {
  test::TempTree tree;
  Fill(tree);
  tree.folder(".cache");
  const FolderListing now = ListFolder(tree.root());
  // Files are looked up at once and folders are deferred.
  const FolderListing later = ListFolder(tree.root(), FileData::Now, FolderData::Later);
  ASSERT_EQ(later.Entries.size(), now.Entries.size());
  for (std::size_t i = 0; i < now.Entries.size(); ++i) {
    const DirEntry& e = later.Entries[i];
    if (!e.DataLater) {
      ExpectSame(e, now.Entries[i]);
      continue;
    }
    // Real folders only; a link to a folder is looked up (and never entered).
    EXPECT_TRUE(e.Name == "sub" || e.Name == ".cache") << e.Name;
    EXPECT_EQ(e.Attr, now.Entries[i].Attr) << e.Name;
    EXPECT_TRUE(e.Enterable);
    // No lookup was done, so the date stays 0, while Attr already matches the full listing.
    EXPECT_EQ(e.Date, 0);
  }
}

TEST(ListingLater, SubFolderOpenedBesideItsParent) {
  test::TempTree tree;
  tree.file("a/f", "abc");
  tree.file("b/f", "abcd");
  tree.file("elsewhere/f", "x");
  // The parent's folders are deferred, so ListSubFolder must open a child from a listing that
  // never looked it up.
  const FolderListing parent = ListFolder(tree.root(), FileData::Now, FolderData::Later);
  ASSERT_EQ(parent.Entries.size(), 3u);
  const FolderListing a = ListSubFolder(parent, "a");
  ASSERT_EQ(a.Status, ListStatus::Ok);
  // The child is listed on the parent's device.
  EXPECT_EQ(a.Device, parent.Device);
  ASSERT_EQ(a.Entries.size(), 1u);
  EXPECT_EQ(a.Entries[0].Size, 3);
  // A folder gone, or replaced by a link, since the listing is not entered.
  ASSERT_EQ(rename(tree.path("b").c_str(), tree.path("b2").c_str()), 0);
  // Once renamed away, b is Missing.
  EXPECT_EQ(ListSubFolder(parent, "b").Status, ListStatus::Missing);
  ASSERT_EQ(symlink("elsewhere", tree.path("b").c_str()), 0);
  EXPECT_EQ(ListSubFolder(parent, "b").Status, ListStatus::Missing);
  // A name that climbs out with .. is refused as Missing as well.
  EXPECT_EQ(ListSubFolder(parent, "../" + tree.root()).Status, ListStatus::Missing);
}

TEST(ListingLater, OpenFileGivesTheDataAListingGives) {
  test::TempTree tree;
  Fill(tree);
  const FolderListing now = ListFolder(tree.root());
  for (const DirEntry& listed : now.Entries) {
    SCOPED_TRACE(listed.Name);
    // O_NONBLOCK keeps the open of the fifo from waiting for a writer.
    const int fd = open(tree.path(listed.Name).c_str(), O_RDONLY | O_NONBLOCK);
    if (listed.Name == "dangling") {
      EXPECT_EQ(fd, -1);
      continue;
    }
    ASSERT_GE(fd, 0);
    DirEntry e;
    e.Name = listed.Name;
    // Regular files are the entries the listing marks with faArchive; to_file counts too, because
    // it is listed with its target's data.
    const bool regular = listed.Attr & faArchive;
    // For the folder, the fifo and the link to a folder, FetchOpenFileData must refuse.
    EXPECT_EQ(FetchOpenFileData(fd, e), regular);
    if (regular) ExpectSame(e, listed);
    close(fd);
  }
}

TEST(ListingLater, FolderChainOpensEachFolderAskedFor) {
  test::TempTree tree;
  for (const char* f : {"a/f", "a/b/f", "a/b/c/f", "a/bb/f", "x/f"}) tree.file(f, f);
  // FolderChain keeps state between calls, so the order of folders below moves down, sideways, up
  // and to another branch.
  FolderChain chain;
  // Down, sideways to a name that starts alike, up, to another tree, and back.
  for (const char* folder : {"a", "a/b/c", "a/bb", "a/b", "a", "x", "a/b/c"}) {
    SCOPED_TRACE(folder);
    const int fd = chain.Open(tree.path(folder));
    ASSERT_GE(fd, 0);
    DirEntry e;
    e.Name = "f";
    ASSERT_TRUE(FetchFileData(fd, e));
    // Each file holds its own relative path, so a/b/c/f is 7 bytes: 5 for the folder plus 2 for
    // /f.
    EXPECT_EQ(e.Size, static_cast<std::int64_t>(std::string(folder).size() + 2));
  }
  EXPECT_GE(chain.Open(tree.root() + "/"), 0);
  // A folder that does not exist gives -1.
  EXPECT_EQ(chain.Open(tree.path("a/gone")), -1);
  // A folder replaced by a link is not stepped into.
  ASSERT_EQ(rename(tree.path("a/bb").c_str(), tree.path("bb").c_str()), 0);
  ASSERT_EQ(symlink("../bb", tree.path("a/bb").c_str()), 0);
  // Moves the chain off a/bb, so the next call must reach it again, this time through the link.
  EXPECT_GE(chain.Open(tree.path("a/b")), 0);
  EXPECT_EQ(chain.Open(tree.path("a/bb")), -1);
  EXPECT_GE(chain.Open(tree.path("a/b/c")), 0);
}

}  // namespace
}  // namespace nvk
