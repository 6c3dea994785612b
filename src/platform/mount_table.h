// Drive letters from the mount table, kept stable across runs by a small map file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/drive_map.h"

namespace nvk {

struct MountPoint {
  std::string Dir;     // where it is mounted
  std::string FsType;  // "ext4", "nfs4", "fuse.sshfs", ...
  std::string Source;  // "/dev/sda1", "server:/export", ...
  unsigned Major = 0, Minor = 0;
};

// The mounts of a /proc/self/mountinfo text, in order; later lines win for one folder.
std::vector<MountPoint> ParseMountInfo(std::string_view text);

// dkNone for pseudo and system mounts, which get no letter. removableDevice tells whether
// the block device is a removable one.
TDriveKind ClassifyMount(const MountPoint& m, bool removableDevice);

// Letters for the mounts: C is "/", letters in the saved map keep their folder (and kind,
// when the folder is no longer mounted), new mounts take the first free letter from D.
// The saved map is read from and written to mapText ("D=/media/usb:removable" lines).
DriveMapTable AssignDriveLetters(const std::vector<MountPoint>& mounts,
                                 const std::vector<TDriveKind>& kinds, std::string& mapText);

// The map of this machine: /proc/self/mountinfo and the map file in the data folder.
DriveMapTable DriveMapFromSystem();

// Kind names as NVK_DRIVES and the map file spell them; false for an unknown name.
bool KindFromName(std::string_view name, TDriveKind& kind);
std::string_view KindName(TDriveKind kind);

}  // namespace nvk
