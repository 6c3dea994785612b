// TFF2: the walker of the group synchronisation. It asks for the medium of removable and
// CD drives, compares the excluded folder without wildcards, reports files only and reads
// the version and language of program files.
#pragma once

#include <functional>
#include <string>

#include "core/walker.h"
#include "platform/file_info.h"

namespace nvk {

// Longest version and language texts a synchronisation row holds.
inline constexpr std::size_t kSyncTextMax = 30;

// A file as TFF2 reports it.
struct SyncEntry {
  TFileInfo Info;        // name, size, date-time, attributes
  std::string Version;   // file version of a DLL, OCX or EXE; else empty
  std::string Language;  // language name of a DLL, OCX or EXE; else empty
};

// True for names whose extension (any case) is DLL, OCX or EXE.
bool HasVersionExtension(std::string_view name);

class TFF2 : public TFF {
 public:
  using SyncFileEvent = std::function<void(const std::string& folder, const SyncEntry& entry)>;

  TFF2();
  TFF2(const TFF2&) = delete;
  TFF2& operator=(const TFF2&) = delete;

  // As TFF::SetEvents, with the synchronisation's per-file event.
  void SetEvents(SyncFileEvent onFile, FilterEvent onFilter, DirectoryEvent onDirectory,
                 IdleEvent onIdle);
  // As TFF::Init; folders are never reported and a start folder "." is the drive's root.
  void Init(const TWalkParams& params);

  // The folder path from its fourth character on, upper case with a trailing backslash,
  // equals the excluded folder or, with its sub-folders option, begins with it.
  bool IsExcluded(const std::string& folder) const override;

 protected:
  // Removable and CD drives: asks for the medium until it is there; Cancel skips the drive.
  bool StartDrive(char letter) override;
  bool WholeTreeExcluded(const std::string& folder) const override;

 private:
  void Report(const std::string& folder, const TFileInfo& info);

  SyncFileEvent onSyncFile_;
  bool pathNotOn_ = false, subFoldersNot_ = false;
  std::string excluded_;  // upper case, ends in a backslash
};

}  // namespace nvk
