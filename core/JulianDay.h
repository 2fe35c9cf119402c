#pragma once

#include "TDateTime.h"

// Astronomical day counts in floating point. Julian Day (JD): days since noon of 1 January
// 4713 BC (proleptic Julian), so whole values fall at noon and midnight starting 1 January 2000
// is JD 2451544.5. Modified Julian Day (MJD) = JD - 2400000.5. ANSI date: 1 January 1601 is
// day 1.

struct JulianDayYMD {
  int Year = 0;
  int Month = 0;
  double Day = 0; // day of the month with the time of day as its fraction
};

// The JD of a calendar date, in the Gregorian calendar or (flag off) the Julian calendar.
double YMDToJulianDay(int year, int month, double day, bool gregorian);
// The JD of the instant `date`; with the flag off its Gregorian numbers are read as Julian ones.
double DateToJulianDay(bool gregorian, TDateTime date);
// As YMDToJulianDay with the calendar of the day: Julian before 15 October 1582.
double YMDToJulianDayAuto(int year, int month, double day);
double DateToJulianDayAuto(TDateTime date);

double JulianDayToModified(double jd);
double DateToModifiedJulian(TDateTime date);

// The calendar date of a JD: Julian calendar before JD 2299160.5 (15 October 1582).
JulianDayYMD JulianDayToYMD(double jd);
// The date value of a JD; before 15 October 1582 it carries the Julian-calendar numbers, the
// inverse of DateToJulianDayAuto. Raises "Invalid Date" for a year below 1 and the date encode
// error for a year above 9999.
TDateTime JulianDayToDate(double jd);

int DateToANSIDate(TDateTime date);
TDateTime ANSIDateToDate(int ansiDate);
