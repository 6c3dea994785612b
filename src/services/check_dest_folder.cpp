/*
 * Decides whether files may be written to a destination folder given in drive-letter form. It
 * first checks any drive letter against the drive table and waits for a removable medium. It then
 * accepts a drive root or an existing folder, or else offers to create the folder. Every file
 * system test goes through ToLinuxPath first, so a path it cannot map counts as a missing folder.
 */
#include "services/check_dest_folder.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "platform/paths.h"
#include "platform/ui_seam.h"
#include "services/drive_table.h"
#include "services/messages.h"

namespace nvk {

namespace {

// Only a path whose second character is a colon yields a letter; any other path skips both drive
// checks in CheckDestFolder.
std::optional<char> DriveLetterOf(std::string_view path) {
  if (path.size() >= 2 && path[1] == ':') return path[0];
  return std::nullopt;
}

bool IsDriveRoot(std::string_view path) {
  // "C:" and "C:\" count as roots, while "C:\X" does not, so a root never reaches the folder test
  // or the offer to create it.
  return (path.size() == 2 || (path.size() == 3 && path[2] == '\\')) && path[1] == ':';
}

bool FolderExists(std::string_view path) {
  std::optional<std::string> linux = ToLinuxPath(path);
  std::error_code ec;
  // The error_code overload makes a failed check return false instead of throwing.
  return linux && std::filesystem::is_directory(*linux, ec);
}

bool CreateFolder(std::string_view path) {
  std::optional<std::string> linux = ToLinuxPath(path);
  if (!linux) return false;
  std::error_code ec;
  std::filesystem::create_directories(*linux, ec);
  // The result of create_directories is not used; success is judged by whether the folder exists
  // afterwards.
  return FolderExists(path);
}

// Asks for a medium until the drive is ready; false when the user gives up.
bool WaitForMedium(char letter) {
  // The loop runs only for removable drives and repeats until DriveReady reports 2, so a fixed or
  // network drive passes at once.
  while (DriveKindOf(letter) == dkRemovable && DriveReady(letter) < 2) {
    std::string text = FillMsg(GetMsg(40), std::string(1, letter));
    if (Ui().MessageBox(MsgKind::Information, text, MsgButtons::OkCancel) != MsgResult::Ok)
      return false;
  }
  return true;
}

}  // namespace

bool CheckDestFolder(std::string_view path) {
  std::optional<char> letter = DriveLetterOf(path);
  if (letter && !DriveExists(*letter)) {
    ErrorText("Drive does not exist.");
    return false;
  }
  if (letter && !WaitForMedium(*letter)) return false;
  if (IsDriveRoot(path)) return true;
  if (FolderExists(path)) return true;
  if (Ui().MessageBox(MsgKind::Warning, GetMsg(37), MsgButtons::OkCancel) == MsgResult::Ok) {
    if (CreateFolder(path)) return true;
    ErrorMsg(38);
  }
  return false;
}

}  // namespace nvk
