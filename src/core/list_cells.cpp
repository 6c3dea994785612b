/*
 * Builds the display text of result-list cells: the name (zip members as member and archive), the
 * size in full or kilobyte form, the date in the chosen day/month order with a 12-hour time, the
 * attribute letters, and the folder. LocationLine chooses the location-line text by row kind.
 */
#include "core/list_cells.h"

#include <cstdio>

#include "platform/date_time.h"
#include "services/formatting.h"

namespace nvk {

std::string SizeCell(std::int64_t size, bool shortForm) {
  if (!shortForm) return FormatThousands(',', size);
  char buf[64];
  // For example, 102400 gives "100.0K" and 1536 gives "  1.5K", since the width pads to five
  // characters.
  std::snprintf(buf, sizeof buf, "%5.1fK", static_cast<double>(size) / 1024.0);
  return buf;
}

std::string DateCell(double time, const CellForms& forms) {
  if (time == 0) return {};
  const DateParts p = DecodeDateTime(time);
  // A time that decodes to no valid day shows this placeholder instead of an empty cell.
  if (!IsValidDate(p.Year, p.Month, p.Day)) return "00/00/00";
  char buf[64];
  const int first = forms.DayFirst ? p.Day : p.Month;
  const int second = forms.DayFirst ? p.Month : p.Day;
  int n = std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", first, second, p.Year);
  // The time is written after the date at offset n, and only when the date write succeeded.
  if (forms.ShowTime && n > 0) {
    // Hours 0 and 12 show as 12: 0:30 becomes "12:30 am" and 13:05 becomes "01:05 pm".
    const int hour12 = p.Hour % 12 == 0 ? 12 : p.Hour % 12;
    std::snprintf(buf + n, sizeof buf - static_cast<std::size_t>(n), " %02d:%02d %s", hour12,
                  p.Minute, p.Hour < 12 ? "am" : "pm");
  }
  return buf;
}

std::string CellText(const RecordFields& fields, std::uint8_t kind, int column,
                     const CellForms& forms) {
  switch (column) {
    case 1: {
      if (kind != rkZipMember) return fields.Name;
      const TZipEntryRec zip = fields.ZipEntry;
      return zip.EntryName.str() + "*(" + fields.Name + ")";
    }
    case 2:
      return SizeCell(fields.Size, forms.ShortSize);
    case 3:
      return DateCell(fields.Time, forms);
    case 4:
      return AttrLetters(fields.Attr);
    case 5:
      return fields.Folder;
    default:
      return {};
  }
}

std::optional<std::string> LocationLine(std::uint8_t kind, const std::string& shownFolder) {
  if (kind == rkFile) return shownFolder;
  if (kind == rkZipMember) return "(File in Zip-Archive) - " + shownFolder;
  if (kind == rkDeleted || kind == rkFolder) return std::nullopt;
  // Any kind other than the four handled above gets an empty line.
  return std::string();
}

}  // namespace nvk
