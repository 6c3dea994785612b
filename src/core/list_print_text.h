// The lines of a printed result list: header, one line per row, summary.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/search_function.h"

namespace nvk {

// Up to this many rows print without asking (15 pages of 55 rows).
inline constexpr std::int32_t kPrintRowsUnasked = 825;

// The lines before the rows; now is the time shown in the heading.
std::vector<std::string> PrintHeadLines(TFunc& f, double now);
// The mark and the print text of a row; nothing for rows without text (folder rows).
std::optional<std::string> PrintRowLine(TFunc& f, std::int32_t row);
// The lines after the rows.
std::vector<std::string> PrintFootLines(TFunc& f);

}  // namespace nvk
