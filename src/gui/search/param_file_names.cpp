#include "gui/search/param_file_names.h"

#include <QDir>

#include "gui/search/qt_strings.h"
#include "platform/paths.h"

namespace nvk::gui {

std::string ShownFolderOfFile(std::string_view lastFolder) {
  if (lastFolder.empty()) return {};
  return ShownPath(lastFolder);
}

std::optional<std::string> EngineFileName(std::string_view typed, std::string_view lastFolder) {
  std::string path(typed);
  if (path.empty() || path[0] != '/') {
    std::string folder = ShownFolderOfFile(lastFolder);
    if (folder.empty() || folder[0] != '/') folder = ToStd(QDir::homePath());
    if (folder.back() != '/') folder += '/';
    path = folder + path;
  }
  return ToWinPath(path);
}

std::string FileOnNoDriveText(std::string_view typed) {
  return "The file " + std::string(typed) +
         " lies on no drive.\rPlease choose a file on one of the drives.";
}

}  // namespace nvk::gui
