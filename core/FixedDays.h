#pragma once

#include "TDateTime.h"

// Fixed day numbers, the one day count on which every calendar of the library meets: fixed day 1
// is Monday 1 January of year 1 in the proleptic Gregorian calendar. Years are astronomical
// (year 0 is 1 BC, year -1 is 2 BC). The routines are exact for any fixed day within
// +-5,000,000 (years about -13,700 to 13,700).

// A day of some calendar; which one is the caller's to know.
struct CalendarDate {
  int Year = 0;
  int Month = 0; // 1..12, or 1..13 in the Jewish calendar
  int Day = 0;
  friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

// The fixed day of 30 December 1899, day 0 of TDateTime.
inline constexpr int FixedOfDayZero = 693594;

bool IsGregorianLeapYear(int year);
int DaysInGregorianYear(int year);

int GregorianToFixed(int year, int month, int day);
int GregorianYearFromFixed(int fixed);
CalendarDate FixedToGregorian(int fixed);

// 1 = Sunday .. 7 = Saturday.
int DayOfWeekFromFixed(int fixed);

// The fixed day of a date value's day (its time of day is ignored), and the date value of a
// fixed day.
int DateToFixed(TDateTime date);
TDateTime FixedToDate(int fixed);
