// Names of parameter files: people type Linux paths, and a bare name lies in the folder the
// dialog used last.
#pragma once

#include <string>
#include <string_view>

namespace nvk::gui {

// The folder a dialog shows for a remembered folder (engine or Linux form); empty: none.
std::string ShownFolderOfFile(std::string_view lastFolder);

// typed (trimmed, not empty) as the file to open: an absolute path as it is; any other
// name lies in lastFolder, else in the home folder. Any folder will do: parameter files
// are no search targets, so no drive needs to hold them.
std::string ParamFilePath(std::string_view typed, std::string_view lastFolder);

}  // namespace nvk::gui
