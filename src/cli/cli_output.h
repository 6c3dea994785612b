// Printing a result list: Linux paths (one a line or NUL-ended), the text-list report, the
// own list format.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "core/search_function.h"

namespace nvk {

// Gives stdout one large buffer: lists are written without a flush per line.
void BufferStdout();

// The Linux path of a row: folders end in "/", a zip member is "<archive>::<member>".
// Rows that name no file (separators, text lines, deleted files) give nothing.
std::string RowPath(TFunc& func, std::int32_t index);

enum class PathEnd { NewLine, Nul };

// Every row in list order. A separator row closing a group gives an empty line (none with
// Nul); a found line of a text list follows its file as its indented Line (none with Nul).
void WritePathList(TFunc& func, PathEnd end, std::FILE* out);

}  // namespace nvk
