// Folder listing with the entries' file information, in the fixed order of the system.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/unique_fd.h"

namespace nvk {

struct DirEntry {
  std::string Name;        // bytes as Linux gives them
  std::int64_t Size = 0;   // 0 for folders
  double Date = 0;         // last write as a day count (local time); 0 = no date
  std::uint16_t Attr = 0;  // faReadOnly .. faArchive, as DESIGN maps them
  bool Enterable = false;  // a real folder on the same file system: no link, no mount point
  bool DataLater = false;  // listed without Size, Date and the read-only bit
};

// Whether the listing looks up every entry, or leaves the data of regular files (as the
// folder itself names them) to FetchFileData: a walk that judges by name alone needs the
// data of few files.
enum class FileData { Now, Later };
// Whether sub-folders are looked up, or listed by name alone (Attr faDirectory and the
// hidden bit, Enterable, DataLater) for a walk that never reports them: whether one may
// be entered is settled when it is opened.
enum class FolderData { Now, Later };

enum class ListStatus { Ok, Missing, NotReadable };

struct FolderListing {
  ListStatus Status = ListStatus::Missing;
  std::vector<DirEntry> Entries;  // sorted by upper-cased name, ties by the name's bytes
  int Skipped = 0;           // entries that cannot be stored faithfully (backslash, over 200 bytes)
  std::uint64_t Device = 0;  // the file system the folder lies on
  // The folder, kept open: its entries are looked up and its sub-folders opened beside it,
  // so no path is resolved again.
  UniqueFd Folder;
};

// Lists a Linux folder. "." and ".." are not included.
FolderListing ListFolder(const std::string& linuxFolder, FileData files = FileData::Now,
                         FolderData folders = FolderData::Now);
// The same for the sub-folder name listed as Enterable in parent. It is opened beside the
// parent, never through a link nor into another file system: one that has become so since
// the listing is Missing.
FolderListing ListSubFolder(const FolderListing& parent, const std::string& name,
                            FileData files = FileData::Now, FolderData folders = FolderData::Now);

// File information of one path (links followed, dangling links described themselves).
bool StatPath(const std::string& linuxPath, DirEntry& out);

// Fills in the data of an entry listed with DataLater, found at linuxPath, as a listing
// now would. False when the entry is gone or is no longer a file; entry is then unchanged.
bool FetchFileData(const std::string& linuxPath, DirEntry& entry);
// The same for the entry entry.Name in the folder behind folderFd; a folder listed by name
// alone is fetched too, as long as it is still a folder.
bool FetchFileData(int folderFd, DirEntry& entry);
// The same from the file entry names, opened as fd: false (entry unchanged) unless it is a
// regular file.
bool FetchOpenFileData(int fd, DirEntry& entry);

// Handles on folders asked for one after another, each opened from the one before when it
// lies below it: a walk's folders in walk order cost a step each, not a whole path.
class FolderChain {
 public:
  FolderChain() = default;
  FolderChain(const FolderChain&) = delete;
  FolderChain& operator=(const FolderChain&) = delete;
  ~FolderChain();
  // A descriptor for linuxFolder (valid until the next call), or -1.
  int Open(const std::string& linuxFolder);

 private:
  std::string path_;                               // the last folder asked for
  std::vector<std::pair<std::size_t, int>> open_;  // its opened heads: length, descriptor
};

}  // namespace nvk
