/*
 * Checks how drive letters map to folders, from a spec in text or the environment and from a mount
 * table. ParseDriveSpec turns letter=root[:kind] items into a 26-entry table and lists bad items,
 * and DriveOf reads the map in force until RefreshDriveMap reloads it. ParseMountInfo and
 * ClassifyMount read mount lines and give each a drive kind. AssignDriveLetters keeps letters from
 * a saved map and hands out new ones.
 */
#include "platform/drive_map.h"

#include <gtest/gtest.h>

#include "platform/mount_table.h"
#include "support/temp_tree.h"

namespace nvk {
namespace {

TEST(DriveSpec, ParsesKindsAndRoots) {
  std::vector<std::string> problems;
  // Lower-case letters, a space after a semicolon, a trailing slash on the root and a missing
  // kind, taken as fixed, are all accepted; the root "/" stays as it is.
  DriveMapTable t = ParseDriveSpec(
      "C=/srv/data/;d=/mnt/usb:removable; E=/mnt/nas:remote;F=/cd:cdrom;G=/r:ramdisk;H=/:fixed",
      problems);
  EXPECT_TRUE(problems.empty());
  const std::tuple<char, TDriveKind, const char*> expected[] = {
      {'C', dkFixed, "/srv/data"}, {'D', dkRemovable, "/mnt/usb"}, {'E', dkRemote, "/mnt/nas"},
      {'F', dkCDROM, "/cd"},       {'G', dkRAMDisk, "/r"},         {'H', dkFixed, "/"},
  };
  for (auto [letter, kind, root] : expected) {
    const DriveMapping& d = t[static_cast<std::size_t>(letter - 'A')];
    EXPECT_EQ(d.Letter, letter);
    EXPECT_EQ(d.Kind, kind) << letter;
    EXPECT_EQ(d.Root, root) << letter;
  }
  // Every entry carries its letter, used or not; an unused one has kind dkNone.
  EXPECT_EQ(t[0].Kind, dkNone);
  EXPECT_EQ(t[25].Letter, 'Z');
}

TEST(DriveSpec, MalformedItemsAreSkippedAndListed) {
  std::vector<std::string> problems;
  DriveMapTable t =
      ParseDriveSpec("C=/ok;;junk;CD=/x;1=/x;D=relative;E=/x:floppy;C=/twice;F=;G=/fine", problems);
  EXPECT_EQ(problems.size(), 7u);
  // The second C= is refused and the first root stays; relative D, E with an unknown kind and F
  // with an empty root stay unmapped.
  EXPECT_EQ(t[2].Root, "/ok");
  EXPECT_EQ(t[3].Kind, dkNone);
  EXPECT_EQ(t[4].Kind, dkNone);
  EXPECT_EQ(t[5].Kind, dkNone);
  EXPECT_EQ(t[6].Root, "/fine");
}

TEST(DriveSpec, EnvironmentDecidesTheMap) {
  test::TempTree tree;
  test::DriveEnv env("C=" + tree.root() + ";Q=" + tree.path("x") + ":removable;bad");
  // Letters are looked up case-blind, '#' gives dkNone, and only the item "bad" is listed as a
  // problem.
  EXPECT_EQ(DriveOf('c').Root, tree.root());
  EXPECT_EQ(DriveOf('Q').Kind, dkRemovable);
  EXPECT_EQ(DriveOf('D').Kind, dkNone);
  EXPECT_EQ(DriveOf('#').Kind, dkNone);
  EXPECT_EQ(DriveMapProblems().size(), 1u);
}

TEST(DriveSpec, RefreshingTheMapTakesDrivesThatCameSinceTheLastLook) {
  test::TempTree tree;
  test::DriveEnv env("C=" + tree.root());
  EXPECT_EQ(DriveOf('E').Kind, dkNone);
  setenv("NVK_DRIVES", ("C=" + tree.root() + ";E=" + tree.path("stick") + ":removable").c_str(), 1);
  EXPECT_EQ(DriveOf('E').Kind, dkNone) << "the map in force stays until it is refreshed";
  EXPECT_TRUE(RefreshDriveMap(250));
  EXPECT_EQ(DriveOf('E').Kind, dkRemovable);
}

constexpr const char* SampleMountInfo =
    "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
    "23 22 0:5 / /proc rw - proc proc rw\n"
    "24 22 0:6 / /sys rw - sysfs sysfs rw\n"
    "25 22 0:7 / /dev/shm rw - tmpfs tmpfs rw\n"
    "26 22 0:8 / /run rw - tmpfs tmpfs rw\n"
    "27 22 0:9 / /tmp rw - tmpfs tmpfs rw\n"
    "28 22 8:17 / /media/usb\\040stick rw - vfat /dev/sdb1 rw\n"
    "29 22 0:40 / /mnt/nas rw - nfs4 server:/export rw\n"
    "30 22 11:0 / /mnt/cd ro - iso9660 /dev/sr0 ro\n"
    "31 22 8:2 / /home rw - ext4 /dev/sda2 rw\n"
    "32 22 7:0 / /snap/core/1 ro - squashfs /dev/loop0 ro\n"
    "33 22 0:41 / /sys/fs/cgroup rw - cgroup2 cgroup2 rw\n"
    "malformed line\n";

TEST(MountTable, ParsesAndClassifies) {
  std::vector<MountPoint> mounts = ParseMountInfo(SampleMountInfo);
  // The malformed last line is dropped, leaving 12; \040 in a path is decoded to a space and 8:17
  // is split into major and minor.
  ASSERT_EQ(mounts.size(), 12u);
  EXPECT_EQ(mounts[6].Dir, "/media/usb stick");
  EXPECT_EQ(mounts[6].Major, 8u);
  EXPECT_EQ(mounts[6].Minor, 17u);
  // Kind follows folder as well as file system: tmpfs on /tmp is a RAM disk while tmpfs on
  // /dev/shm and /run gets none, as do proc, sysfs, squashfs and cgroup2.
  const TDriveKind kinds[] = {dkFixed,     dkNone,   dkNone,  dkNone,  dkNone, dkRAMDisk,
                              dkRemovable, dkRemote, dkCDROM, dkFixed, dkNone, dkNone};
  for (std::size_t i = 0; i < mounts.size(); ++i)
    EXPECT_EQ(ClassifyMount(mounts[i], false), kinds[i]) << mounts[i].Dir;
  // A removable block device is removable wherever it is mounted.
  EXPECT_EQ(ClassifyMount(mounts[9], true), dkRemovable);
}

TEST(MountTable, LettersStayStableAcrossRuns) {
  std::vector<MountPoint> mounts = ParseMountInfo(SampleMountInfo);
  std::vector<TDriveKind> kinds;
  for (const MountPoint& m : mounts) kinds.push_back(ClassifyMount(m, false));

  std::string saved = "E=/home:fixed\nF=/media/gone:removable\n";
  DriveMapTable t = AssignDriveLetters(mounts, kinds, saved);
  // The root mount takes C; /home and the absent /media/gone keep E and F from the saved map.
  EXPECT_EQ(t[2].Root, "/");
  EXPECT_EQ(t[4].Root, "/home");
  // An unplugged stick keeps its letter and kind.
  EXPECT_EQ(t[5].Root, "/media/gone");
  EXPECT_EQ(t[5].Kind, dkRemovable);
  // New mounts take the first free letters from D.
  EXPECT_EQ(t[3].Root, "/tmp");
  EXPECT_EQ(t[6].Root, "/media/usb stick");
  EXPECT_EQ(t[7].Root, "/mnt/nas");
  EXPECT_EQ(t[8].Root, "/mnt/cd");

  // The map written back gives the same letters on the next run.
  std::string again = saved;
  DriveMapTable t2 = AssignDriveLetters(mounts, kinds, again);
  // The saved text comes back holding the letters just given out, so a second call with it leaves
  // the text unchanged and gives every letter the same root.
  EXPECT_EQ(again, saved);
  for (std::size_t i = 0; i < 26; ++i) EXPECT_EQ(t2[i].Root, t[i].Root);
}

}  // namespace
}  // namespace nvk
