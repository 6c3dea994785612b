/*
 * Keeps a 26-entry table of drive letters and kinds copied from the current drive map. It answers
 * letter queries from that table and from each mapping's root folder. The table fills on first
 * use: DriveKindOf builds it when entry 0 has no letter, so a table cleared by ResetDriveTable
 * refills on the next query.
 */
#include "services/drive_table.h"

#include <cstdlib>

#include "platform/volumes.h"

namespace nvk {

std::array<TDriveRec, 26> DriveTable = {};

void BuildDriveTable() {
  const DriveMapTable& map = CurrentDriveMap();
  for (std::size_t i = 0; i < DriveTable.size(); ++i) {
    // Index i holds letter 'A' + i, the same index the drive map uses; DriveTable[2] is 'C'.
    DriveTable[i].Letter = static_cast<char>('A' + i);
    DriveTable[i].Kind = map[i].Kind;
  }
}

void ResetDriveTable() {
  ReloadDriveMap();
  // Without NVK_DRIVES the mount table is read on first use, not here: restoring a test's
  // environment must not scan the host's mounts.
  const char* drives = std::getenv("NVK_DRIVES");
  if (drives && *drives)
    BuildDriveTable();
  else
    DriveTable = {};
}

static int LetterIndex(char letter) {
  if (letter >= 'a' && letter <= 'z') return letter - 'a';
  if (letter >= 'A' && letter <= 'Z') return letter - 'A';
  return -1;
}

TDriveKind DriveKindOf(char letter) {
  int i = LetterIndex(letter);
  if (i < 0) return dkNone;
  // A zero letter in entry 0 marks a table that has not been built yet.
  if (DriveTable[0].Letter == 0) BuildDriveTable();
  const TDriveRec& rec = DriveTable[static_cast<std::size_t>(i)];
  // An entry whose letter does not match its index, as in a cleared table, reads as no drive.
  return rec.Letter == 'A' + i ? rec.Kind : dkNone;
}

bool DriveExists(char letter) {
  return DriveKindOf(letter) != dkNone;
}

int DriveReady(char letter) {
  const DriveMapping& drive = DriveOf(letter);
  if (drive.Kind == dkNone) return 0;
  return RootReadiness(drive.Root);
}

bool GetDiskSpace(char letter, std::int64_t& total, std::int64_t& freeBytes) {
  total = 0;
  freeBytes = 0;
  TDriveKind kind = DriveKindOf(letter);
  // Only a removable or CD drive that is not ready gives false. Other drives give true even when
  // the space cannot be read, with both values zero.
  if ((kind == dkRemovable || kind == dkCDROM) && DriveReady(letter) < 2) return false;
  const DriveMapping& drive = DriveOf(letter);
  if (drive.Kind != dkNone && !RootSpace(drive.Root, total, freeBytes)) total = freeBytes = 0;
  return true;
}

std::string GetVolumeLabel(char letter) {
  const DriveMapping& drive = DriveOf(letter);
  if (drive.Kind == dkNone) return {};
  return RootLabel(drive.Root);
}

}  // namespace nvk
