// Drive letters A..Z mapped to Linux root folders, from NVK_DRIVES or the mount table.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nvk {

enum TDriveKind : std::uint8_t {
  dkRemovable = 0,
  dkFixed = 1,
  dkCDROM = 2,
  dkRemote = 3,
  dkRAMDisk = 4,
  dkNone = 5,
};

struct DriveMapping {
  char Letter = 0;           // 'A'..'Z'
  TDriveKind Kind = dkNone;  // dkNone: the letter is not in use
  std::string Root;          // Linux folder without trailing slash ("/" for the file-system root)
};

using DriveMapTable = std::array<DriveMapping, 26>;

// The map in force; built on first use.
const DriveMapTable& CurrentDriveMap();
// Forgets the map; the next use builds it again (NVK_DRIVES first, else the mount table).
// Tests call it after setenv.
void ReloadDriveMap();
// Builds the map again, as a window that lists the drives does each time it opens: at once
// from NVK_DRIVES, else from the mount table unless that takes longer than timeoutMs (a
// network mount that does not answer), when the map in force stays. True when rebuilt.
bool RefreshDriveMap(int timeoutMs);
// Problems met while building the map (malformed NVK_DRIVES items, which are skipped).
const std::vector<std::string>& DriveMapProblems();

// Parses an NVK_DRIVES text such as "C=/srv/data;D=/mnt/usb:removable".
// Malformed items are skipped and described in problems.
DriveMapTable ParseDriveSpec(std::string_view drives, std::vector<std::string>& problems);

// The mapping of a letter (any case); a dkNone entry for anything else.
const DriveMapping& DriveOf(char letter);

}  // namespace nvk
