#pragma once

#include "TDateTime.h"

// The distance between two dates or date-times in the conventions of the range screens. Every
// measure is End - Start: positive when End is later.

// Whole days between the day numbers; the times of day are ignored.
int DaysApart(TDateTime endDate, TDateTime startDate);
// DaysApart / 7, truncated toward zero.
int WeeksApart(TDateTime endDate, TDateTime startDate);

// The elapsed time in days, weeks, hours and minutes; exactly 0 for the same moment to the
// millisecond. Date-times before 30 December 1899 count on the continuous time line.
double ExactDaysApart(TDateTime endDate, TDateTime startDate);
double ExactWeeksApart(TDateTime endDate, TDateTime startDate);
double ExactHoursApart(TDateTime endDate, TDateTime startDate);
double ExactMinutesApart(TDateTime endDate, TDateTime startDate);

// Calendar years, months and days from the earlier to the later date (all >= 0, the same for
// either order). A short final month borrows the length of the earlier date's month:
// 31 January to 1 March 2012 is 1 month 1 day.
void YMDApart(TDateTime endDate, TDateTime startDate, int& years, int& months, int& days);

// Calendar years, months and days plus hours and minutes (seconds ignored) from the earlier to
// the later date-time. When Start is after End the first non-zero component is negative.
void YMDHMApart(TDateTime endDate, TDateTime startDate, int& years, int& months, int& days,
                int& hours, int& minutes);

// Whole days (toward zero, carrying the sign) and the remaining hours and minutes (never
// negative), rounded to the nearest minute.
void DHMApart(TDateTime endDate, TDateTime startDate, int& days, int& hours, int& minutes);

// The 30/360 day count of finance, by the European or the US (NASD) month-end rules.
int Days360Apart(bool european, TDateTime endDate, TDateTime startDate);
