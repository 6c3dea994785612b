// Names of parameter files: people type Linux paths; this is the one place that turns them
// into the form the engine's parameter-file code opens.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nvk::gui {

// The folder a dialog shows for a remembered folder (engine or Linux form); empty: none.
std::string ShownFolderOfFile(std::string_view lastFolder);

// typed (trimmed, not empty): an absolute path as it is; any other name lies in lastFolder,
// else in the home folder. nullopt when no drive holds the file.
std::optional<std::string> EngineFileName(std::string_view typed, std::string_view lastFolder);

// The message for a file that lies on no drive.
std::string FileOnNoDriveText(std::string_view typed);

}  // namespace nvk::gui
