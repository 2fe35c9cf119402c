/*
 * Computes the dates a calendar panel moves to. Each move decodes the whole day, clamped into the
 * calendar, changes one part, and encodes again with the day clipped to the target month. Invalid
 * requests and library calls that raise EConvertError both fall back to the clamped input day.
 */
#include "CalNavigation.h"

#include "Errors.h"
#include "QAVKITDateTime.h"

#include <algorithm>

namespace {

// The whole day of a date, kept inside the calendar.
TDateTime Whole(TDateTime date) {
  return std::clamp<TDateTime>(DayNumber(date), MinDateDay, MaxDateDay);
}

TDateTime WithinCalendar(double candidate, TDateTime fallback) {
  return candidate >= MinDateDay && candidate <= MaxDateDay ? DayNumber(candidate)
                                                            : Whole(fallback);
}

// A move computed by the core, which raises for weeks and years it cannot encode.
template <typename Move> TDateTime Guarded(TDateTime date, Move move) {
  try {
    return WithinCalendar(move(), date);
  } catch (const EConvertError&) {
    return Whole(date);
  }
}

void Decode(TDateTime date, int& year, int& month, int& day) {
  Word y = 0, m = 0, d = 0;
  DecodeDateFast(Whole(date), y, m, d);
  year = y;
  month = m;
  day = d;
}

TDateTime Clipped(int year, int month, int day) {
  // Clipping the day keeps 31 January moved to February at 28 or 29 instead of spilling into
  // March.
  return EncodeDateChecked(year, month, std::clamp(day, 1, DaysInMonthOf(month, year)));
}

} // namespace

TDateTime DateWithMonth(TDateTime date, int month) {
  if (month < 1 || month > 12)
    return Whole(date);
  int y, m, d;
  Decode(date, y, m, d);
  return Clipped(y, month, d);
}

TDateTime DateWithYear(TDateTime date, int year) {
  if (year < 1 || year > 9999)
    return Whole(date);
  int y, m, d;
  Decode(date, y, m, d);
  return Clipped(year, m, d);
}

TDateTime DateWithDay(TDateTime date, int day) {
  int y, m, d;
  Decode(date, y, m, d);
  return Clipped(y, m, day);
}

TDateTime DateOfWeekNo(TDateTime date, int week, bool isoMode) {
  if (week < 1 || week > 54)
    return Whole(date);
  return Guarded(date,
                 [&] { return StartOfWeekNo(week, YearOf(Whole(date))) + (isoMode ? 1 : 0); });
}

TDateTime DateOfISOWeekNo(TDateTime date, int week) {
  int currentWeek = 0, isoYear = 0;
  DateToISOWeek(Whole(date), currentWeek, isoYear);
  // The week is checked against the date's ISO week year, which can differ from its calendar year
  // near New Year.
  if (week < 1 || week > ISOWeeksInYear(isoYear))
    return Whole(date);
  return Guarded(date, [&] { return StartOfISOWeekNo(week, isoYear); });
}

TDateTime DateOfISOWeekNoYear(TDateTime date, int isoYear) {
  if (isoYear < 1 || isoYear > 9999)
    return Whole(date);
  int week = 0, currentYear = 0;
  DateToISOWeek(Whole(date), week, currentYear);
  return Guarded(
      date, [&] { return StartOfISOWeekNo(std::min(week, ISOWeeksInYear(isoYear)), isoYear); });
}

TDateTime DaysMoved(TDateTime date, int days) {
  // Adding in double keeps a large day count from overflowing int before the range check.
  return WithinCalendar(static_cast<double>(DayNumber(date)) + days, date);
}

TDateTime MonthsMoved(TDateTime date, int months) {
  int y, m, d;
  Decode(date, y, m, d);
  // Months are counted from year 0, so one division gives both year and month. For March 2024
  // minus 3 months, the index is 12*2024+2-3 = 24287, which gives year 2023 and month 24287%12+1 =
  // 12.
  const long long index = 12LL * y + (m - 1) + months;
  const long long year = index / 12;
  if (index < 0 || year < 1 || year > 9999)
    return Whole(date);
  return Clipped(static_cast<int>(year), static_cast<int>(index % 12) + 1, d);
}

TDateTime YearStartOf(TDateTime date) { return StartOfYearOf(YearOf(Whole(date))); }

TDateTime YearEndOf(TDateTime date) { return DayNumber(EndOfYearOf(YearOf(Whole(date)))); }
