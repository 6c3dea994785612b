/*
 * Converts between the Linux folder paths the search dialog shows and the engine's drive-relative
 * backslash form. It also checks that a folder exists without blocking on a hung mount.
 */
#include "gui/search/folder_paths.h"

#include <sys/stat.h>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include "core/param_validation.h"
#include "platform/paths.h"

namespace nvk::gui {

std::optional<std::string> EngineFolder(std::string_view typed) {
  std::string text = TrimBlanks(typed);
  // Empty or relative text only has its slashes turned into backslashes, e.g. "src/lib" ->
  // "src\lib"; absolute paths go through ToWinPath.
  if (text.empty() || text[0] != '/') {
    for (char& c : text)
      if (c == '/') c = '\\';
    return text;
  }
  return ToWinPath(text);
}

char FolderDrive(std::string_view engineFolder) {
  if (engineFolder.size() >= 2 && engineFolder[1] == ':') return engineFolder[0];
  return 0;
}

std::string ShownFolder(std::string_view stored, char drive) {
  if (stored.empty()) return {};
  // A folder the engine has not made relative yet still names its drive.
  if (FolderDrive(stored) != 0 && ToLinuxPath(stored)) return ShownPath(stored);
  if (drive != 0) {
    std::string win{drive, ':'};
    // Adds the missing root separator, e.g. drive 'C' with "DIR" -> "C:\DIR", but "\DIR" ->
    // "C:\DIR" unchanged.
    if (stored[0] != '\\') win += '\\';
    win += stored;
    if (ToLinuxPath(win)) return ShownPath(win);
  }
  std::string shown(stored);
  for (char& c : shown)
    if (c == '\\') c = '/';
  return shown;
}

std::string NoDriveText(std::string_view typed) {
  return "The folder " + TrimBlanks(typed) +
         " lies on no drive.\rPlease enter a folder on one of the drives shown.";
}

bool FolderAnswers(const std::string& path, int timeoutMs) {
  // The probe runs on its own thread: a hung mount keeps only that thread waiting.
  auto answer = std::make_shared<std::promise<bool>>();
  std::future<bool> result = answer->get_future();
  std::thread([answer, path] {
    struct stat st {};
    answer->set_value(::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode));
  }).detach();
  if (result.wait_for(std::chrono::milliseconds(timeoutMs)) != std::future_status::ready)
    return false;
  return result.get();
}

}  // namespace nvk::gui
