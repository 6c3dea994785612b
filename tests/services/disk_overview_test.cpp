/*
 * Tests the drive overview: the low-space rule, the text of each column, the sort order across
 * repeated clicks, which drive kinds settings hide, and the timed query wrapper that keeps a hung
 * drive from stalling a refresh. Drive builds a TDriveInfo with only the fields these checks read.
 */
#include "services/disk_overview.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/drive_map.h"
#include "support/temp_tree.h"

namespace nvk {
namespace {

using namespace std::chrono_literals;

TDriveInfo Drive(char letter, int kind, std::int64_t capacity, std::int64_t free,
                 const char* label = "") {
  TDriveInfo d;
  d.Letter = letter;
  d.Kind = static_cast<std::uint8_t>(kind);
  d.Capacity = capacity;
  d.Free = free;
  d.Label = label;
  return d;
}

// Low means free is under a tenth of capacity, so 99 of 1000 is low and 100 is not; a zero
// capacity is never low. The case 7 and 0 is low, which shows the tenth is not cut to a whole
// number, since 7 / 10 would give 0.
TEST(DiskOverview, FreeSpaceIsLowOnlyBelowATenth) {
  struct Case {
    std::int64_t capacity, free;
    bool low;
  } cases[] = {{1000, 50, true},   {1000, 99, true}, {1000, 100, false},
               {1000, 500, false}, {0, 0, false},    {7, 0, true}};
  for (const Case& c : cases)
    EXPECT_EQ(FreeSpaceLow(Drive('C', 1, c.capacity, c.free)), c.low)
        << c.capacity << " " << c.free;
}

// Column 0 is the bare letter, while the text columns start with a space and column 2 ends with
// one; dkNone has no type name.
TEST(DiskOverview, ColumnTexts) {
  TDriveInfo d = Drive('D', dkRemote, 2048LL * 1024 * 1024, 1024 * 1024, "NAS");
  EXPECT_EQ(DriveCellText(d, 0), "D");
  EXPECT_EQ(DriveCellText(d, 1), " Network");
  EXPECT_EQ(DriveCellText(d, 4), " NAS");
  EXPECT_EQ(DriveCellText(d, 2).back(), ' ');
  EXPECT_EQ(DriveTypeName(dkRemovable), " Floppy Disk");
  EXPECT_EQ(DriveTypeName(dkRAMDisk), " RAM-Disk");
  EXPECT_EQ(DriveTypeName(dkNone), "");
}

// Each column starts descending on its first click and flips on the next: capacities 300, 200, 100
// give CED, then DEC. Switching to column 1 starts descending again.
TEST(DiskOverview, FirstClickSortsDescendingThenAscending) {
  std::vector<TDriveInfo> drives = {Drive('C', dkFixed, 300, 1), Drive('D', dkCDROM, 100, 2),
                                    Drive('E', dkRemote, 200, 3)};
  DriveSortFlags flags;
  auto letters = [&] {
    std::string s;
    for (auto& d : drives) s += d.Letter;
    return s;
  };
  flags.SortByColumn(drives, 2);
  EXPECT_EQ(letters(), "CED");
  flags.SortByColumn(drives, 2);
  EXPECT_EQ(letters(), "DEC");
  flags.SortByColumn(drives, 1);  // type names descending: Network, Disk, CD-ROM
  EXPECT_EQ(letters(), "ECD");
  flags.SortByColumn(drives, 1);
  EXPECT_EQ(letters(), "DCE");
}

// One drive of each kind, all answered by a query that always succeeds within the timeout.
TEST(DiskOverview, HiddenKindsAreLeftOutButStillReported) {
  test::TempTree tree;
  test::DriveEnv env("C=" + tree.folder("c") + ";D=" + tree.folder("d") +
                     ":removable;E=" + tree.folder("e") + ":cdrom;F=" + tree.folder("f") +
                     ":remote;G=" + tree.folder("g") + ":ramdisk");
  TimedDriveQueries queries([](const DriveMapping&) { return DriveSpace{100, 50, "L"}; }, 1000ms);
  TDiskOverSettings settings;  // defaults: network shown, removable and CD-ROM hidden
  DriveOverview all = CollectDrives(settings, queries);
  std::string letters;
  for (auto& d : all.Drives) letters += d.Letter;
  EXPECT_EQ(letters, "CFG");
  // The Has flags report kinds that are present even when the settings hide them from the list.
  EXPECT_TRUE(all.HasRemovable && all.HasCDROM && all.HasNetwork);
  settings.ShowNetwork = 0;
  settings.ShowCDROM = 1;
  letters.clear();
  for (auto& d : CollectDrives(settings, queries).Drives) letters += d.Letter;
  // The RAM disk G is listed under both settings.
  EXPECT_EQ(letters, "CEG");
}

// A fixed drive at an existing folder reports a real size; a root that does not exist gives zero
// capacity and zero free for every kind, including fixed.
TEST(DiskOverview, QueryAsksTheRootAndLeavesDrivesWithoutMediumAlone) {
  test::TempTree tree;
  const DriveSpace fixed = QueryDrive({'C', dkFixed, tree.root()});
  EXPECT_GT(fixed.Capacity, 0);
  EXPECT_LE(fixed.Free, fixed.Capacity);
  for (TDriveKind kind : {dkRemovable, dkCDROM, dkFixed, dkNone}) {
    const DriveSpace absent = QueryDrive({'D', kind, tree.path("unplugged")});
    EXPECT_EQ(absent.Capacity, 0) << int(kind);
    EXPECT_EQ(absent.Free, 0) << int(kind);
  }
}

TEST(DiskOverview, AHungDriveShowsAsNotReadyWithoutHoldingTheRefresh) {
  test::TempTree tree;
  test::DriveEnv env("C=" + tree.folder("c") + ";N=" + tree.folder("n") + ":remote");
  // The flag is shared by pointer and captured by value, so the query thread, which can outlive
  // the 50 ms wait, never reads a dead local.
  auto release = std::make_shared<std::atomic<bool>>(false);
  TimedDriveQueries queries(
      [release](const DriveMapping& drive) {
        while (drive.Letter == 'N' && !*release) std::this_thread::sleep_for(1ms);
        return DriveSpace{1000, 400, "x"};
      },
      50ms);
  for (int round = 0; round < 2; ++round) {  // the second round does not start another query
    DriveOverview overview = CollectDrives(TDiskOverSettings{}, queries);
    ASSERT_EQ(overview.Drives.size(), 2u);
    EXPECT_EQ(overview.Drives[0].Capacity, 1000);
    // The hung drive N still appears, but with zero capacity and an empty label.
    EXPECT_EQ(overview.Drives[1].Capacity, 0);
    EXPECT_EQ(overview.Drives[1].Label.str(), "");
  }
  *release = true;
}

}  // namespace
}  // namespace nvk
