// Editing the end of an engine path ("C:\DATA\").
#pragma once

#include <cstddef>
#include <string>

namespace nvk {

// Drops trailing "." and "\" characters (C:\DATA\ -> C:\DATA, C:\ -> C:); a lone "\"
// becomes empty, any other single character stays.
void TrimPathEnd(std::string& path, std::size_t maxLength);
// Appends "\" unless the path already ends in one; the result is cut to maxLength.
void AddBackslash(std::string& path, std::size_t maxLength);

}  // namespace nvk
