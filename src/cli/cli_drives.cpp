// nvk drives: every drive with its type, space, label and root folder.
#include <cinttypes>
#include <cstdio>

#include "cli/cli_run.h"
#include "services/drive_table.h"

namespace nvk {

namespace {

// The type names of the disk overview, without their leading blank.
const char* TypeName(TDriveKind kind) {
  switch (kind) {
    case dkRemovable:
      return "Floppy Disk";
    case dkFixed:
      return "Disk";
    case dkCDROM:
      return "CD-ROM";
    case dkRemote:
      return "Network";
    case dkRAMDisk:
      return "RAM-Disk";
    case dkNone:
      break;
  }
  return "";
}

}  // namespace

int RunDrives(const CliArgs&) {
  BuildDriveTable();
  int shown = 0;
  for (const TDriveRec& d : DriveTable) {
    if (d.Kind == dkNone) continue;
    std::int64_t total = 0, freeBytes = 0;
    // A drive that is not ready shows no space, as in the disk overview.
    if (DriveReady(d.Letter) == 2) (void)GetDiskSpace(d.Letter, total, freeBytes);
    std::printf("%c:\t%s\t%" PRId64 "\t%" PRId64 "\t%s\t%s\n", d.Letter, TypeName(d.Kind), total,
                freeBytes, GetVolumeLabel(d.Letter).c_str(), DriveOf(d.Letter).Root.c_str());
    ++shown;
  }
  std::fflush(stdout);
  return shown > 0 ? kExitFound : kExitNothing;
}

}  // namespace nvk
