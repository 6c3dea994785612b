// The text of a result row, as the list window, the printer and text list files show it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/file_info.h"

namespace nvk {

struct RowText {
  std::string_view Name;
  std::string_view Folder;
  std::int64_t Size = 0;
  double Time = 0;
  std::uint16_t Attr = 0;
  bool ZipMember = false;  // the name shows as "member*(archive)"
  std::string_view EntryName;
};

// "member*(archive)" for a zip member row, else the name.
std::string RowName(const RowText& row);
// "dd/mm/yyyy hh:nn"; "00/00/00" for a value no calendar date can show.
std::string RowDate(double time);
// Name, size with "'" groups, date, attribute letters and the folder as a Linux path:
// blank-separated when separator is null, else with separator between the fields.
std::string FormatRowText(const RowText& row, const std::string_view* separator);

}  // namespace nvk
