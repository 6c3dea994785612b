// Folder listing with the entries' file information, in the fixed order of the system.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nvk {

struct DirEntry {
  std::string Name;        // bytes as Linux gives them
  std::int64_t Size = 0;   // 0 for folders
  double Date = 0;         // last write as a day count (local time); 0 = no date
  std::uint16_t Attr = 0;  // faReadOnly .. faArchive, as DESIGN maps them
  bool Enterable = false;  // a real folder on the same file system: no link, no mount point
};

enum class ListStatus { Ok, Missing, NotReadable };

struct FolderListing {
  ListStatus Status = ListStatus::Missing;
  std::vector<DirEntry> Entries;  // sorted by upper-cased name, ties by the name's bytes
  int Skipped = 0;           // entries that cannot be stored faithfully (backslash, over 200 bytes)
  std::uint64_t Device = 0;  // the file system the folder lies on
};

// Lists a Linux folder. "." and ".." are not included.
FolderListing ListFolder(const std::string& linuxFolder);
// The same for a sub-folder listed as Enterable in a folder on device: it lies on the same
// file system, so the folder itself needs no look-up.
FolderListing ListSubFolder(const std::string& linuxFolder, std::uint64_t device);

// File information of one path (links followed, dangling links described themselves).
bool StatPath(const std::string& linuxPath, DirEntry& out);

}  // namespace nvk
