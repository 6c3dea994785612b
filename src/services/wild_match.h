// Wildcard matching ("*" any run, "?" one character) and the reserved device names.
#pragma once

#include <array>
#include <string_view>

namespace nvk {

// Case-sensitive; callers upper-case both sides when they want case-blind matching.
bool WildMatch(const char* pattern, const char* name);
// The same for two strings; an embedded NUL ends a string as it would in WildMatch.
bool WildMatchStr(std::string_view pattern, std::string_view name);

// File names that the system refuses to read or write, tested in this order.
inline constexpr std::array<std::string_view, 8> ReservedNames = {"NUL", "NUL.*", "COM?", "COM?.*",
                                                                  "PRN", "PRN.*", "LPT?", "LPT?.*"};

// True when the name (without folder) matches one of ReservedNames.
bool IsReservedName(std::string_view fileNamePart);

}  // namespace nvk
