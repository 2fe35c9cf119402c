/*
 * Converts between Julian-calendar dates and fixed day numbers, with a leap year wherever the year
 * is divisible by 4 under floor modulus, so negative years work too. JulianToFixed counts days
 * arithmetically; FixedToJulian estimates the year and then recovers month and day by converting
 * trial dates back through JulianToFixed.
 */
#include "JulianCalendar.h"

#include "CalendarMath.h"

namespace {

constexpr int JulianEpoch = -1;

} // namespace

bool IsJulianLeapYear(int year) { return FloorMod(year, 4) == 0; }

int DaysInJulianYear(int year) { return IsJulianLeapYear(year) ? 366 : 365; }

// Calendrical Calculations (Reingold and Dershowitz), with a leap day every fourth year.
int JulianToFixed(int year, int month, int day) {
  const std::int64_t y = std::int64_t{year} - 1;
  // The 367/12 term treats February as 30 days, so months after it take back 1 day in leap years
  // and 2 otherwise: 1 March of year 1 gives -2 + 61 - 2 + 1 = fixed 58.
  const int k = month <= 2 ? 0 : (IsJulianLeapYear(year) ? -1 : -2);
  return static_cast<int>((JulianEpoch - 1) + 365 * y + FloorQuot(y, 4) +
                          FloorQuot(367 * std::int64_t{month} - 362, 12) + k + day);
}

int JulianYearFromFixed(int fixed) {
  return static_cast<int>(FloorQuot(4 * (std::int64_t{fixed} - JulianEpoch) + 1464, 1461));
}

CalendarDate FixedToJulian(int fixed) {
  const int year = JulianYearFromFixed(fixed);
  const int prior = fixed - JulianToFixed(year, 1, 1);
  const int correction = fixed < JulianToFixed(year, 3, 1) ? 0 : (IsJulianLeapYear(year) ? 1 : 2);
  const int month = static_cast<int>(FloorQuot(12 * std::int64_t{prior + correction} + 373, 367));
  return {year, month, fixed - JulianToFixed(year, month, 1) + 1};
}

CalendarDate GregorianToJulianCal(int year, int month, int day) {
  return FixedToJulian(GregorianToFixed(year, month, day));
}
