// The drive table: letters A..Z with their kinds, readiness, space and labels.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/drive_map.h"

namespace nvk {

struct TDriveRec {
  char Letter = 0;
  TDriveKind Kind = dkNone;
};
static_assert(sizeof(TDriveRec) == 2);

// Rebuilt by BuildDriveTable (and built on first use); tests call ResetDriveTable after
// changing NVK_DRIVES.
extern std::array<TDriveRec, 26> DriveTable;

void BuildDriveTable();
void ResetDriveTable();  // forgets the drive map and rebuilds the table from it
bool DriveExists(char letter);
TDriveKind DriveKindOf(char letter);
// 0 not ready (no medium, or the letter is not mapped), 1 cannot be read, 2 ready.
int DriveReady(char letter);
bool GetDiskSpace(char letter, std::int64_t& total, std::int64_t& freeBytes);
std::string GetVolumeLabel(char letter);

}  // namespace nvk
