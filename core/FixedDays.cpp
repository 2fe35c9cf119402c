/*
 * Converts between proleptic Gregorian dates and fixed day numbers using floor division
 * throughout, so years at or before 0 behave like later ones. FixedToGregorian finds the year
 * first, then the month from the days before it.
 */
#include "FixedDays.h"

#include "CalendarMath.h"
#include "QAVKITDateTime.h"

namespace {

constexpr int GregorianEpoch = 1;

} // namespace

bool IsGregorianLeapYear(int year) {
  return FloorMod(year, 4) == 0 && (FloorMod(year, 100) != 0 || FloorMod(year, 400) == 0);
}

int DaysInGregorianYear(int year) { return IsGregorianLeapYear(year) ? 366 : 365; }

// Calendrical Calculations (Reingold and Dershowitz): whole years before, then the months
// before as if February had 30 days, corrected for the real February.
int GregorianToFixed(int year, int month, int day) {
  // Worked for 1 March 2012: 734502 days before the year, 61 from (367*3 - 362)/12, k = -1 for a
  // leap year, plus day 1, gives 734563.
  const std::int64_t y = std::int64_t{year} - 1;
  const int k = month <= 2 ? 0 : (IsGregorianLeapYear(year) ? -1 : -2);
  return static_cast<int>((GregorianEpoch - 1) + 365 * y + FloorQuot(y, 4) - FloorQuot(y, 100) +
                          FloorQuot(y, 400) + FloorQuot(367 * std::int64_t{month} - 362, 12) + k +
                          day);
}

int GregorianYearFromFixed(int fixed) {
  // The estimate is either the year itself or one below it; startOfNext, 1 January of the year
  // after the estimate, decides which.
  const std::int64_t approx = FloorQuot((std::int64_t{fixed} - GregorianEpoch + 2) * 400, 146097);
  const std::int64_t startOfNext = GregorianEpoch + 365 * approx + FloorQuot(approx, 4) -
                                   FloorQuot(approx, 100) + FloorQuot(approx, 400);
  return static_cast<int>(fixed >= startOfNext ? approx + 1 : approx);
}

CalendarDate FixedToGregorian(int fixed) {
  const int year = GregorianYearFromFixed(fixed);
  const int prior = fixed - GregorianToFixed(year, 1, 1);
  const int correction =
      fixed < GregorianToFixed(year, 3, 1) ? 0 : (IsGregorianLeapYear(year) ? 1 : 2);
  // `correction` treats February as 30 days. 1 March 2012 has 60 days prior and correction 1, and
  // (12*61 + 373)/367 floors to 3.
  const int month = static_cast<int>(FloorQuot(12 * std::int64_t{prior + correction} + 373, 367));
  return {year, month, fixed - GregorianToFixed(year, month, 1) + 1};
}

// Fixed day 1 is a Monday, so FloorMod(1, 7) + 1 = 2 stands for Monday.
int DayOfWeekFromFixed(int fixed) { return static_cast<int>(FloorMod(fixed, 7)) + 1; }

int DateToFixed(TDateTime date) { return DayNumber(date) + FixedOfDayZero; }

TDateTime FixedToDate(int fixed) { return fixed - FixedOfDayZero; }
