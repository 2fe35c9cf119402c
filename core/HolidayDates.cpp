/*
 * Holiday dates of a year, each either a fixed day encoded directly or an ordinal weekday of a
 * month taken from NthDOWOfMonth.
 */
#include "HolidayDates.h"

#include "QAVKITDateTime.h"

namespace {

// Weekdays are counted from 1 = Sunday and ordinals from 0 for the first; Last is what the
// Memorial Day rule passes for the last Monday.
constexpr int Monday = 2;
constexpr int Thursday = 5;
constexpr unsigned First = 0;
constexpr unsigned Second = 1;
constexpr unsigned Fourth = 3;
constexpr unsigned Last = 4;

} // namespace

TDateTime ChristmasDayOf(int year) { return EncodeDateChecked(year, 12, 25); }

TDateTime ChristmasDayOfDate(TDateTime date) { return ChristmasDayOf(YearOfDateInt(date)); }

TDateTime LaborDayUSOf(int year) { return NthDOWOfMonth(First, Monday, 9, year); }

TDateTime MemorialDayUSOf(int year) { return NthDOWOfMonth(Last, Monday, 5, year); }

TDateTime ThanksgivingUSOf(int year) { return NthDOWOfMonth(Fourth, Thursday, 11, year); }

TDateTime ThanksgivingCanOf(int year) { return NthDOWOfMonth(Second, Monday, 10, year); }
