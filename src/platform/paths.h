// Conversion between the engine's "C:\FOLDER\NAME" paths and Linux paths.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nvk {

// "C:\A\B" -> "<root of C>/A/B"; "C:" and "C:\" -> the root. Empty when the letter is
// unmapped or the text is not of that form.
std::optional<std::string> ToLinuxPath(std::string_view winPath);

// An absolute Linux path -> "C:\A\B" on the drive whose root is the longest prefix.
// Empty when no drive holds it or a name in it holds a backslash.
std::optional<std::string> ToWinPath(std::string_view linuxPath);

// The path a person sees for an engine path: "C:\A\B\" -> "/srv/c/A/B/". A trailing
// separator is kept, so folders still read as folders. Text that names no mapped drive
// comes back unchanged (it may already be a Linux path, or a message of its own).
std::string ShownPath(std::string_view winPath);

// True for the engine's form: a letter and a colon ("C:\DIR\F.NVL", "C:").
bool HasDriveLetter(std::string_view name);

// Where a file that a person names for the program's own use (list, parameter and log
// files, the viewer's file) lies. Such files are no search targets, so they may lie
// anywhere: "C:\DIR\F.NVL" goes through the drive map, an absolute Linux path is taken
// as it is, and any other name lies in baseFolder (a Linux folder or the drive form).
// Empty when the drive is unmapped, or when the name is relative and there is no base.
std::optional<std::string> OwnFilePath(std::string_view name, std::string_view baseFolder = {});

}  // namespace nvk
