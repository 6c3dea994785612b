// Texts shown to the user: sizes, counts, attribute letters, dates.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace nvk {

// "10239 Bytes", "  10 KB", " 1.0 MB"; with megabytesOnly always the MB form.
std::string FormatSize(bool megabytesOnly, std::int64_t size);
// 1234567 with '.' -> "1.234.567"; negative values get a leading "-".
std::string FormatThousands(char separator, std::int64_t value);
// "A", "S", "R", "H" for archive, system, read-only, hidden, in that order.
std::string AttrLetters(std::uint16_t attributes);
// As many copies of ch as tmpl has bytes.
std::string RepeatChar(std::string_view tmpl, char ch);
// 0 for a blank text; false for a text that is no integer (or too large for int).
[[nodiscard]] bool TrimToInt(std::string_view text, int& out);

// "dd/mm/yyyy hh:nn", the form of list rows.
std::string FormatDateShort(double dt);
// "dd/mm/yyyy - h:nn", the form of headers.
std::string FormatDateHeader(double dt);

}  // namespace nvk
