#pragma once

#include "FixedDays.h"
#include "TDateTime.h"

#include <array>
#include <optional>
#include <string>

// The tabular Islamic (Hijri) calendar with the civil epoch: 1 Muharram 1 AH is Friday
// 16 July 622 (Julian). Eleven of every 30 years are leap years of 355 days; the months
// alternate 30 and 29 days from Muharram, and Zul Hijjah has 30 days in a leap year.

// The month name sets (1..12) and the selector that picks one: 1 or 2, any other value gives
// empty names.
extern std::array<std::array<std::string, 12>, 2> MuslimMonthNameSets;
extern int MuslimMonthNameSet;

// The Muslim date of a date value's day. A day on or after 15 October 1582 is read in the
// Gregorian calendar, an earlier one's year, month and day as a Julian-calendar date. Days
// before 16 July 622 (Julian) have no Muslim date: std::nullopt. Raises "Invalid Date/Time"
// for a value outside the calendar range.
std::optional<CalendarDate> DateToMuslim(TDateTime date);

// "Invalid Month" outside 1..12.
std::string MuslimMonthName(int month);
// '9 Rajab 1433'; "Invalid Month" for a month outside 1..12.
std::string MuslimDateStr(int year, int month, int day);
// The text of DateToMuslim's answer: empty for a day that has no Muslim date.
std::string MuslimDateStr(const std::optional<CalendarDate>& date);
