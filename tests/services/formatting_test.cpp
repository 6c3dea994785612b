/*
 * Checks the helpers that turn sizes, grouped numbers, attribute bits, header rules, typed
 * integers and encoded date-times into display text. Each table row streams its input into the
 * failure message, so a failing row can be found.
 */
#include "services/formatting.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/date_time.h"
#include "platform/file_info.h"

namespace nvk {
namespace {

TEST(FormatSize, Boundaries) {
  // The first field picks the megabyte form. Otherwise 10239 stays in bytes, 10240 becomes
  // right-aligned kilobytes, and from 1024000 the size is shown in megabytes with one decimal.
  // Wide values simply grow past the usual width.
  const std::tuple<bool, std::int64_t, const char*> cases[] = {
      {false, 0, "0 Bytes"},       {false, 10239, "10239 Bytes"},
      {false, 10240, "  10 KB"},   {false, 1023999, "1000 KB"},
      {false, 1024000, " 1.0 MB"}, {false, 1048576 * 1500LL, "1500.0 MB"},
      {true, 0, " 0.0 MB"},        {true, 5 * 1048576LL, " 5.0 MB"},
  };
  for (auto [mb, size, text] : cases) EXPECT_EQ(FormatSize(mb, size), text) << size;
}

TEST(FormatThousands, Groups) {
  // The minus sign goes in front of the first group, as -1234 giving -1.234 shows. Both 64-bit
  // extremes check the widest values.
  const std::tuple<char, std::int64_t, const char*> cases[] = {
      {'.', 0, "0"},
      {'.', 999, "999"},
      {'.', 1000, "1.000"},
      {'.', -1234, "-1.234"},
      {'.', 1234567, "1.234.567"},
      {'\'', 100000, "100'000"},
      {',', INT64_MAX, "9,223,372,036,854,775,807"},
      {',', INT64_MIN, "-9,223,372,036,854,775,808"},
  };
  for (auto [sep, value, text] : cases) EXPECT_EQ(FormatThousands(sep, value), text) << value;
}

TEST(AttrLetters, FixedOrder) {
  EXPECT_EQ(AttrLetters(0), "");
  EXPECT_EQ(AttrLetters(faReadOnly | faArchive), "AR");
  // faAnyFile gives all four letters in the fixed order A, S, R, H. The next case shows that the
  // directory bit adds no letter.
  EXPECT_EQ(AttrLetters(faAnyFile), "ASRH");
  EXPECT_EQ(AttrLetters(faDirectory | faHidden), "H");
  EXPECT_EQ(AttrLetters(faSysFile | faHidden), "SH");
}

TEST(RepeatChar, OnePerByte) {
  EXPECT_EQ(RepeatChar("Name", '-'), "----");
  EXPECT_EQ(RepeatChar("", '='), "");
}

TEST(TrimToInt, ValidAndInvalid) {
  // Blank text counts as zero and "$" marks hexadecimal, so "$1F" is 31. Text outside the int
  // range, or with any stray character, fails.
  const std::tuple<const char*, bool, int> cases[] = {
      {"", true, 0},
      {"   ", true, 0},
      {" 42 ", true, 42},
      {"-17", true, -17},
      {"+5", true, 5},
      {"$1F", true, 31},
      {"2147483647", true, INT_MAX},
      {"-2147483648", true, INT_MIN},
      {"2147483648", false, 0},
      {"12a", false, 0},
      {"--5", false, 0},
      {"-", false, 0},
      {"1 2", false, 0},
  };
  for (auto [text, ok, value] : cases) {
    int out = -99;
    EXPECT_EQ(TrimToInt(text, out), ok) << text;
    if (ok) {
      EXPECT_EQ(out, value) << text;
    }
  }
}

TEST(FormatDate, RowAndHeaderForms) {
  // The row form pads the hour to two digits and the header form does not, so 09:05 against 9:05
  // tells the two apart.
  double dt = EncodeDateTime({2024, 3, 7, 9, 5, 30, 0});
  EXPECT_EQ(FormatDateShort(dt), "07/03/2024 09:05");
  EXPECT_EQ(FormatDateHeader(dt), "07/03/2024 - 9:05");
  double evening = EncodeDateTime({1999, 12, 31, 23, 59, 0, 0});
  EXPECT_EQ(FormatDateShort(evening), "31/12/1999 23:59");
  EXPECT_EQ(FormatDateHeader(evening), "31/12/1999 - 23:59");
}

}  // namespace
}  // namespace nvk
