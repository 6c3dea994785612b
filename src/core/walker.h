// The file walker: visits the selected drives and folders depth-first and reports every
// entry (and the members of zip archives) through four callbacks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/search_params.h"
#include "platform/byte_strings.h"
#include "platform/file_info.h"
#include "platform/listing.h"

namespace nvk {

struct [[gnu::packed]] TWalkParams {
  TDriveSelection Drives;
  std::uint8_t PathOn = 0;
  PStr<255> Path;
  std::uint8_t SubFolders = 0;
  std::uint8_t PathNotOn = 0;
  PStr<255> PathNot;
  std::uint8_t SubFoldersNot = 0;
  std::uint8_t ReportFolders = 0;  // folder entries are judged and reported like files
};
static_assert(sizeof(TWalkParams) == 543);
static_assert(offsetof(TWalkParams, Drives) == 0);
static_assert(offsetof(TWalkParams, PathOn) == 26);
static_assert(offsetof(TWalkParams, Path) == 27);
static_assert(offsetof(TWalkParams, SubFolders) == 283);
static_assert(offsetof(TWalkParams, PathNotOn) == 284);
static_assert(offsetof(TWalkParams, PathNot) == 285);
static_assert(offsetof(TWalkParams, SubFoldersNot) == 541);
static_assert(offsetof(TWalkParams, ReportFolders) == 542);

enum class FolderReport : std::uint8_t { Skip = 0, Report = 1 };

TWalkParams WalkParamsFromEasy(const TEasyBlock& block, FolderReport folders);
TWalkParams WalkParamsFromExtended(const TExtendedBlock& block, FolderReport folders);

// Engine paths inside the walker hold at most this many characters.
inline constexpr std::size_t kMaxWalkPath = 255;
// The folder field of a result record holds at most this many characters.
inline constexpr std::size_t kMaxRecordFolder = 200;

class TFF {
 public:
  using FileEvent = std::function<void(const std::string& folder, const TFileInfo& entry)>;
  using FilterEvent = std::function<bool(const TFileInfo& entry)>;
  using DirectoryEvent = std::function<void(const std::string& folder)>;
  using IdleEvent = std::function<void()>;

  TFF();
  virtual ~TFF() = default;

  // Installs each callback that is given; an empty one leaves the installed one.
  void SetEvents(FileEvent onFile, FilterEvent onFilter, DirectoryEvent onDirectory,
                 IdleEvent onIdle);
  // Zip members are listed only for the functions "FIND", "TEXT", "SAME" and "DOUBLE" and
  // only while the zip option is on.
  void SetArchiveSearch(std::string_view funcId, bool searchZip);
  // For a filter that judges by name alone: regular files are reported with DataLater data
  // (no Size, no Date, no read-only bit); the caller fetches what it keeps with
  // FetchFileData. Off unless set; Init leaves it.
  void SetFileDataLater(bool later) { dataLater_ = later; }
  bool FileDataLater() const { return dataLater_; }
  // For a filter that judges folders without their date and read-only bit: reported folders
  // are listed by name, judged so, and looked up only when they pass. Off unless set.
  void SetFolderDataLater(bool later) { folderDataLater_ = later; }

  // Clears UserAbort and the stop flag, takes the parameters, resets Skipped.
  void Init(const TWalkParams& params);
  // Walks every selected drive; returns when done or aborted.
  void Run();
  // Stops the walk at the next entry or folder.
  void Stop() { stop_ = true; }

  // Walks one engine folder ("C:\DATA") and, unless only that folder is wanted, its
  // sub-folders.
  void Walk(const std::string& folder);
  // True when the folder falls under the excluded folder.
  virtual bool IsExcluded(const std::string& folder) const;

  // The folder to search as Run leaves it (without a leading backslash).
  const std::string& Path() const { return path_; }
  const IdleEvent& OnIdle() const { return onIdle_; }
  // The Linux path of the folder whose entries are being reported (valid in the file and
  // filter callbacks only).
  const std::string& LinuxFolder() const { return *linuxFolder_; }
  // A descriptor of that folder, for look-ups beside it (valid in the same callbacks).
  int FolderFd() const { return folderFd_; }

  // Entries and folders not reported or walked because a path would not be stored
  // faithfully (a name with a backslash or over 200 bytes, a path over 255 characters).
  std::int64_t Skipped = 0;

 protected:
  // Called before each selected drive is walked; false leaves the drive out.
  virtual bool StartDrive(char /*letter*/) { return true; }
  // True when the sub-folder and everything below it need not be entered.
  virtual bool WholeTreeExcluded(const std::string& folder) const;

 private:
  bool Aborted() const;
  FileData FilesMode() const;
  FolderData FoldersMode() const;
  void WalkFolder(const std::string& folder, const std::string& linuxFolder,
                  const FolderListing& listing);
  void ReportEntries(const std::string& folder, const std::string& linuxFolder,
                     const FolderListing& listing);
  void ArchiveStep(const std::string& folder, const std::string& linuxFolder, const DirEntry& entry,
                   const TFileInfo& archive);

  bool stop_ = false;
  bool pathOn_ = false, subFolders_ = false, pathNotOn_ = false, subFoldersNot_ = false;
  bool reportFolders_ = false;
  bool searchArchives_ = false;
  bool dataLater_ = false;
  bool folderDataLater_ = false;
  const std::string* linuxFolder_ = nullptr;
  int folderFd_ = -1;
  std::uint16_t attrMask_ = 0;
  TDriveSelection drives_;
  std::string path_, pathNot_;
  std::string excludedUpper_;  // PathNot without its trailing backslash, upper case

  FileEvent onFile_;
  FilterEvent onFilter_;
  DirectoryEvent onDirectory_;
  IdleEvent onIdle_;
};

}  // namespace nvk
