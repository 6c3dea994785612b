// Date-time values: days since 1899-12-30, the fraction is the time of day (local time).
#pragma once

#include <cstdint>
#include <ctime>

namespace nvk {

struct DateParts {
  int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0, Millisecond = 0;
};

// Calendar arithmetic only, no time zone.
double EncodeDateTime(const DateParts& p);
DateParts DecodeDateTime(double dt);
// False when the parts do not form a valid date (month 13, 31 April, ...).
bool IsValidDate(int year, int month, int day);

// A file time in local time; 0 for a time not after the epoch.
double UnixToDateTime(const struct timespec& t);
struct timespec DateTimeToUnix(double dt);
// DOS packed date (high word) and time (low word).
double DosDateTimeToDateTime(std::uint32_t dos);

// The current local date-time.
double Now();

}  // namespace nvk
