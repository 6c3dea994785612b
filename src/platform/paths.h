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

}  // namespace nvk
