/*
 * Implements proleptic Gregorian calendar arithmetic on TDateTime. A TDateTime is a double whose
 * truncated whole part counts days from 30 December 1899 (day 0) and whose absolute fraction is
 * the time of day, so before day 0 the time is subtracted. Date-only routines work on DayNumber
 * and the constexpr helpers DayFromCivil and DowOfDay. Spans of time are added on the continuous
 * line of DateTimeToLinear and mapped back by LinearToDateTime. Month and year steps decode the
 * fields, move them, clamp the day and re-encode, keeping the time through OnDay. Bad fields throw
 * EConvertError, and working-day counts read the process-wide settings.
 */
#include "QAVKITDateTime.h"

#include "Clock.h"
#include "Computus.h"
#include "Errors.h"
#include "QAVKITGlobals.h"

#include <cmath>

namespace {

constexpr double MSecsPerDay = 86400000.0;
// Day number of 1 January 1601, the FILETIME epoch.
constexpr int FileTimeEpochDay = -109205;
// A FILETIME tick is 100 ns, so one millisecond is 10000 ticks.
constexpr double FileTimeTicksPerMSec = 10000.0;

constexpr bool IsLeap(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

constexpr int MonthLength(int month, int year) {
  constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Takes month 1..12 unchecked; CheckDate and DaysInMonthOf test the range before calling it.
  return month == 2 && IsLeap(year) ? 29 : lengths[month - 1];
}

// Day number of a proleptic Gregorian date, without validation (valid for years 0..9999 and
// beyond): days from 1 March of year 0, counted in 400-year eras of 146097 days.
constexpr int DayFromCivil(int year, int month, int day) {
  // January and February count as the last months of the year before, so the leap day ends the
  // counted year: 15 February 2012 is counted in year 2011.
  year -= month <= 2;
  // Floors the era for negative years, since / truncates toward zero: year -1 gives era -1, not 0.
  const int era = (year >= 0 ? year : year - 399) / 400;
  const int yearOfEra = year - era * 400;
  // Day of the March-based year: 153 days per five months gives the 31,30,31,30,31 pattern; 1
  // March gives (0 + 2) / 5 = 0, 1 April gives (153 + 2) / 5 = 31.
  const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // Subtracting 693899 moves day 0 to 30 December 1899; the asserts below pin that and both ends
  // of the range.
  return era * 146097 + dayOfEra - 693899;
}
static_assert(DayFromCivil(1899, 12, 30) == 0);
static_assert(DayFromCivil(2012, 1, 1) == 40909);
static_assert(DayFromCivil(1, 1, 1) == MinDateDay);
static_assert(DayFromCivil(9999, 12, 31) == MaxDateDay);

// 1 = Sunday .. 7 = Saturday; 1 January 0001 (day MinDateDay) is a Monday.
constexpr int DowOfDay(int day) {
  // Shifting by MinDateDay makes 1 January 0001 give n = 1; below that day n can be negative
  // because % keeps the sign, hence the correction.
  const int n = (day - MinDateDay + 1) % 7;
  return (n < 0 ? n + 7 : n) + 1;
}
static_assert(DowOfDay(MinDateDay) == 2);
static_assert(DowOfDay(40909) == 1); // 1 January 2012 was a Sunday

constexpr int IsoDowOfDay(int day) { return DowOfDay(day) == 1 ? 7 : DowOfDay(day) - 1; }

// Rejects any field outside 1 January 0001 .. 31 December 9999, including 29 February of a year
// that is not leap.
void CheckDate(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > MonthLength(month, year))
    throw EConvertError(ResText::InvalidDateEncode);
}

int YearOfDay(int day) {
  Word y, m, d;
  DecodeDateFast(day, y, m, d);
  return y;
}

int IsoWeeksInYearOf(int year) {
  const int jan1 = DowOfDay(DayFromCivil(year, 1, 1));
  // A year has 53 ISO weeks when it starts on a Thursday (DOW 5), or on a Wednesday (DOW 4) in a
  // leap year.
  return jan1 == 5 || (jan1 == 4 && IsLeap(year)) ? 53 : 52;
}

// Keeps the time of day of `date` on another day.
TDateTime OnDay(int day, TDateTime date) { return ComposeDateTime(day, TimeOfDay(date)); }

// Moves the calendar fields by whole months, clamps the day to the target month, keeps the time of
// day, then moves extraDays on the linear line; a result year outside 1..9999 throws from
// EncodeDateChecked.
TDateTime AddWholeMonths(long long months, TDateTime date, double extraDays) {
  int y, m, d;
  DecodeDateInt(date, y, m, d);
  // The bound of 120000 months keeps the year and the int casts below from overflowing before the
  // encode rejects the result.
  if (std::llabs(months) > 12LL * 10000)
    throw EConvertError(ResText::InvalidDateEncode);
  long long n = m + months;
  long long year = y;
  // Normalises n to 1..12: November plus 3 gives n = 14, year + 1 and n = 2; January minus 13
  // gives n = -12, year - 2 and n = 12.
  if (n > 12) {
    year += (n - 1) / 12;
    n %= 12;
    if (n == 0)
      n = 12;
  } else if (n <= 0) {
    year += n / 12 - 1;
    n = 12 - (-n % 12);
  }
  // 31 January plus one month gives 29 February in a leap year and 28 February otherwise; 31 March
  // plus one month gives 30 April.
  if (n == 2) {
    if (IsLeap(static_cast<int>(year)) ? d >= 30 : d > 28)
      d = IsLeap(static_cast<int>(year)) ? 29 : 28;
  } else if ((n == 4 || n == 6 || n == 9 || n == 11) && d == 31) {
    d = 30;
  }
  const TDateTime moved =
      OnDay(DayNumber(EncodeDateChecked(static_cast<int>(year), static_cast<int>(n), d)), date);
  // A zero fraction returns the moved value as is, without the linear round trip.
  return extraDays == 0 ? moved : LinearToDateTime(DateTimeToLinear(moved) + extraDays);
}

// Same scheme as AddWholeMonths; only 29 February needs clamping, to 28 February of a year that is
// not leap.
TDateTime AddWholeYears(long long years, TDateTime date, double extraDays) {
  int y, m, d;
  DecodeDateInt(date, y, m, d);
  if (std::llabs(years) > 10000)
    throw EConvertError(ResText::InvalidDateEncode);
  const int year = y + static_cast<int>(years);
  if (m == 2 && d == 29 && !IsLeap(year))
    d = 28;
  const TDateTime moved = OnDay(DayNumber(EncodeDateChecked(year, m, d)), date);
  return extraDays == 0 ? moved : LinearToDateTime(DateTimeToLinear(moved) + extraDays);
}

// Working on the linear line, 6 hours after -1.25 (29 December 1899 06:00) is linear -0.5, which
// maps back to -1.5.
TDateTime AddSpan(double days, TDateTime date) {
  return LinearToDateTime(DateTimeToLinear(date) + days);
}

} // namespace

// ---- Day numbers and the time of day -------------------------------------------------------

double TimeOfDay(TDateTime date) {
  // Infinite or NaN input makes the fraction NaN, which is reported as midnight.
  const double fraction = std::fabs(date - std::trunc(date));
  return std::isfinite(fraction) ? fraction : 0.0;
}

TDateTime ComposeDateTime(int day, double timeOfDay) {
  // Day 0 adds the time as positive days do; day -1 with 0.25 gives -1.25.
  return day < 0 ? day - timeOfDay : day + timeOfDay;
}

double DateTimeToLinear(TDateTime date) {
  const double day = std::trunc(date);
  // Negative values mirror their fraction: -1.25 gives -1 + 0.25 = -0.75. A value in (-1, 0) such
  // as -0.5 has day -0 and maps to 0.5, the same as +0.5.
  return date < 0 ? day + (day - date) : date;
}

TDateTime LinearToDateTime(double linear) {
  // Floors rather than truncates, so -0.75 gives day -1 and time 0.25, hence -1.25; values from 0
  // upward are returned unchanged.
  const double day = std::floor(linear);
  const double time = linear - day;
  return day < 0 ? day - time : linear;
}

// ---- Encoding and decoding -----------------------------------------------------------------

TDateTime EncodeDateChecked(int year, int month, int day) {
  CheckDate(year, month, day);
  return DayFromCivil(year, month, day);
}

// The classic integer decode on the March-based year, no validation.
void DecodeDateInt(TDateTime date, std::int32_t& year, std::int32_t& month, std::int32_t& day) {
  // Rebases the day number onto a March-based count and splits it into 146097-day eras, 1461-day
  // four-year cycles and 153-day five-month runs; m is 0 for March .. 11 for February.
  const long long j = 4LL * DayNumber(date) + 2775599;
  const long long c = j / 146097;
  const long long d = (j - 146097 * c) / 4;
  const long long y = (4 * d + 3) / 1461;
  const long long e = (4 * d + 3 - 1461 * y + 4) / 4;
  const long long m = (5 * e - 3) / 153;
  day = static_cast<std::int32_t>((5 * e - 3 - 153 * m + 5) / 5);
  year = static_cast<std::int32_t>(100 * c + y);
  // m of 10 and 11 are January and February, which belong to the following calendar year.
  if (m > 9) {
    month = static_cast<std::int32_t>(m - 9);
    ++year;
  } else {
    month = static_cast<std::int32_t>(m + 3);
  }
}

void SafeDecodeDate(TDateTime date, Word& year, Word& month, Word& day) {
  // Accepts exactly the values whose truncated day lies in MinDateDay..MaxDateDay, with any
  // fraction of the end days.
  if (!std::isfinite(date) || date <= MinDateDay - 1 || date >= MaxDateDay + 1)
    throw EConvertError(ResText::InvalidDateTime);
  DecodeDateFast(date, year, month, day);
}

void SafeDecodeTime(TDateTime date, Word& hour, Word& min, Word& sec, Word& msec) {
  if (!std::isfinite(date))
    throw EConvertError(ResText::InvalidDateTime);
  // Milliseconds are rounded, not truncated, so a value stored a hair below a millisecond boundary
  // still decodes to it.
  long long ms = std::llround(TimeOfDay(date) * MSecsPerDay);
  if (ms >= 86400000)
    ms = 86399999; // a fraction a hair below 1 never rounds up into hour 24
  // Example: ms 45296789 splits into 12:34:56.789.
  hour = static_cast<Word>(ms / 3600000);
  min = static_cast<Word>(ms / 60000 % 60);
  sec = static_cast<Word>(ms / 1000 % 60);
  msec = static_cast<Word>(ms % 1000);
}

TDateTime EncodeTimeChecked(int hour, int min, int sec, int msec) {
  if (hour < 0 || hour >= 24 || min < 0 || min >= 60 || sec < 0 || sec >= 60 || msec < 0 ||
      msec >= 1000)
    throw EConvertError(ResText::InvalidTimeEncode);
  return (hour * 3600000.0 + min * 60000.0 + sec * 1000.0 + msec) / MSecsPerDay;
}

TDateTime SafeEncodeTime(int hour, int min, int sec, int msec) {
  try {
    return EncodeTimeChecked(hour, min, sec, msec);
  } catch (const EConvertError&) {
    // Same range check, reported with the InvalidTime message instead.
    throw EConvertError(ResText::InvalidTime);
  }
}

Word YearOf(TDateTime date) {
  Word y, m, d;
  DecodeDateFast(date, y, m, d);
  return y;
}

Word MonthOf(TDateTime date) {
  Word y, m, d;
  DecodeDateFast(date, y, m, d);
  return m;
}

Word DayOf(TDateTime date) {
  Word y, m, d;
  DecodeDateFast(date, y, m, d);
  return d;
}

std::int32_t YearOfDateInt(TDateTime date) {
  std::int32_t y, m, d;
  DecodeDateInt(date, y, m, d);
  return y;
}

// floor on the linear value gives a day's own number before day 0 too: linear -0.75 gives -1, with
// no time.
TDateTime CurrentDate() { return std::floor(DateTimeToLinear(ClockNow())); }
Word ThisYear() { return YearOf(CurrentDate()); }
Word ThisMonth() { return MonthOf(CurrentDate()); }
Word ThisDay() { return DayOf(CurrentDate()); }

TDateTime FileTimeToDateTime(FileTime fileTime) {
  // Integer division drops ticks below one millisecond; floor then splits off whole days, leaving
  // msOfDay in 0..86399999.
  const double ms = static_cast<double>(fileTime / 10000);
  const double days = std::floor(ms / MSecsPerDay);
  const double msOfDay = ms - days * MSecsPerDay;
  return ComposeDateTime(FileTimeEpochDay + static_cast<int>(days), msOfDay / MSecsPerDay);
}

FileTime DateTimeToFileTime(TDateTime date) {
  const double sinceEpoch = DateTimeToLinear(date) - FileTimeEpochDay;
  // Instants at or before 1 January 1601 00:00, and NaN or infinite values, give 0.
  if (!std::isfinite(sinceEpoch) || sinceEpoch <= 0)
    return 0;
  // Rounds to whole milliseconds before scaling, so the result is a multiple of 10000 ticks.
  return static_cast<FileTime>(std::llround(sinceEpoch * MSecsPerDay)) *
         static_cast<FileTime>(FileTimeTicksPerMSec);
}

// ---- Leap years and lengths ----------------------------------------------------------------

bool IsLeapYear(Word year) { return IsLeap(year); }
bool IsLeapYear(std::int32_t year) { return IsLeap(year); }
bool DateIsLeapYear(TDateTime date) { return IsLeap(YearOf(date)); }

int DaysInMonthOf(int month, int year) {
  // Only the month is checked; the year goes to the leap test as is.
  if (month < 1 || month > 12)
    throw EConvertError(ResText::InvalidMonth);
  return MonthLength(month, year);
}

int DaysInMonth(TDateTime date) {
  Word y, m, d;
  DecodeDateFast(date, y, m, d);
  return MonthLength(m, y);
}

int DaysInYear(TDateTime date) { return DateIsLeapYear(date) ? 366 : 365; }

// 1 January 2012 (day 40909) gives 40909 - 40909 + 1 = 1.
int DayOfYear(TDateTime date) { return DayNumber(date) - DayFromCivil(YearOf(date), 1, 1) + 1; }

int DaysLeftInMonth(TDateTime date) { return DaysInMonth(date) - DayOf(date); }
int DaysLeftInYear(TDateTime date) { return DaysInYear(date) - DayOfYear(date); }

// ---- Starts and ends -----------------------------------------------------------------------

TDateTime StartOfYearOf(int year) { return EncodeDateChecked(year, 1, 1); }
// Both throw for a year outside 1..9999 and return a date with time 0.
TDateTime EndOfYearOf(int year) { return EncodeDateChecked(year, 12, 31); }
TDateTime StartOfYear(TDateTime date) { return StartOfYearOf(YearOf(date)); }
TDateTime EndOfYear(TDateTime date) { return EndOfYearOf(YearOf(date)); }
TDateTime StartOfMonthOf(int month, int year) { return EncodeDateChecked(year, month, 1); }

TDateTime EndOfMonthOf(int month, int year) {
  return EncodeDateChecked(year, month, DaysInMonthOf(month, year));
}

// Steps back DayOf - 1 days and keeps the time of day, unlike StartOfMonthOf.
TDateTime StartOfMonth(TDateTime date) { return OnDay(DayNumber(date) - DayOf(date) + 1, date); }

TDateTime EndOfMonth(TDateTime date) {
  return OnDay(DayNumber(date) + DaysLeftInMonth(date), date);
}

// Weeks start on Sunday; a Wednesday (DOW 4) moves back three days, keeping its time.
TDateTime StartOfWeek(TDateTime date) {
  const int day = DayNumber(date);
  return OnDay(day - DowOfDay(day) + 1, date);
}

TDateTime FirstSundayOfYear(int year) {
  const int jan1 = DayNumber(StartOfYearOf(year));
  // (8 - DOW) % 7 days to the first Sunday: 0 if 1 January is a Sunday, 6 if it is a Monday.
  return jan1 + (8 - DowOfDay(jan1)) % 7;
}

TDateTime StartOfISOWeek(TDateTime date) {
  const int day = DayNumber(date);
  return OnDay(day - IsoDowOfDay(day) + 1, date);
}

TDateTime FirstMondayOfYear(int year) {
  const int jan1 = DayNumber(StartOfYearOf(year));
  // (9 - DOW) % 7 days to the first Monday: 0 for a Monday, 1 for a Sunday, 2 for a Saturday.
  return jan1 + (9 - DowOfDay(jan1)) % 7;
}

// ---- Weeks and weekdays --------------------------------------------------------------------

int DayOfWeek(TDateTime date) { return DowOfDay(DayNumber(date)); }
int ISODayOfWeek(TDateTime date) { return IsoDowOfDay(DayNumber(date)); }

int DOWToISODOW(int dow) {
  if (dow < 1 || dow > 7)
    throw EConvertError(ResText::InvalidDayOfWeek);
  return dow == 1 ? 7 : dow - 1;
}

// Week 1 runs from 1 January to the day before the first Sunday, or is the first full week when 1
// January is a Sunday.
int WeekNo(TDateTime date) {
  const int day = DayNumber(date);
  const int jan1 = DayFromCivil(YearOf(date), 1, 1);
  if (DowOfDay(jan1) == 1)
    return (day - jan1) / 7 + 1;
  // A year starting on a Monday (DOW 2) has its first Sunday at jan1 + 6.
  const int firstSunday = jan1 + 8 - DowOfDay(jan1);
  if (day < firstSunday)
    return 1;
  // Counts whole weeks from the first Sunday to the Sunday that opens this day's week; the first
  // Sunday opens week 2.
  return 2 + (day - DowOfDay(day) + 1 - firstSunday) / 7;
}

TDateTime StartOfWeekNo(int week, int year) {
  const int firstSunday = DayNumber(FirstSundayOfYear(year));
  const bool janFirstIsSunday = firstSunday == DayFromCivil(year, 1, 1);
  // Week 1 begins on the first Sunday when 1 January is a Sunday, else on the Sunday before it,
  // which can lie in the previous year; week is not range-checked.
  return firstSunday + 7 * (week - (janFirstIsSunday ? 1 : 2));
}

int ISOWeeksInYear(int year) { return IsoWeeksInYearOf(year); }

void DateToISOWeek(TDateTime date, int& week, int& isoYear) {
  const int day = DayNumber(date);
  // Starts from the calendar year; early January days can belong to the previous ISO year, late
  // December days to the next.
  isoYear = YearOfDay(day);
  const int jan4 = DayFromCivil(isoYear, 1, 4);
  // ISO week 1 is the week holding 4 January, so its Monday is found from that day.
  const int week1Monday = jan4 - IsoDowOfDay(jan4) + 1;
  int base;
  int countFrom;
  // When 4 January is a Friday, Saturday or Sunday, week 1 starts on or before 1 January, so no
  // day of the year comes before it.
  if (IsoDowOfDay(jan4) > 4) {
    if (day < week1Monday + 7) {
      week = 1;
      return;
    }
    base = 2;
    countFrom = week1Monday + 7;
  } else {
    // With 4 January on Monday..Thursday, days before week 1's Monday are in the last week of the
    // year before: 1 January 2012, a Sunday, is week 52 of 2011.
    if (day < week1Monday) {
      --isoYear;
      week = IsoWeeksInYearOf(isoYear);
      return;
    }
    base = 1;
    countFrom = week1Monday;
  }
  week = base + (day - IsoDowOfDay(day) + 1 - countFrom) / 7;
  // A week past the year's count is week 1 of the next ISO year.
  if (week > IsoWeeksInYearOf(isoYear)) {
    week = 1;
    ++isoYear;
  }
}

TDateTime StartOfISOWeekNo(int week, int year) {
  const int firstMonday = DayNumber(FirstMondayOfYear(year));
  // If the first Monday falls after 4 January, week 1 began on the Monday before, in late
  // December.
  return firstMonday + 7 * (week - (firstMonday > DayFromCivil(year, 1, 4) ? 2 : 1));
}

TDateTime NthDOWOfMonth(unsigned n, int dow, int month, int year) {
  if (dow < 1 || dow > 7)
    throw EConvertError(ResText::InvalidDayOfWeek);
  if (month < 1 || month > 12)
    throw EConvertError(ResText::InvalidMonth);
  // For a Sunday in a month starting on a Wednesday, (1 - 4 + 7) % 7 = 4 gives the 5th, then 7 * n
  // more; the result is a day number with time 0.
  if (n <= 3) {
    const int first = DayNumber(StartOfMonthOf(month, year));
    return first + (dow - DowOfDay(first) + 7) % 7 + 7 * static_cast<int>(n);
  }
  const int last = DayNumber(EndOfMonthOf(month, year));
  // Any other n steps back from the month's last day to the last matching weekday.
  return last - (DowOfDay(last) - dow + 7) % 7;
}

// ---- Adding and subtracting ----------------------------------------------------------------

TDateTime AddSecs(double amount, TDateTime date) { return AddSpan(amount / 86400, date); }
TDateTime AddMins(double amount, TDateTime date) { return AddSpan(amount / 1440, date); }
TDateTime AddHrs(double amount, TDateTime date) { return AddSpan(amount / 24, date); }
TDateTime AddDays(double amount, TDateTime date) { return AddSpan(amount, date); }
TDateTime AddWeeks(double amount, TDateTime date) { return AddSpan(7 * amount, date); }

// The whole part moves calendar months; the fraction counts 30 days per month, so 1.5 adds one
// month and 15 days.
TDateTime AddMonths(double amount, TDateTime date) {
  if (!std::isfinite(amount))
    throw EConvertError(ResText::InvalidDateEncode);
  const double whole = std::trunc(amount);
  // Checked before the cast so a huge double never reaches long long.
  if (std::fabs(whole) > 12.0 * 10000)
    throw EConvertError(ResText::InvalidDateEncode);
  return AddWholeMonths(static_cast<long long>(whole), date, (amount - whole) * 30);
}

TDateTime AddMonths(int amount, TDateTime date) { return AddWholeMonths(amount, date, 0); }
TDateTime AddQuarters(double amount, TDateTime date) { return AddMonths(3 * amount, date); }
TDateTime AddSemesters(double amount, TDateTime date) { return AddMonths(6 * amount, date); }

TDateTime AddYears(double amount, TDateTime date) {
  if (!std::isfinite(amount))
    throw EConvertError(ResText::InvalidDateEncode);
  const double whole = std::trunc(amount);
  if (std::fabs(whole) > 10000)
    throw EConvertError(ResText::InvalidDateEncode);
  // The fraction counts 365.25 days per year: 0.5 adds 182.625 days after the whole years.
  return AddWholeYears(static_cast<long long>(whole), date, (amount - whole) * 365.25);
}

TDateTime AddYears(int amount, TDateTime date) { return AddWholeYears(amount, date, 0); }

// Each subtraction negates the amount, so the same clamping and fraction rules apply.
TDateTime SubtractSecs(double amount, TDateTime date) { return AddSecs(-amount, date); }
TDateTime SubtractMins(double amount, TDateTime date) { return AddMins(-amount, date); }
TDateTime SubtractHrs(double amount, TDateTime date) { return AddHrs(-amount, date); }
TDateTime SubtractDays(double amount, TDateTime date) { return AddDays(-amount, date); }
TDateTime SubtractWeeks(double amount, TDateTime date) { return AddWeeks(-amount, date); }
TDateTime SubtractMonths(double amount, TDateTime date) { return AddMonths(-amount, date); }
TDateTime SubtractQuarters(double amount, TDateTime date) { return AddQuarters(-amount, date); }
TDateTime SubtractSemesters(double amount, TDateTime date) { return AddSemesters(-amount, date); }
TDateTime SubtractYears(double amount, TDateTime date) { return AddYears(-amount, date); }

// ---- Comparison and working days -----------------------------------------------------------

bool SameDate(TDateTime date1, TDateTime date2) { return DayNumber(date1) == DayNumber(date2); }
bool DatesDiffer(TDateTime date1, TDateTime date2) { return !SameDate(date1, date2); }

bool SameDateTime(TDateTime date1, TDateTime date2) {
  // Times must agree to less than one millisecond, expressed as a fraction of a day.
  return SameDate(date1, date2) && std::fabs(TimeOfDay(date1) - TimeOfDay(date2)) < 1 / MSecsPerDay;
}

namespace {

// The holidays of one year that IsWorkingDay knows, as day numbers (0 = none).
struct YearHolidays {
  // Day 0 is 30 December, which none of these holidays can fall on, so 0 can mark an empty slot.
  int days[5] = {};
};

// Slots: Easter Sunday, Good Friday, Easter Saturday, Easter Monday, Christmas; all empty when the
// holidays are off or the year is outside 1..9999.
YearHolidays HolidaysOfYear(int year) {
  YearHolidays h;
  if (!EasterChristmasHolidays || year < 1 || year > 9999)
    return h;
  const int easter = DayNumber(EasterSundayOf(year));
  h.days[0] = easter;
  h.days[1] = easter - 2;
  h.days[2] = EasterSaturdayHoliday ? easter - 1 : 0;
  h.days[3] = EasterMondayHoliday ? easter + 1 : 0;
  h.days[4] = DayFromCivil(year, 12, 25);
  return h;
}

} // namespace

bool IsWorkingDay(TDateTime date) {
  const int day = DayNumber(date);
  if (NonWorkingDays.test(DowOfDay(day)))
    return false;
  // Only holidays of the day's own calendar year are checked.
  for (int holiday : HolidaysOfYear(YearOfDay(day)).days)
    if (holiday != 0 && holiday == day)
      return false;
  return true;
}

// Counts whole weeks at once, the remaining days one by one, then takes off the holidays of
// each year in the range that fall on a working weekday: the same count as stepping day by day.
int WorkingDaysBetween(TDateTime endDate, TDateTime startDate) {
  const int first = DayNumber(startDate);
  const int last = DayNumber(endDate);
  // Reversed arguments give 0, not a negative count.
  if (first > last)
    return 0;
  int workdaysPerWeek = 0;
  for (int dow = 1; dow <= 7; ++dow)
    workdaysPerWeek += !NonWorkingDays.test(dow);
  const long long span = static_cast<long long>(last) - first + 1;
  // With the default Saturday and Sunday off, a span of 10 days counts one week of 5 days, then
  // checks the last 3 days one by one.
  long long count = span / 7 * workdaysPerWeek;
  for (int day = first + static_cast<int>(span / 7 * 7); day <= last; ++day)
    count += !NonWorkingDays.test(DowOfDay(day));
  if (EasterChristmasHolidays) {
    // Holidays on a non-working weekday were never counted, so they are not taken off; one year's
    // slots hold distinct dates, so none is taken off twice.
    for (int year = YearOfDay(first); year <= YearOfDay(last); ++year)
      for (int holiday : HolidaysOfYear(year).days)
        if (holiday != 0 && holiday >= first && holiday <= last &&
            !NonWorkingDays.test(DowOfDay(holiday)))
          --count;
  }
  return static_cast<int>(count);
}
