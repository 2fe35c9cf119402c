#pragma once

#include "FixedDays.h"

#include <array>
#include <string>

// The arithmetic Jewish (Hebrew) calendar on fixed day numbers. Years are Anno Mundi; months are
// counted from Nisan: 1 Nisan .. 6 Elul, 7 Tishri .. 12 Adar (Adar I in a leap year), 13 Adar II
// (leap years only). The year begins on 1 Tishri.

// The month name sets (1..12; month 13 is month 12's name + " II") and the selector that picks
// one: 1 or 2, any other value gives empty names.
extern std::array<std::array<std::string, 12>, 2> JewishMonthNameSets;
extern int JewishMonthNameSet;

bool IsJewishLeapYear(int year);
// Days from the epoch to the molad-based start of `year`, before the year-length correction.
int JewishElapsedDays(int year);
// 0, 1 or 2 days that keep the year's length within 353..355 or 383..385.
int JewishYearLengthCorrection(int year);
// The fixed day of 1 Tishri of `year`, or the evening before it with `sunsetDate`.
int JewishNewYear(int year, bool sunsetDate = false);
int DaysInJewishYear(int year);
// 29 or 30; "Invalid Month" for month 13 of a common year.
int DaysInJewishMonth(int year, int month);

int JewishToFixed(int year, int month, int day);
int JewishYearFromFixed(int fixed);
CalendarDate FixedToJewish(int fixed);
// The Jewish date of a Gregorian date.
CalendarDate DateToJewish(int year, int month, int day);

// "Invalid Month" outside 1..13.
std::string JewishMonthName(int month);
// '9 Siwan 5772'; "Invalid Month" for a month JewishMonthName rejects or month 13 of a common
// year.
std::string JewishDateStr(int year, int month, int day);

// The festivals that begin in Gregorian year `gregorianYear`, as fixed days; with `sunsetDate`
// the civil day on whose evening the festival begins.
int RoshHashanahFixed(int gregorianYear, bool sunsetDate);
int YomKippurFixed(int gregorianYear, bool sunsetDate);
int PassoverFixed(int gregorianYear, bool sunsetDate);
int HanukkahFixed(int gregorianYear, bool sunsetDate);
