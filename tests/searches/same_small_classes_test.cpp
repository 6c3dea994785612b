/*
 * Tests three helpers for small files. ReadExpectedAt reports true only when a regular file of
 * exactly the expected size was read in full. DigestOf holds a quick sum of the first 5120 bytes
 * and a hash of all of them. SmallContentClasses sorts digests into content classes, rereading
 * only files whose hashes agree and comparing their bytes, and a progress callback can stop it.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>

#include "searches/content_groups_small.h"
#include "support/temp_tree.h"

namespace nvk {
namespace {

TEST(SmallFileReadTest, WholeOnlyForARegularFileOfTheExpectedSize) {
  test::TempTree tree;
  tree.folder("dir");
  mkfifo(tree.path("fifo").c_str(), 0600);  // must block neither the open nor the read
  struct Case {
    const char* Name;
    std::string Content;  // no file when "-"
    std::size_t Expected;
    bool Whole;
  };
  const std::vector<Case> cases = {
      {"exact", "abcdef", 6, true},
      {"one", "x", 1, true},
      {"shorter", "abcde", 6, false},
      {"one more", "abcdefg", 6, false},
      {"longer", "abcdefghij", 6, false},
      {"missing", "-", 6, false},
      {"fifo", "-", 6, false},
      {"dir", "-", 6, false},
  };
  // Each case is read twice, by name relative to this folder descriptor and by full path with
  // AT_FDCWD, and both reads must agree with Whole.
  const int folderFd = open(tree.root().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(folderFd, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    if (c.Content != "-") tree.file(c.Name, c.Content);
    std::string buf(c.Expected + 1, '\0');
    EXPECT_EQ(ReadExpectedAt(folderFd, c.Name, buf.data(), c.Expected), c.Whole);
    if (c.Whole) {
      EXPECT_EQ(buf.substr(0, c.Expected), c.Content);
    }
    EXPECT_EQ(ReadExpectedAt(AT_FDCWD, tree.path(c.Name).c_str(), buf.data(), c.Expected), c.Whole);
  }
  close(folderFd);
}

TEST(SmallFileReadTest, DigestSumsTheFirst5120BytesAndHashesThemAll) {
  const std::string a(6000, '\x02');
  std::string b = a;
  b[5999] = '\x03';  // beyond the quick sum
  // a and b differ only at index 5999, past the 5120 summed bytes, so both quick sums are 10240
  // while the hashes differ.
  const SmallDigest da = DigestOf(a.data(), a.size(), true);
  const SmallDigest db = DigestOf(b.data(), b.size(), true);
  EXPECT_TRUE(da.Whole);
  EXPECT_EQ(da.QuickSum, 5120u * 2);
  EXPECT_EQ(db.QuickSum, da.QuickSum);
  EXPECT_NE(db.Hash, da.Hash);
  // With false the digest is marked not whole and its quick sum stays 0.
  const SmallDigest partial = DigestOf(a.data(), a.size(), false);
  EXPECT_FALSE(partial.Whole);
  EXPECT_EQ(partial.QuickSum, 0u);
}

// Files given as their second-read contents ("-": gone by then) and digests whose hashes the
// test chooses, so that different contents can share one.
struct SmallCase {
  const char* Name;
  std::vector<std::string> Contents;
  std::vector<std::uint64_t> Hashes;  // 0: not read whole the first time
  std::vector<int> Classes;           // expected, as the first index of each class
  std::vector<std::size_t> Rereads;   // the files read a second time
};

TEST(SmallContentClassesTest, ReadsAgainOnlyFilesAlikeInHashAndComparesTheirBytes) {
  // In hashes apart, files 0 and 2 hold equal bytes, but distinct hashes keep them apart without a
  // reread; in not whole, file 0 is left alone while 1 and 2 are reread and matched; a file gone
  // at the reread stays a class of its own.
  const std::vector<SmallCase> cases = {
      {"hashes apart", {"aa", "bb", "aa"}, {1, 2, 3}, {0, 1, 2}, {}},
      {"equal", {"aa", "bb", "aa"}, {1, 2, 1}, {0, 1, 0}, {0, 2}},
      {"shared hash, other bytes",
       {"aa", "ab", "aa", "ab"},
       {7, 7, 7, 7},
       {0, 1, 0, 1},
       {0, 1, 2, 3}},
      {"not whole", {"aa", "aa", "aa"}, {0, 5, 5}, {0, 1, 1}, {1, 2}},
      {"gone before the second read", {"aa", "-", "aa"}, {5, 5, 5}, {0, 1, 0}, {0, 1, 2}},
      {"one file", {"aa"}, {5}, {0}, {}},
  };
  for (const SmallCase& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<SmallDigest> digests;
    // Hash 0 stands for a file not read whole, so its digest gets Whole false.
    for (std::uint64_t h : c.Hashes) digests.push_back({h != 0, h, 0});
    std::vector<std::size_t> rereads;
    const SmallReread reread = [&](std::size_t i, char* buf) {
      rereads.push_back(i);
      if (c.Contents[i] == "-") return false;
      std::copy(c.Contents[i].begin(), c.Contents[i].end(), buf);
      return true;
    };
    // The 2 matches the length of every content, which the reread copies into buf.
    const auto classes = SmallContentClasses(digests, 2, reread, [](std::size_t) { return true; });
    ASSERT_TRUE(classes);
    // Class numbers as the first index of each class, whatever numbers were handed out.
    std::map<int, int> first;
    std::vector<int> got;
    // try_emplace keeps the first index seen for each class number, turning {5, 9, 5} into {0, 1,
    // 0}.
    for (std::size_t i = 0; i < classes->size(); ++i)
      got.push_back(first.try_emplace((*classes)[i], static_cast<int>(i)).first->second);
    EXPECT_EQ(got, c.Classes);
    EXPECT_EQ(rereads, c.Rereads);
  }
}

TEST(SmallContentClassesTest, StopsWhenProgressSaysSo) {
  const std::vector<SmallDigest> digests = {{true, 1, 0}, {true, 1, 0}};
  int calls = 0;
  const auto classes = SmallContentClasses(
      digests, 1, [](std::size_t, char*) { return true; },
      [&](std::size_t) { return ++calls < 2; });
  EXPECT_FALSE(classes);
  // Progress is asked twice, and its false on the second call ends the run without classes.
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace nvk
