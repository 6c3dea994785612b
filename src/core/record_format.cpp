/*
 * Builds the one-line text of a result row. RowName forms the name column, turning a zip member
 * into "member*(archive)" by cutting the entry path down to its file name. RowDate keeps values
 * outside the showable calendar range away from the date formatter. FormatRowText joins name,
 * size, date, attributes and folder, padding the first fields to fixed widths.
 */
#include "core/record_format.h"

#include <cmath>

#include "platform/paths.h"
#include "services/formatting.h"

namespace nvk {

namespace {

// Day counts of 01/01/0100 and 31/12/9999, the dates a row can show.
constexpr double kFirstShownDay = -657434;
constexpr double kLastShownDay = 2958466;

std::string_view FileNamePart(std::string_view path) {
  // Cuts after the last backslash, slash or colon, so "dir\a.txt" gives "a.txt"; a path with none
  // of them is returned whole.
  std::size_t cut = path.find_last_of("\\/:");
  return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

}  // namespace

std::string RowName(const RowText& row) {
  if (!row.ZipMember) return std::string(row.Name);
  std::string name(FileNamePart(row.EntryName));
  name += "*(";
  name += row.Name;
  name += ")";
  return name;
}

std::string RowDate(double time) {
  // NaN and infinite values fail isfinite and get the placeholder, as do values outside the range.
  if (!std::isfinite(time) || time < kFirstShownDay || time >= kLastShownDay) return "00/00/00";
  return FormatDateShort(time);
}

std::string FormatRowText(const RowText& row, const std::string_view* separator) {
  std::string name = RowName(row);
  std::string size = FormatThousands('\'', row.Size);
  std::string date = RowDate(row.Time);
  std::string attr = AttrLetters(row.Attr);
  // People read the folder as a Linux path.
  std::string folder = ShownPath(row.Folder);
  std::string text;
  // Widths are minimums, not limits: "a.txt" in 12 gets 7 blanks after it, "1'234" in 12 gets 7
  // blanks before it, and a longer value is appended whole, shifting the later fields.
  auto field = [&text](const std::string& value, std::size_t width, bool left) {
    std::size_t pad = value.size() < width ? width - value.size() : 0;
    if (!left) text.append(pad, ' ');
    text += value;
    if (left) text.append(pad, ' ');
  };
  // A null separator gives a single blank between the fields.
  std::string_view sep = separator ? *separator : std::string_view(" ");
  field(name, 12, true);
  text += sep;
  field(size, 12, false);
  text += sep;
  text += date;
  text += sep;
  field(attr, 4, true);
  text += sep;
  text += folder;
  return text;
}

}  // namespace nvk
