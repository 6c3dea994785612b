/*
 * Checks that OpenRegularFile opens only regular files and reports every other kind through errno.
 * It also checks that the whole-buffer helpers read and write either at an explicit offset or at
 * the descriptor's position, come up short only at end of file, and fail on a bad descriptor.
 */
#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <unistd.h>

#include <cerrno>
#include <string>

#include <gtest/gtest.h>

#include "support/temp_tree.h"

namespace nvk {
namespace {

// Only regular files open: a FIFO must neither block nor be read, a folder is no file.
TEST(FileIo, OpenRegularFileRefusesOtherKinds) {
  test::TempTree tree;
  tree.file("plain.txt", "abc");
  tree.folder("folder");
  ASSERT_EQ(::mkfifo(tree.path("fifo").c_str(), 0600), 0);
  const struct {
    const char* name;
    int error;  // 0: opens
  } cases[] = {
      {"plain.txt", 0},
      {"folder", EISDIR},
      {"fifo", EINVAL},
      {"missing", ENOENT},
  };
  for (const auto& c : cases) {
    // Cleared first, so an errno left by an earlier case cannot make the check pass.
    errno = 0;
    const UniqueFd fd = OpenRegularFile(tree.path(c.name), O_RDONLY);
    EXPECT_EQ(fd.Valid(), c.error == 0) << c.name;
    if (c.error != 0) {
      EXPECT_EQ(errno, c.error) << c.name;
    }
  }
}

TEST(FileIo, WholeReadsAndWritesAtAndFromThePosition) {
  test::TempTree tree;
  const UniqueFd fd(::open(tree.path("f").c_str(), O_RDWR | O_CREAT, 0600));
  ASSERT_TRUE(fd.Valid());
  ASSERT_TRUE(WriteAll(fd.Get(), "0123456789", 10));
  // Overwrites bytes 4 and 5, turning 0123456789 into 0123AB6789.
  ASSERT_TRUE(WriteAllAt(fd.Get(), "AB", 2, 4));
  char buf[16] = {};
  // Asking for 16 bytes from offset 2 of a 10-byte file yields the 8 bytes that exist.
  EXPECT_EQ(ReadFullAt(fd.Get(), buf, sizeof buf, 2), 8);  // short only at the end
  EXPECT_EQ(std::string(buf, 8), "23AB6789");
  // Rewinds because ReadFull reads from the current position, not from an offset.
  ASSERT_EQ(::lseek(fd.Get(), 0, SEEK_SET), 0);
  EXPECT_EQ(ReadFull(fd.Get(), buf, 3), 3);
  EXPECT_EQ(std::string(buf, 3), "012");
  EXPECT_EQ(ReadFull(-1, buf, 3), -1);
  EXPECT_FALSE(WriteAll(-1, "x", 1));
}

}  // namespace
}  // namespace nvk
