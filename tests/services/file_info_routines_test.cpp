/*
 * Tests copying a directory entry into TFileInfo, file sizes by path and by open handle, and the
 * size-and-date text MyGetFileInfoStr builds.
 */
#include "services/file_info_routines.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/temp_tree.h"

namespace nvk {
namespace {

// Preset zip fields must be cleared; the 250-character name is cut to 200, a size above 32 bits is
// kept whole, and a negative date becomes 0.
TEST(FillFileInfo, CopiesTheEntry) {
  DirEntry e;
  e.Name = std::string(250, 'n');
  e.Size = 5000000000LL;
  e.Date = 45000.25;
  e.Attr = faArchive | faReadOnly;
  TFileInfo info;
  info.InZip = 1;
  info.ZipEntry.EntrySize = 7;
  FillFileInfo(info, e);
  EXPECT_EQ(info.Name.str(), std::string(200, 'n'));
  EXPECT_EQ(info.Size, 5000000000LL);
  EXPECT_EQ(info.Date, 45000.25);
  EXPECT_EQ(info.Attr, faArchive | faReadOnly);
  EXPECT_EQ(info.InZip, 0);
  std::int64_t zipSize = info.ZipEntry.EntrySize;
  EXPECT_EQ(zipSize, 0);
  e.Date = -3;
  FillFileInfo(info, e);
  EXPECT_EQ(info.Date, 0.0);
}

TEST(FileSizes, PathAndHandle) {
  test::TempTree tree;
  std::string p = tree.file("f", std::string(12345, 'z'));
  EXPECT_EQ(GetFileSize64(p), 12345);
  // A missing path, like an invalid handle, gives -1.
  EXPECT_EQ(GetFileSize64(tree.path("none")), -1);
  int fd = open(p.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(lseek(fd, 100, SEEK_SET), 100);
  EXPECT_EQ(FileSizeOfHandle(fd), 12345);
  EXPECT_EQ(lseek(fd, 0, SEEK_CUR), 100);  // the position is kept
  close(fd);
  EXPECT_EQ(FileSizeOfHandle(-1), -1);
}

TEST(MyGetFileInfoStr, SizeAndDateOrErrorText) {
  test::TempTree tree;
  tree.file("small", std::string(2048, 'a'));
  tree.touch("small", 1700000000);  // 2023-11-14 22:13:20 UTC
  tree.file("large", std::string(20480, 'a'));
  tree.touch("large", 86400);
  EXPECT_EQ(MyGetFileInfoStr(tree.path("small")), "2048 Bytes - 14/11/2023 22:13");
  // 20480 bytes is shown as 20 KB, right-aligned, while 2048 stays in bytes. A timestamp of 86400
  // is one day after the epoch.
  EXPECT_EQ(MyGetFileInfoStr(tree.path("large")), "  20 KB - 02/01/1970 00:00");
  // A missing file yields this fixed error text instead of a size and date.
  EXPECT_EQ(MyGetFileInfoStr(tree.path("none")), "* interner Fehler in MyGetFileInfoStr.... *");
}

}  // namespace
}  // namespace nvk
