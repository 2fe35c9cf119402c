#pragma once

#include "TDateTime.h"

#include <cstdint>

// Calendar arithmetic on the date value, proleptic Gregorian from 1 January 0001 to
// 31 December 9999. Day of week (DOW): 1 = Sunday .. 7 = Saturday; ISO DOW: 1 = Monday .. 7.
// Date arguments ignore their time of day unless a routine says it keeps it.

// ---- Day numbers and the time of day -------------------------------------------------------

// The day number of a value: its whole part truncated toward zero.
inline int DayNumber(TDateTime date);
// The time of day of a value, 0 <= t < 1 (the absolute value of the fraction).
double TimeOfDay(TDateTime date);
// Joins a day number and a time of day by the sign rule: before day 0 the time is subtracted.
TDateTime ComposeDateTime(int day, double timeOfDay);
// A value as a continuous count of days (29 December 1899 06:00 is -0.75), and back. Moving a
// date-time by a span of time is done on this line so that it is right on both sides of day 0.
double DateTimeToLinear(TDateTime date);
TDateTime LinearToDateTime(double linear);

// ---- Encoding and decoding -----------------------------------------------------------------

TDateTime EncodeDateChecked(int year, int month, int day);
void DecodeDateInt(TDateTime date, std::int32_t& year, std::int32_t& month, std::int32_t& day);
inline void DecodeDateFast(TDateTime date, Word& year, Word& month, Word& day);
void SafeDecodeDate(TDateTime date, Word& year, Word& month, Word& day);
void SafeDecodeTime(TDateTime date, Word& hour, Word& min, Word& sec, Word& msec);
// The platform's time encode: "Invalid argument to time encode" for a field out of range.
TDateTime EncodeTimeChecked(int hour, int min, int sec, int msec);
TDateTime SafeEncodeTime(int hour, int min, int sec, int msec);

Word YearOf(TDateTime date);
Word MonthOf(TDateTime date);
Word DayOf(TDateTime date);
std::int32_t YearOfDateInt(TDateTime date);

Word ThisYear();
Word ThisMonth();
Word ThisDay();
TDateTime CurrentDate();

// Windows FILETIME: 100-nanosecond intervals since 1 January 1601 00:00.
using FileTime = std::uint64_t;
TDateTime FileTimeToDateTime(FileTime fileTime);
FileTime DateTimeToFileTime(TDateTime date);

// ---- Leap years and lengths ----------------------------------------------------------------

bool IsLeapYear(Word year);
bool IsLeapYear(std::int32_t year);
bool DateIsLeapYear(TDateTime date);
int DaysInMonthOf(int month, int year);
int DaysInMonth(TDateTime date);
int DaysInYear(TDateTime date);
int DayOfYear(TDateTime date);
int DaysLeftInMonth(TDateTime date);
int DaysLeftInYear(TDateTime date);

// ---- Starts and ends -----------------------------------------------------------------------

TDateTime StartOfYearOf(int year);
TDateTime EndOfYearOf(int year);
TDateTime StartOfYear(TDateTime date);
TDateTime EndOfYear(TDateTime date);
TDateTime StartOfMonthOf(int month, int year);
TDateTime EndOfMonthOf(int month, int year);
TDateTime StartOfMonth(TDateTime date);
TDateTime EndOfMonth(TDateTime date);
TDateTime StartOfWeek(TDateTime date);
TDateTime FirstSundayOfYear(int year);
TDateTime StartOfISOWeek(TDateTime date);
TDateTime FirstMondayOfYear(int year);

// ---- Weeks and weekdays --------------------------------------------------------------------

int DayOfWeek(TDateTime date);
int ISODayOfWeek(TDateTime date);
int DOWToISODOW(int dow);
int WeekNo(TDateTime date);
TDateTime StartOfWeekNo(int week, int year);
int ISOWeeksInYear(int year);
void DateToISOWeek(TDateTime date, int& week, int& isoYear);
TDateTime StartOfISOWeekNo(int week, int year);
// N: 0 = first .. 3 = fourth, 4 or more = last.
TDateTime NthDOWOfMonth(unsigned n, int dow, int month, int year);

// ---- Adding and subtracting (all keep the time of day) -------------------------------------

TDateTime AddSecs(double amount, TDateTime date);
TDateTime AddMins(double amount, TDateTime date);
TDateTime AddHrs(double amount, TDateTime date);
TDateTime AddDays(double amount, TDateTime date);
TDateTime AddWeeks(double amount, TDateTime date);
TDateTime AddMonths(double amount, TDateTime date);
TDateTime AddMonths(int amount, TDateTime date);
TDateTime AddQuarters(double amount, TDateTime date);
TDateTime AddSemesters(double amount, TDateTime date);
TDateTime AddYears(double amount, TDateTime date);
TDateTime AddYears(int amount, TDateTime date);

TDateTime SubtractSecs(double amount, TDateTime date);
TDateTime SubtractMins(double amount, TDateTime date);
TDateTime SubtractHrs(double amount, TDateTime date);
TDateTime SubtractDays(double amount, TDateTime date);
TDateTime SubtractWeeks(double amount, TDateTime date);
TDateTime SubtractMonths(double amount, TDateTime date);
TDateTime SubtractQuarters(double amount, TDateTime date);
TDateTime SubtractSemesters(double amount, TDateTime date);
TDateTime SubtractYears(double amount, TDateTime date);

// ---- Comparison and working days -----------------------------------------------------------

bool SameDate(TDateTime date1, TDateTime date2);
bool DatesDiffer(TDateTime date1, TDateTime date2);
bool SameDateTime(TDateTime date1, TDateTime date2);
bool IsWorkingDay(TDateTime date);
// Working days d with startDate <= d <= endDate, both ends counted; 0 when start is after end.
int WorkingDaysBetween(TDateTime endDate, TDateTime startDate);

// ---- The two routines on every screen's and calendar cell's path, inlined -----------------

inline int DayNumber(TDateTime date) {
  // Values far outside the calendar saturate instead of overflowing the conversion.
  constexpr double limit = 1 << 29;
  if (!(date > -limit && date < limit))
    return date > 0 ? static_cast<int>(limit) : -static_cast<int>(limit);
  return static_cast<int>(date);
}

// The fast decode, by Neri and Schneider's Euclidean affine functions ("Euclidean affine
// functions and their application to calendar algorithms", 2022): integer arithmetic only, no
// validation. The count runs from 1 March of year -1600 so that every value stays unsigned;
// days outside the calendar give meaningless but defined results.
inline void DecodeDateFast(TDateTime date, Word& year, Word& month, Word& day) {
  constexpr std::uint32_t fromMarchMinus1600 = 693899u + 4u * 146097u;
  const std::uint32_t n = static_cast<std::uint32_t>(DayNumber(date)) + fromMarchMinus1600;
  const std::uint32_t n1 = 4 * n + 3;
  const std::uint32_t century = n1 / 146097;
  const std::uint32_t n2 = n1 % 146097 / 4 * 4 + 3;
  const std::uint64_t p2 = std::uint64_t{2939745} * n2;
  const std::uint32_t yearOfCentury = static_cast<std::uint32_t>(p2 >> 32);
  const std::uint32_t dayOfYear = static_cast<std::uint32_t>(p2) / 2939745 / 4; // 0 = 1 March
  const std::uint32_t n3 = 2141 * dayOfYear + 197913;
  const std::uint32_t january = dayOfYear >= 306;
  year = static_cast<Word>(100 * century + yearOfCentury + january - 1600);
  month = static_cast<Word>((n3 >> 16) - 12 * january);
  day = static_cast<Word>((n3 & 0xFFFF) / 2141 + 1);
}
