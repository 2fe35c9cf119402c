#pragma once

#include "FixedDays.h"

// The Julian calendar on fixed day numbers, astronomical years (year 0 is leap). Its epoch,
// 1 January of year 1 (Julian), is fixed day -1: the proleptic Gregorian 30 December of year 0.

bool IsJulianLeapYear(int year);
int DaysInJulianYear(int year);

int JulianToFixed(int year, int month, int day);
int JulianYearFromFixed(int fixed);
CalendarDate FixedToJulian(int fixed);

// The Julian-calendar date of the same day as a Gregorian date.
CalendarDate GregorianToJulianCal(int year, int month, int day);
