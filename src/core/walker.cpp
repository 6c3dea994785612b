#include "core/walker.h"

#include <algorithm>
#include <cctype>

#include "platform/paths.h"
#include "platform/ui_seam.h"
#include "platform/upper_case.h"
#include "platform/zip_archive.h"
#include "services/file_info_routines.h"
#include "services/path_routines.h"
#include "services/user_abort.h"
#include "services/wild_match.h"

namespace nvk {

TWalkParams WalkParamsFromEasy(const TEasyBlock& block, FolderReport folders) {
  TWalkParams p;
  p.Drives = block.Drives;
  p.PathOn = block.PathOn;
  p.Path = block.Path.view();
  p.SubFolders = block.SubFolders;
  p.ReportFolders = folders == FolderReport::Report;
  return p;
}

TWalkParams WalkParamsFromExtended(const TExtendedBlock& block, FolderReport folders) {
  TWalkParams p;
  p.Drives = block.Drives;
  p.PathOn = block.PathOn;
  p.Path = block.Path.view();
  p.SubFolders = block.SubFolders;
  p.PathNotOn = block.PathNotOn;
  p.PathNot = block.PathNot.view();
  p.SubFoldersNot = block.SubFoldersNot;
  p.ReportFolders = folders == FolderReport::Report;
  return p;
}

namespace {

std::string WithBackslash(const std::string& path) {
  return !path.empty() && path.back() == '\\' ? path : path + '\\';
}

std::string JoinLinux(const std::string& folder, const std::string& name) {
  return folder.back() == '/' ? folder + name : folder + '/' + name;
}

bool IsDriveRoot(const std::string& folder) {
  return folder.size() <= 3;
}

// The last four characters of "<folder>\<name>", cut to the 255 characters a pattern match
// looks at, upper-cased ("" when shorter): "*.ZIP" is known without building the path.
std::string PathTail(const std::string& folder, const std::string& name) {
  constexpr std::size_t kTail = 4;
  const bool slash = folder.empty() || folder.back() != '\\';
  const std::size_t head = folder.size() + (slash ? 1 : 0);
  const std::size_t length = std::min<std::size_t>(head + name.size(), 255);
  if (length < kTail) return {};
  std::string tail(kTail, '\0');
  for (std::size_t i = 0; i < kTail; ++i) {
    const std::size_t at = length - kTail + i;
    tail[i] = at >= head ? name[at - head] : at < folder.size() ? folder[at] : '\\';
  }
  CharUpperBuffA(tail.data(), kTail);
  return tail;
}

bool IsArchiveFunction(std::string_view funcId) {
  return funcId == "FIND" || funcId == "TEXT" || funcId == "SAME" || funcId == "DOUBLE";
}

}  // namespace

TFF::TFF()
    : onFile_([](const std::string&, const TFileInfo&) {}),
      onFilter_([](const TFileInfo&) { return true; }),
      onDirectory_([](const std::string&) { Ui().ProcessEvents(); }),
      onIdle_([] { Ui().ProcessEvents(); }) {}

void TFF::SetEvents(FileEvent onFile, FilterEvent onFilter, DirectoryEvent onDirectory,
                    IdleEvent onIdle) {
  if (onFile) onFile_ = std::move(onFile);
  if (onFilter) onFilter_ = std::move(onFilter);
  if (onDirectory) onDirectory_ = std::move(onDirectory);
  if (onIdle) onIdle_ = std::move(onIdle);
}

void TFF::SetArchiveSearch(std::string_view funcId, bool searchZip) {
  searchArchives_ = searchZip && IsArchiveFunction(funcId);
}

void TFF::Init(const TWalkParams& params) {
  UserAbort = false;
  stop_ = false;
  Skipped = 0;
  attrMask_ = faAnyFile;
  drives_ = params.Drives;
  pathOn_ = params.PathOn != 0;
  subFolders_ = params.SubFolders != 0;
  pathNotOn_ = params.PathNotOn != 0;
  subFoldersNot_ = params.SubFoldersNot != 0;
  reportFolders_ = params.ReportFolders != 0;
  path_ = params.Path.str();
  pathNot_ = params.PathNot.str();
  if (pathOn_) AddBackslash(path_, kMaxWalkPath);
  if (pathNotOn_) AddBackslash(pathNot_, kMaxWalkPath);
  excludedUpper_ = CharUpperA(pathNot_);
  if (!excludedUpper_.empty() && excludedUpper_.back() == '\\') excludedUpper_.pop_back();
}

bool TFF::Aborted() const {
  return UserAbort || stop_;
}

void TFF::Run() {
  for (char slot : drives_.Slot) {
    if (Aborted()) return;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(slot)));
    if (letter < 'A' || letter > 'Z') continue;
    if (!StartDrive(letter)) continue;
    if (pathOn_ && !path_.empty() && path_[0] == '\\') path_.erase(0, 1);
    std::string start = std::string{letter, ':', '\\'} + (pathOn_ ? path_ : std::string());
    // A cut path could name another folder: it is never walked.
    if (start.size() > kMaxWalkPath) {
      ++Skipped;
      continue;
    }
    Walk(start);
  }
}

void TFF::Walk(const std::string& folder) {
  if (Aborted()) return;
  const std::optional<std::string> linux = ToLinuxPath(folder);
  if (linux) WalkFolder(folder, *linux, ListFolder(*linux, FilesMode(), FoldersMode()));
}

FileData TFF::FilesMode() const {
  return dataLater_ ? FileData::Later : FileData::Now;
}

// Folders that are not reported are only entered: their data is never asked for.
FolderData TFF::FoldersMode() const {
  return reportFolders_ && !folderDataLater_ ? FolderData::Now : FolderData::Later;
}

bool TFF::IsExcluded(const std::string& folder) const {
  std::string g = CharUpperA(WithBackslash(folder));
  g.pop_back();
  std::string t = g.size() > 3 ? g.substr(3) : std::string();
  if (subFoldersNot_ && t.size() > excludedUpper_.size()) t.resize(excludedUpper_.size());
  return WildMatchStr(excludedUpper_, t);
}

// With SubFoldersNot, a folder whose own part is at least as long as the excluded path
// shares that test with every folder below it.
bool TFF::WholeTreeExcluded(const std::string& folder) const {
  if (!pathNotOn_ || !subFoldersNot_) return false;
  const std::size_t own = folder.size() > 3 ? folder.size() - 3 : 0;
  return own >= excludedUpper_.size() && IsExcluded(folder);
}

// Each folder is listed once: its entries are judged first, then its sub-folders are
// entered from the same listing, in listing order.
// Each folder is listed once: its entries are judged first, then its sub-folders are
// entered from the same listing, in listing order.
void TFF::WalkFolder(const std::string& folder, const std::string& linuxFolder,
                     const FolderListing& listing) {
  if (Aborted() || listing.Status != ListStatus::Ok) return;
  Skipped += listing.Skipped;
  // A sub-folder always holds "." and ".." on the original platform; only an empty root
  // yields no entry at all.
  if (!listing.Entries.empty() || !IsDriveRoot(folder)) {
    const bool excluded = pathNotOn_ && IsExcluded(folder);
    onDirectory_(folder);
    if (!excluded) ReportEntries(folder, linuxFolder, listing);
  }
  if (pathOn_ && !subFolders_) return;
  for (const DirEntry& e : listing.Entries) {
    if (Aborted()) return;
    if (!(e.Attr & faDirectory) || !e.Enterable) continue;
    const std::string sub = WithBackslash(folder) + e.Name;
    if (sub.size() > kMaxWalkPath) {
      ++Skipped;
      continue;
    }
    if (WholeTreeExcluded(sub)) continue;
    onDirectory_(sub);
    WalkFolder(sub, JoinLinux(linuxFolder, e.Name),
               ListSubFolder(listing, e.Name, FilesMode(), FoldersMode()));
  }
}

void TFF::ReportEntries(const std::string& folder, const std::string& linuxFolder,
                        const FolderListing& listing) {
  linuxFolder_ = &linuxFolder;
  folderFd_ = listing.Folder.Get();
  // A record keeps at most kMaxRecordFolder bytes of folder: an entry whose folder (or, for a
  // found folder, whose own path) would be cut there is skipped, since the cut path could
  // name another file.
  const std::size_t folderLength = WithBackslash(folder).size();
  for (const DirEntry& e : listing.Entries) {
    if (Aborted()) return;
    if ((e.Attr & faDirectory) && !reportFolders_) continue;
    if (e.Attr & faVolumeID) continue;
    const bool isFolder = (e.Attr & faDirectory) != 0;
    if (folderLength + (isFolder ? e.Name.size() : 0) > kMaxRecordFolder) {
      ++Skipped;
      continue;
    }
    TFileInfo info;
    FillFileInfo(info, e);
    if (searchArchives_ && !(e.Attr & (faDirectory | faSysFile)))
      ArchiveStep(folder, linuxFolder, e, info);
    if (!onFilter_(info)) continue;
    if (isFolder && e.DataLater) {
      DirEntry full = e;
      if (!FetchFileData(folderFd_, full)) continue;
      FillFileInfo(info, full);
    }
    onFile_(folder, info);
  }
  folderFd_ = -1;
}

// Members of a zip archive (or a self-extracting program) are judged before the file.
// A damaged archive ends this step quietly; what was reported stays reported.
void TFF::ArchiveStep(const std::string& folder, const std::string& linuxFolder,
                      const DirEntry& entry, const TFileInfo& archive) {
  const std::string tail = PathTail(folder, entry.Name);
  if (tail != ".ZIP" && tail != ".EXE") return;
  // Members are reported with their archive's data.
  TFileInfo withData = archive;
  if (entry.DataLater) {
    DirEntry fetched = entry;
    if (!FetchFileData(folderFd_, fetched)) return;
    FillFileInfo(withData, fetched);
  }
  TmyArchiveHdl hdl(JoinLinux(linuxFolder, entry.Name));
  for (bool ok = hdl.FindFirst(); ok; ok = hdl.FindNext()) {
    const TZipEntryRec& member = hdl.Entry();
    const std::uint16_t attr = member.EntryAttr;
    if ((attr & faDirectory) || member.EntryName.empty()) continue;
    TFileInfo info;
    info.Name = member.EntryName.view();
    info.Size = member.EntrySize;
    info.Date = member.EntryTime;
    info.Attr = attr;
    if (!onFilter_(info)) continue;
    TFileInfo hit = withData;
    hit.InZip = 1;
    hit.ZipEntry = member;
    onFile_(folder, hit);
  }
  hdl.FindEnd();
}

}  // namespace nvk
