/*
 * TFF2 wraps the base walker TFF. It installs Report as the base file handler; for DLL, OCX and
 * EXE files Report reads version and language, then passes a SyncEntry to the handler given
 * through SetEvents. Init turns folder reports off, maps a "." path to the drive root and prepares
 * the upper-case excluded folder. IsExcluded compares each folder with it after dropping the first
 * three characters. StartDrive keeps asking until a removable or CD drive is ready or the user
 * cancels.
 */
#include "searches/sync_walker.h"

#include "platform/paths.h"
#include "platform/ui_seam.h"
#include "platform/upper_case.h"
#include "services/drive_table.h"
#include "services/file_version.h"
#include "services/messages.h"
#include "services/path_routines.h"

namespace nvk {

namespace {

bool IsCurrentFolder(std::string_view path) {
  if (!path.empty() && path.front() == '\\') path.remove_prefix(1);
  // ".", ".\", "\." and "\.\" all count as the current folder.
  return path == "." || path == ".\\";
}

}  // namespace

bool HasVersionExtension(std::string_view name) {
  // Only the text after the last dot counts, in any case: "a.exe" is true, while "exe" and
  // "a.exe.bak" are false.
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return false;
  const std::string ext = CharUpperA(name.substr(dot + 1));
  return ext == "DLL" || ext == "OCX" || ext == "EXE";
}

TFF2::TFF2() {
  TFF::SetEvents([this](const std::string& folder, const TFileInfo& info) { Report(folder, info); },
                 nullptr, nullptr, nullptr);
  // A no-op handler stands until SetEvents supplies one.
  onSyncFile_ = [](const std::string&, const SyncEntry&) {};
}

void TFF2::SetEvents(SyncFileEvent onFile, FilterEvent onFilter, DirectoryEvent onDirectory,
                     IdleEvent onIdle) {
  // An empty handler keeps the previous one.
  if (onFile) onSyncFile_ = std::move(onFile);
  TFF::SetEvents(nullptr, std::move(onFilter), std::move(onDirectory), std::move(onIdle));
}

void TFF2::Init(const TWalkParams& params) {
  TWalkParams p = params;
  p.ReportFolders = 0;
  // "." names the current folder of the drive, which is its root here.
  if (p.PathOn && IsCurrentFolder(p.Path.view())) p.Path = "";
  TFF::Init(p);
  pathNotOn_ = p.PathNotOn != 0;
  subFoldersNot_ = p.SubFoldersNot != 0;
  excluded_ = CharUpperA(p.PathNot.view());
  // The trailing backslash keeps "TEMP\" from matching "TEMPDATA\", both for the exact test and
  // for the prefix test.
  if (pathNotOn_) AddBackslash(excluded_, kMaxWalkPath);
}

bool TFF2::IsExcluded(const std::string& folder) const {
  if (!pathNotOn_) return false;
  std::string g = CharUpperA(folder);
  AddBackslash(g, kMaxWalkPath + 1);
  // Example: "C:\TEMP\SUB" becomes "TEMP\SUB\". With sub-folders excluded, every folder below the
  // excluded one matches; otherwise only the folder itself.
  g = g.size() > 3 ? g.substr(3) : std::string();
  if (subFoldersNot_) return g.starts_with(excluded_);
  return g == excluded_;
}

// A matching sub-folder is not entered at all; only a start folder is entered regardless.
bool TFF2::WholeTreeExcluded(const std::string& folder) const {
  return IsExcluded(folder);
}

bool TFF2::StartDrive(char letter) {
  const TDriveKind kind = DriveKindOf(letter);
  // Fixed and other drives are walked at once.
  if (kind != dkRemovable && kind != dkCDROM) return true;
  // Asks again while DriveReady stays below 2, with message 36 for a CD drive and 35 otherwise;
  // anything but OK gives false.
  while (DriveReady(letter) < 2) {
    const std::string text = FillMsg(GetMsg(kind == dkCDROM ? 36 : 35), std::string(1, letter));
    if (Ui().MessageBox(MsgKind::Information, text, MsgButtons::OkCancel) != MsgResult::Ok)
      return false;
  }
  return true;
}

void TFF2::Report(const std::string& folder, const TFileInfo& info) {
  SyncEntry entry{info, {}, {}};
  const std::string name = info.Name.str();
  if (HasVersionExtension(name)) {
    std::string path = folder;
    // The limit of one more than the length means the backslash is never cut off. A path that
    // cannot be mapped or read leaves version and language empty.
    AddBackslash(path, path.size() + 1);
    if (std::optional<std::string> linux = ToLinuxPath(path + name))
      (void)GetFileVersion(*linux, entry.Version, kSyncTextMax, entry.Language, kSyncTextMax);
  }
  onSyncFile_(folder, entry);
}

}  // namespace nvk
