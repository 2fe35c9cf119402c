#pragma once

#include "TDateTime.h"

// The moves of a calendar panel, on whole days. A move that would leave 1 January 0001 ..
// 31 December 9999, or asks for a month, year or week that does not exist, gives the date back
// unchanged.

// The same day in another month or year, clipped to the last day of the target month.
TDateTime DateWithMonth(TDateTime date, int month); // month 1..12
TDateTime DateWithYear(TDateTime date, int year);   // year 1..9999
// The given day of the date's month, clipped to 1 .. the month's length.
TDateTime DateWithDay(TDateTime date, int day);
// The Sunday starting the given Sunday-based week of the date's year; the Monday after it in
// ISO mode.
TDateTime DateOfWeekNo(TDateTime date, int week, bool isoMode);
// The Monday of the given ISO week of the date's ISO week year.
TDateTime DateOfISOWeekNo(TDateTime date, int week);
// The Monday of the date's ISO week in the given ISO week year; week 53 becomes 52 in a year
// that has no week 53.
TDateTime DateOfISOWeekNoYear(TDateTime date, int isoYear);
TDateTime DaysMoved(TDateTime date, int days);
// Month arithmetic: the same day, clipped to the target month's length.
TDateTime MonthsMoved(TDateTime date, int months);
TDateTime YearStartOf(TDateTime date);
TDateTime YearEndOf(TDateTime date);
