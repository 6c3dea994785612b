/*
 * Tests the drive table that is built from the environment DriveEnv sets: the kind of each letter,
 * whether it exists, its readiness level, disk space, volume labels, and that a new environment
 * replaces the old table. DriveText creates only the c, ram, nas and cd folders, so removable D
 * and CD-ROM H map to missing roots and act as drives with no medium.
 */
#include "services/drive_table.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/temp_tree.h"

namespace nvk {
namespace {

class DriveTableTest : public ::testing::Test {
 protected:
  test::TempTree tree;
  std::string DriveText() {
    tree.folder("c");
    tree.folder("ram");
    tree.folder("nas");
    tree.folder("cd");
    return "C=" + tree.path("c") + ";D=" + tree.path("stick") + ":removable;E=" + tree.path("nas") +
           ":remote;F=" + tree.path("ram") + ":ramdisk;G=" + tree.path("cd") +
           ":cdrom;H=" + tree.path("nocd") + ":cdrom";
  }
};

TEST_F(DriveTableTest, KindsAndReadiness) {
  test::DriveEnv env(DriveText());
  // Readiness is 2 for a drive whose root exists and 0 for a missing medium or an unknown letter.
  const std::tuple<char, TDriveKind, int> cases[] = {
      {'C', dkFixed, 2}, {'D', dkRemovable, 0}, {'E', dkRemote, 2}, {'F', dkRAMDisk, 2},
      {'G', dkCDROM, 2}, {'H', dkCDROM, 0},     {'A', dkNone, 0},   {'Z', dkNone, 0},
  };
  for (auto [letter, kind, ready] : cases) {
    EXPECT_EQ(DriveKindOf(letter), kind) << letter;
    EXPECT_EQ(DriveExists(letter), kind != dkNone) << letter;
    EXPECT_EQ(DriveReady(letter), ready) << letter;
  }
  // Lowercase letters resolve like uppercase ones, and a character that is not a letter gives
  // dkNone.
  EXPECT_EQ(DriveKindOf('c'), dkFixed);
  EXPECT_EQ(DriveKindOf('?'), dkNone);
  // The table holds 26 entries, A through Z in order.
  for (std::size_t i = 0; i < 26; ++i) EXPECT_EQ(DriveTable[i].Letter, 'A' + static_cast<int>(i));
}

TEST_F(DriveTableTest, DiskSpace) {
  test::DriveEnv env(DriveText());
  std::int64_t total = -1, freeBytes = -1;
  EXPECT_TRUE(GetDiskSpace('C', total, freeBytes));
  EXPECT_GT(total, 0);
  EXPECT_GE(total, freeBytes);
  // A removable or CD drive without medium has no space to report.
  for (char letter : {'D', 'H'}) {
    // Outputs are preset to -1, so the zeros prove that the call clears them even when it fails.
    total = freeBytes = -1;
    EXPECT_FALSE(GetDiskSpace(letter, total, freeBytes)) << letter;
    EXPECT_EQ(total, 0);
    EXPECT_EQ(freeBytes, 0);
  }
  // A fixed or network drive never fails, even when its root is gone.
  test::DriveEnv gone("C=" + tree.path("gone") + ";E=" + tree.path("gone2") + ":remote");
  for (char letter : {'C', 'E'}) {
    total = freeBytes = -1;
    EXPECT_TRUE(GetDiskSpace(letter, total, freeBytes)) << letter;
    EXPECT_EQ(total, 0);
    EXPECT_EQ(freeBytes, 0);
  }
}

// A root that exists but cannot be read gives the middle readiness level, 1.
TEST_F(DriveTableTest, UnreadableRootIsNotReady) {
  if (geteuid() == 0) GTEST_SKIP() << "root can read every folder";
  tree.folder("closed");
  chmod(tree.path("closed").c_str(), 0);
  test::DriveEnv env("C=" + tree.path("closed"));
  EXPECT_EQ(DriveReady('C'), 1);
}

TEST_F(DriveTableTest, LabelOfAPlainFolderIsEmpty) {
  test::DriveEnv env(DriveText());
  EXPECT_EQ(GetVolumeLabel('C'), "");
  EXPECT_EQ(GetVolumeLabel('Q'), "");
}

// After the inner environment is gone, K no longer exists and L does, so the table is rebuilt from
// whichever environment is current.
TEST_F(DriveTableTest, ResetFollowsTheEnvironment) {
  {
    test::DriveEnv env("K=" + tree.root());
    EXPECT_TRUE(DriveExists('K'));
  }
  test::DriveEnv other("L=" + tree.root());
  EXPECT_FALSE(DriveExists('K'));
  EXPECT_TRUE(DriveExists('L'));
}

}  // namespace
}  // namespace nvk
