/*
 * Converts between calendar dates and date-time values counted in days from 1899-12-30, with the
 * time of day as the fraction, using integer day counts from 1970-01-01 as the bridge.
 * EncodeDateTime and DecodeDateTime do calendar arithmetic only. The Unix and DOS converters go
 * through local time with localtime_r and mktime, and Now reads the realtime clock through
 * UnixToDateTime.
 */
#include "platform/date_time.h"

#include <cmath>

namespace nvk {

namespace {

constexpr double MsPerDay = 86400000.0;

bool IsLeap(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m) {
  static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // m must be 1..12; February gets 29 in leap years such as 2000 but not in 1900.
  return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// Days from 1970-01-01 to the civil date (proleptic Gregorian).
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
  // The year is counted from March so the leap day falls at its end; e.g. 1970-01-01 becomes month
  // 11 of 1969, giving doy 306, doe 135080, era 4 and 4 * 146097 + 135080 - 719468 = 0.
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

void CivilFromDays(long long z, int& year, int& month, int& day) {
  z += 719468;
  // Inverse of DaysFromCivil; the era step rounds toward negative infinity for days before
  // 0000-03-01.
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long y = static_cast<long long>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(y + (month <= 2));
}

// 1899-12-30 counted from 1970-01-01.
constexpr long long EpochOffsetDays = -25569;

}  // namespace

bool IsValidDate(int year, int month, int day) {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
         day <= DaysInMonth(year, month);
}

double EncodeDateTime(const DateParts& p) {
  // Subtracting the negative offset adds 25569, so 1970-01-01 encodes as 25569.0.
  double days = static_cast<double>(
      DaysFromCivil(p.Year, static_cast<unsigned>(p.Month), static_cast<unsigned>(p.Day)) -
      EpochOffsetDays);
  // e.g. 12:00:00.000 is 43200000 ms, half a day; for 1899-12-29 the result is -1 - 0.5 = -1.5.
  double ms = ((p.Hour * 60.0 + p.Minute) * 60.0 + p.Second) * 1000.0 + p.Millisecond;
  // Before 1899-12-30 the fraction counts forward from the negative whole day.
  return days >= 0 ? days + ms / MsPerDay : days - ms / MsPerDay;
}

DateParts DecodeDateTime(double dt) {
  DateParts p;
  double whole = std::trunc(dt);
  // Rounded to the millisecond so that 12:00 does not come back as 11:59:59.999.
  long long ms = std::llround(std::fabs(dt - whole) * MsPerDay);
  // A fraction within half a millisecond of midnight rounds to a full day and is carried into the
  // whole part, e.g. 1.9999999999 decodes as day 2 at 00:00.
  if (ms >= 86400000) {
    ms -= 86400000;
    whole += dt >= 0 ? 1 : -1;
  }
  // trunc and fabs mirror EncodeDateTime: for -1.5 the whole part -1 gives the date and 0.5 the
  // time 12:00.
  CivilFromDays(static_cast<long long>(whole) + EpochOffsetDays, p.Year, p.Month, p.Day);
  p.Millisecond = static_cast<int>(ms % 1000);
  p.Second = static_cast<int>(ms / 1000 % 60);
  p.Minute = static_cast<int>(ms / 60000 % 60);
  p.Hour = static_cast<int>(ms / 3600000);
  return p;
}

double UnixToDateTime(const struct timespec& t) {
  if (t.tv_sec <= 0) return 0;
  struct tm lt {};
  time_t secs = t.tv_sec;
  // A failed conversion also gives 0, the value that stands for no date.
  if (!localtime_r(&secs, &lt)) return 0;
  // Nanoseconds are cut to whole milliseconds, not rounded.
  DateParts p{lt.tm_year + 1900,
              lt.tm_mon + 1,
              lt.tm_mday,
              lt.tm_hour,
              lt.tm_min,
              lt.tm_sec,
              static_cast<int>(t.tv_nsec / 1000000)};
  return EncodeDateTime(p);
}

struct timespec DateTimeToUnix(double dt) {
  DateParts p = DecodeDateTime(dt);
  struct tm lt {};
  lt.tm_year = p.Year - 1900;
  lt.tm_mon = p.Month - 1;
  lt.tm_mday = p.Day;
  lt.tm_hour = p.Hour;
  lt.tm_min = p.Minute;
  lt.tm_sec = p.Second;
  // -1 lets mktime decide whether daylight saving applies on that date.
  lt.tm_isdst = -1;
  struct timespec ts {};
  ts.tv_sec = mktime(&lt);
  ts.tv_nsec = static_cast<long>(p.Millisecond) * 1000000L;
  return ts;
}

double DosDateTimeToDateTime(std::uint32_t dos) {
  // The packed value holds year - 1980 in 7 bits, month in 4, day in 5, hour in 5, minute in 6 and
  // the seconds halved in 5.
  int year = 1980 + static_cast<int>((dos >> 25) & 0x7F);
  int month = static_cast<int>((dos >> 21) & 0x0F);
  int day = static_cast<int>((dos >> 16) & 0x1F);
  int hour = static_cast<int>((dos >> 11) & 0x1F);
  int minute = static_cast<int>((dos >> 5) & 0x3F);
  int second = static_cast<int>((dos & 0x1F) * 2);
  // Fields outside the calendar, such as month 0 or second 62, give 0 instead of a date.
  if (!IsValidDate(year, month, day) || hour > 23 || minute > 59 || second > 59) return 0;
  return EncodeDateTime({year, month, day, hour, minute, second, 0});
}

double Now() {
  struct timespec ts {};
  clock_gettime(CLOCK_REALTIME, &ts);
  return UnixToDateTime(ts);
}

}  // namespace nvk
