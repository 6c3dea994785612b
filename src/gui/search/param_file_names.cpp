/*
 * Resolves typed parameter-file names: absolute paths stay as they are, and bare names go into the
 * last folder or the home folder.
 */
#include "gui/search/param_file_names.h"

#include <QDir>

#include "gui/qt_strings.h"
#include "platform/paths.h"

namespace nvk::gui {

std::string ShownFolderOfFile(std::string_view lastFolder) {
  if (lastFolder.empty()) return {};
  return ShownPath(lastFolder);
}

std::string ParamFilePath(std::string_view typed, std::string_view lastFolder) {
  if (!typed.empty() && typed[0] == '/') return std::string(typed);
  std::string folder = ShownFolderOfFile(lastFolder);
  // A last folder that is missing or not in Linux form falls back to home, e.g. "p.ini" with no
  // last folder -> home + "/p.ini".
  if (folder.empty() || folder[0] != '/') folder = ToStd(QDir::homePath());
  if (folder.back() != '/') folder += '/';
  return folder + std::string(typed);
}

}  // namespace nvk::gui
