/*
 * Builds user-facing texts: sizes in bytes, KB or MB, grouped digits, attribute letters and two
 * date layouts, plus a lenient integer parser for edit fields. Numbers go through snprintf into
 * fixed buffers, and dates come from DecodeDateTime parts.
 */
#include "services/formatting.h"

#include <charconv>
#include <cstdio>

#include "platform/date_time.h"
#include "platform/file_info.h"

namespace nvk {

namespace {

std::string Printf(const char* format, double value) {
  char buf[64];
  int n = std::snprintf(buf, sizeof buf, format, value);
  // A negative snprintf result, an encoding error, yields an empty string.
  return std::string(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
}

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

std::string FormatSize(bool megabytesOnly, std::int64_t size) {
  const double bytes = static_cast<double>(size);
  // 1024000 bytes is the switch point: 1024000/1048576 is about 0.98, shown as " 1.0 MB", while
  // 1023999 still gives "1000 KB".
  if (megabytesOnly || size >= 1024000) return Printf("%4.1f MB", bytes / 1048576.0);
  // The padding is trimmed, so 512 gives "512 Bytes" while 10240 goes on to "  10 KB".
  if (size < 10240) return std::string(TrimBlanks(Printf("%6.0f Bytes", bytes)));
  return Printf("%4.0f KB", bytes / 1024.0);
}

std::string FormatThousands(char separator, std::int64_t value) {
  // The magnitude as unsigned, so that the smallest value has one too.
  std::uint64_t magnitude =
      value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  std::string digits = std::to_string(magnitude);
  std::string out;
  out.reserve(digits.size() + digits.size() / 3 + 1);
  if (value < 0) out += '-';
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A separator goes before each digit with a multiple of three digits after it: "1234567" gets
    // one before index 1 and one before index 4, giving "1.234.567".
    if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
    out += digits[i];
  }
  return out;
}

std::string AttrLetters(std::uint16_t attributes) {
  std::string out;
  if (attributes & faArchive) out += 'A';
  if (attributes & faSysFile) out += 'S';
  if (attributes & faReadOnly) out += 'R';
  if (attributes & faHidden) out += 'H';
  return out;
}

std::string RepeatChar(std::string_view tmpl, char ch) {
  return std::string(tmpl.size(), ch);
}

bool TrimToInt(std::string_view text, int& out) {
  out = 0;
  std::string_view t = TrimBlanks(text);
  // A blank or all-space text counts as a valid 0.
  if (t.empty()) return true;
  // A leading "+" and "$" hex are integer texts too.
  bool negative = false;
  if (t.front() == '+' || t.front() == '-') {
    negative = t.front() == '-';
    t.remove_prefix(1);
  }
  int base = 10;
  if (!t.empty() && t.front() == '$') {
    base = 16;
    t.remove_prefix(1);
  } else if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
    base = 16;
    t.remove_prefix(2);
  }
  if (t.empty()) return false;
  // Unsigned, so that a second sign is refused.
  unsigned long long magnitude = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), magnitude, base);
  if (ec != std::errc() || end != t.data() + t.size()) return false;
  // The negative limit is one larger, so "-2147483648" fits; negating through long long keeps that
  // value from overflowing int. "-$80" gives -128.
  if (magnitude > (negative ? 2147483648ULL : 2147483647ULL)) return false;
  out =
      negative ? static_cast<int>(-static_cast<long long>(magnitude)) : static_cast<int>(magnitude);
  return true;
}

std::string FormatDateShort(double dt) {
  DateParts p = DecodeDateTime(dt);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d", p.Day, p.Month, p.Year, p.Hour,
                p.Minute);
  return buf;
}

std::string FormatDateHeader(double dt) {
  DateParts p = DecodeDateTime(dt);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d - %d:%02d", p.Day, p.Month, p.Year, p.Hour,
                p.Minute);
  return buf;
}

}  // namespace nvk
