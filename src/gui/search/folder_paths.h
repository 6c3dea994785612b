// The folder edits of the search dialog show and take Linux paths; the engine keeps
// folders relative to each selected drive's root.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nvk::gui {

// A typed folder as the engine takes it: an absolute Linux path becomes "C:\DIR" on the
// drive that holds it (so that drive gets selected); a relative one stays relative to every
// selected drive. nullopt when no drive holds an absolute path.
std::optional<std::string> EngineFolder(std::string_view typed);

// The drive letter an engine folder names ("C:\DIR" -> 'C'), else 0.
char FolderDrive(std::string_view engineFolder);

// What the edit shows for a stored folder: the folder under drive's root as a Linux path,
// or the folder itself with "/" separators when no drive is given or mapped.
std::string ShownFolder(std::string_view stored, char drive);

// The message for a typed folder that lies on no drive.
std::string NoDriveText(std::string_view typed);

// Whether path is a folder, asked without waiting long: a network root that does not
// answer within timeoutMs counts as absent, and the dialog goes on at once.
bool FolderAnswers(const std::string& path, int timeoutMs = 300);

}  // namespace nvk::gui
