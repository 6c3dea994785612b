/*
 * Builds the printed form of a result list as plain lines: a heading with date, program name and
 * underlined title, one line per row with text, and the summary. The text-search kind adds a "Text
 * to Find" line to the head and a second summary line to the foot.
 */
#include "core/list_print_text.h"

#include "core/list_file.h"
#include "core/list_file_format.h"
#include "services/formatting.h"

namespace nvk {

std::vector<std::string> PrintHeadLines(TFunc& f, double now) {
  // The 59 spaces place the date toward the right edge of the heading line.
  std::vector<std::string> lines{"",          std::string(59, ' ') + FormatDateHeader(now),
                                 "",          "Norvalek for Windows 2.80",
                                 "",          "",
                                 f.ListTitle, RepeatChar(f.ListTitle, '-'),
                                 "",          ""};
  if (f.FuncId == kKindText) {
    lines.push_back("Text to Find: " + TextToFindLine(f));
    lines.push_back("");
    lines.push_back("");
  }
  return lines;
}

std::optional<std::string> PrintRowLine(TFunc& f, std::int32_t row) {
  // Deleted rows start with "-", the others with a space, so the row texts stay aligned.
  const std::string mark = f.IsDeleted(row) ? "-" : " ";
  FormattedRow text = f.FormatRecord(row);
  if (!text.HasText) return std::nullopt;
  return mark + text.Text;
}

std::vector<std::string> PrintFootLines(TFunc& f) {
  std::vector<std::string> lines{"", "", f.SummaryText()};
  if (f.FuncId == kKindText) lines.push_back(f.SecondText());
  return lines;
}

}  // namespace nvk
