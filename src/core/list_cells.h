// The texts of the result-list window's cells and of its location line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/search_function.h"

namespace nvk {

struct CellForms {
  bool DayFirst = false;   // "dd/mm/yyyy" instead of "mm/dd/yyyy"
  bool ShowTime = true;    // " hh:mm am/pm" after the date
  bool ShortSize = false;  // "100.0K" instead of "102,400"
};

// "102,400" or "%5.1fK" of size / 1024.
std::string SizeCell(std::int64_t size, bool shortForm);
// The date in the chosen order with the 12-hour time; empty for time 0.
std::string DateCell(double time, const CellForms& forms);
// Column 1..6 of a row of kind 0, 3, 6 or 7 (zip members as "member*(archive)").
std::string CellText(const RecordFields& fields, std::uint8_t kind, int column,
                     const CellForms& forms);
// What the location line shows for the current row: its folder, the zip note and folder,
// an empty line, or nothing (deleted and folder rows leave the line as it is). shownFolder
// is the folder as a person sees it.
std::optional<std::string> LocationLine(std::uint8_t kind, const std::string& shownFolder);

}  // namespace nvk
