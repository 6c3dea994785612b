// The drive records of the disk overview: collecting them with a time limit per drive,
// their column texts, the low-space rule and the sort orders.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/byte_strings.h"
#include "platform/drive_map.h"

namespace nvk {

struct [[gnu::packed]] TDriveInfo {
  char Letter = 0;
  std::uint8_t Kind = 0;
  std::int64_t Capacity = 0;
  std::int64_t Free = 0;
  PStr<50> Label;
};
static_assert(sizeof(TDriveInfo) == 69);
static_assert(offsetof(TDriveInfo, Capacity) == 2);
static_assert(offsetof(TDriveInfo, Free) == 10);
static_assert(offsetof(TDriveInfo, Label) == 18);

// The "DiskOver1" block: which kinds of drives are shown and the automatic refresh.
struct [[gnu::packed]] TDiskOverSettings {
  std::uint8_t ShowRemovable = 0;
  std::uint8_t ShowCDROM = 0;
  std::uint8_t ShowNetwork = 1;
  std::uint8_t AutoUpdate = 0;
  std::uint8_t Reserved[51] = {};
};
static_assert(sizeof(TDiskOverSettings) == 55);
inline constexpr const char* kDiskOverKey = "DiskOver1";

inline constexpr int kDiskColumns = 5;

// What one drive reports; all zero and empty for a drive that is not ready.
struct DriveSpace {
  std::int64_t Capacity = 0;
  std::int64_t Free = 0;
  std::string Label;
};
// Asks one drive, given as a copy of its mapping: it runs on a thread of its own and
// must not touch the drive table.
using DriveQuery = std::function<DriveSpace(const DriveMapping& drive)>;

// What GetDiskSpace and GetVolumeLabel answer, from the drive's root folder.
DriveSpace QueryDrive(const DriveMapping& drive);

// Runs each drive's query on a thread of its own and waits at most a time limit for all of
// them: a drive that does not answer in time (a dead network mount) counts as not ready.
// Its query is not started again until the hung one returns.
class TimedDriveQueries {
 public:
  TimedDriveQueries(DriveQuery query, std::chrono::milliseconds limit);
  // The answers for the drives, in the same order.
  std::vector<DriveSpace> Run(const std::vector<DriveMapping>& drives);

 private:
  struct Pending;
  DriveQuery query_;
  std::chrono::milliseconds limit_;
  std::map<char, std::shared_ptr<Pending>> hung_;
};

struct DriveOverview {
  std::vector<TDriveInfo> Drives;  // in letter order
  bool HasRemovable = false;
  bool HasCDROM = false;
  bool HasNetwork = false;
};

// Builds the drive table and makes a record for every drive that the settings show.
// drain runs before each letter, as the event queue does in a window.
DriveOverview CollectDrives(const TDiskOverSettings& settings, TimedDriveQueries& queries,
                            const std::function<void()>& drain = {});

// " Floppy Disk", " Disk", " CD-ROM", " Network", " RAM-Disk"; empty for anything else.
std::string DriveTypeName(int kind);
// Below a tenth of the capacity: the free space is drawn in red.
bool FreeSpaceLow(const TDriveInfo& drive);
// The text of a column (0 letter, 1 type, 2 capacity, 3 free space, 4 label).
std::string DriveCellText(const TDriveInfo& drive, int column);

// One direction flag per column, kept for the run: the first click on a column sorts it
// descending, the next ascending, and so on.
class DriveSortFlags {
 public:
  // Sorts drives by column and turns the column's flag over.
  void SortByColumn(std::vector<TDriveInfo>& drives, int column);

 private:
  std::array<bool, kDiskColumns> ascending_ = {};
};

}  // namespace nvk
