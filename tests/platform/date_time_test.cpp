/*
 * Checks conversions between calendar parts and day counts, where 1899-12-30 is day 0 and the
 * fraction is the time of day, plus date checks, Unix times and packed DOS times.
 */
#include "platform/date_time.h"

#include <gtest/gtest.h>

namespace nvk {
namespace {

TEST(DateTime, DayCountsOfKnownDates) {
  // Before day 0 the fraction still counts into the day: -1.75 is the 29th at 18:00.
  const std::pair<DateParts, double> cases[] = {
      {{1899, 12, 30, 0, 0, 0, 0}, 0.0},    {{1900, 1, 1, 0, 0, 0, 0}, 2.0},
      {{1970, 1, 1, 0, 0, 0, 0}, 25569.0},  {{2000, 2, 29, 12, 0, 0, 0}, 36585.5},
      {{1899, 12, 29, 18, 0, 0, 0}, -1.75},
  };
  for (const auto& [parts, days] : cases) {
    EXPECT_DOUBLE_EQ(EncodeDateTime(parts), days) << days;
    DateParts back = DecodeDateTime(days);
    EXPECT_EQ(back.Year, parts.Year);
    EXPECT_EQ(back.Month, parts.Month);
    EXPECT_EQ(back.Day, parts.Day);
    EXPECT_EQ(back.Hour, parts.Hour);
    EXPECT_EQ(back.Minute, parts.Minute);
  }
}

TEST(DateTime, DecodeRoundsToTheMillisecond) {
  double dt = EncodeDateTime({2021, 6, 1, 23, 59, 59, 999});
  DateParts p = DecodeDateTime(dt);
  EXPECT_EQ(p.Second, 59);
  EXPECT_EQ(p.Millisecond, 999);
  EXPECT_EQ(DecodeDateTime(EncodeDateTime({2021, 6, 1, 12, 0, 0, 0})).Hour, 12);
}

TEST(DateTime, ValidDates) {
  EXPECT_TRUE(IsValidDate(2000, 2, 29));
  // 1900 is no leap year: a century year divisible by 4 but not by 400.
  EXPECT_FALSE(IsValidDate(1900, 2, 29));
  EXPECT_FALSE(IsValidDate(2023, 4, 31));
  EXPECT_FALSE(IsValidDate(2023, 13, 1));
  EXPECT_FALSE(IsValidDate(2023, 0, 1));
}

TEST(DateTime, UnixTimesInUtc) {
  // Tests run with TZ=UTC.
  EXPECT_DOUBLE_EQ(UnixToDateTime({86400, 0}), 25570.0);
  EXPECT_EQ(UnixToDateTime({0, 0}), 0.0);
  // The epoch itself and earlier times both give 0.0 rather than a day count.
  EXPECT_EQ(UnixToDateTime({-5, 0}), 0.0);
  struct timespec back = DateTimeToUnix(25570.5);
  EXPECT_EQ(back.tv_sec, 86400 + 43200);
}

TEST(DateTime, DosDates) {
  // 2001-02-03 04:05:06
  std::uint32_t dos = (21u << 25) | (2u << 21) | (3u << 16) | (4u << 11) | (5u << 5) | 3u;
  EXPECT_DOUBLE_EQ(DosDateTimeToDateTime(dos), EncodeDateTime({2001, 2, 3, 4, 5, 6, 0}));
  EXPECT_EQ(DosDateTimeToDateTime(0), 0.0);  // month 0 is no date
}

}  // namespace
}  // namespace nvk
