/*
 * Builds the Date Calculations screen from one start date, and turns a typed day count or day
 * number back into a new start date. ProcessDateCalcs cuts the input to its day, then fills the
 * leap-year check box and the result texts in the order of the screen's rows; the Julian calendar
 * and Jewish dates are converted from the Gregorian year, month and day. EnterDateCalcsField reads
 * the typed text as a plain integer. By field name it then either places the date within the
 * current year or month, or converts the number back from its day-number system and clamps the
 * result to the working range.
 */
#include "DateCalcs.h"

#include "DateEditText.h"
#include "EraDates.h"
#include "FixedDateFormats.h"
#include "JulianCalendar.h"
#include "JulianDay.h"
#include "NumberDisplay.h"
#include "NumberReading.h"
#include "QAVKITDateTime.h"
#include "QAVKITJewishDates.h"
#include "QAVKITMuslimDates.h"
#include "WorkingDateRange.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// The integer fields of this screen show plain digits: no grouping, no preferences.
std::string IntText(std::int64_t value) { return IntDisplayText(value, NumberEditSettings{}); }

// Reads with the same default settings that IntText displays with.
std::int64_t ReadTyped(std::string_view typed) { return ReadIntText(typed, NumberEditSettings{}); }

// A typed day count far outside the calendar would overflow the date arithmetic; anything past
// these bounds clamps to the same working-range end anyway.
int Saturate(std::int64_t n) {
  constexpr std::int64_t limit = 100'000'000;
  return static_cast<int>(std::clamp<std::int64_t>(n, -limit, limit));
}

// Truncating drops any time of day before clamping, so the new start date is a whole day.
TDateTime ClampedDay(double day) { return ClampToWorkingRange(std::trunc(day)); }

} // namespace

DateCalcsInput DateCalcsInputToday() { return {CurrentDate()}; }

ScreenOutput ProcessDateCalcs(const DateCalcsInput& input, const NumberPreferences&) {
  // Every result below uses this whole day, so a time fraction in StartDate never shows.
  const int day = DayNumber(input.StartDate);
  const TDateTime d = day;
  ScreenOutput out;
  out.Subject = DateDisplayText(d, DateEditSettings{}) + "  ";
  out.CheckBoxes.emplace_back("LeapYearCB", DateIsLeapYear(d));
  // The noon of the date: before 30 December 1899 the half day is subtracted, so that the
  // Julian Day stays on the same calendar day.
  const TDateTime noon = ComposeDateTime(day, 0.5);
  // The Julian calendar and Jewish conversions take Gregorian fields rather than a TDateTime.
  std::int32_t year, month, dayOfMonth;
  DecodeDateInt(d, year, month, dayOfMonth);
  const CalendarDate julian = GregorianToJulianCal(year, month, dayOfMonth);
  const CalendarDate jewish = DateToJewish(year, month, dayOfMonth);
  // The order must match DateCalcsRows, from day of year first to the Julian calendar date last; a
  // text out of place would land under the wrong caption.
  out.Texts = {
      IntText(DayOfYear(d)),
      IntText(DaysLeftInYear(d)),
      IntText(DaysLeftInMonth(d)),
      DateToDigitStr(d),
      ISOWeekStr(d),
      DateToAccessStr(d),
      DateToSQLStr(d),
      StarSignStr(d),
      IntText(day),
      IntText(static_cast<std::int64_t>(std::trunc(DateToJulianDay(true, noon)))),
      IntText(static_cast<std::int64_t>(std::trunc(DateToModifiedJulian(d)))),
      IntText(DateToANSIDate(d)),
      MuslimDateStr(DateToMuslim(d)),
      JewishDateStr(jewish.Year, jewish.Month, jewish.Day),
      EraDateToStr(julian.Year, julian.Month, julian.Day, TEraAbbrev::ea_BC,
                   TQAVUniDateOrder::eudSystem, false, 0, false),
  };
  return out;
}

DateCalcsInput EnterDateCalcsField(std::string_view field, std::string_view typed,
                                   const DateCalcsInput& current) {
  const TDateTime date = DayNumber(current.StartDate);
  const std::int64_t n = ReadTyped(typed);
  const bool leap = DateIsLeapYear(date);
  if (field == "DayOfYear") {
    // Day 1 is the first of January. A typed 0 or a negative number becomes 1, and a number past
    // the year's length becomes its last day: 400 in a non-leap year gives 365, which is
    // StartOfYearOf plus 364.
    const std::int64_t dayOfYear = std::clamp<std::int64_t>(n, 1, leap ? 366 : 365);
    return {StartOfYearOf(YearOf(date)) + static_cast<double>(dayOfYear - 1)};
  }
  if (field == "DaysLeft") {
    // The current day is not counted, so the largest count is one less than the year's length; 0
    // gives the day EndOfYearOf returns.
    const std::int64_t left = std::clamp<std::int64_t>(n, 0, leap ? 365 : 364);
    return {EndOfYearOf(YearOf(date)) - static_cast<double>(left)};
  }
  if (field == "DaysLeftMonth") {
    // In a 30-day month a typed 40 clamps to 29, which is 29 days before the month's end: its
    // first day.
    const std::int64_t left = std::clamp<std::int64_t>(n, 0, DaysInMonth(date) - 1);
    return {EndOfMonth(date) - static_cast<double>(left)};
  }
  // A computer day is the TDateTime day itself, so the number only needs saturating and clamping.
  if (field == "ComputerDate")
    return {ClampedDay(Saturate(n))};
  // A Julian Day begins at noon, so subtracting half a day gives the midnight that starts the same
  // calendar date; the truncation in ClampedDay then keeps that day.
  if (field == "JulianDay")
    return {ClampedDay(JulianDayToDate(static_cast<double>(n) - 0.5))};
  // Adding 2400000.5 to a Modified Julian Day gives the Julian Day of the same midnight.
  if (field == "ModifiedJulian")
    return {ClampedDay(JulianDayToDate(static_cast<double>(n) + 2400000.5))};
  // ANSI day numbers are also saturated, which keeps the int argument in range.
  if (field == "ANSIDate")
    return {ClampedDay(ANSIDateToDate(Saturate(n)))};
  // Text-only rows such as DigitStr take no input.
  return current;
}
