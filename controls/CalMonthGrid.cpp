/*
 * Maps the day cells of a month view to dates. The constructor clamps the date into the calendar,
 * finds the month's first day and its column, and from these derives fDayOffset and fFirstShown.
 * Every other method is arithmetic on those two values.
 */
#include "CalMonthGrid.h"

#include "QAVKITDateTime.h"

#include <algorithm>

namespace {

bool InCalendar(TDateTime date) { return date >= MinDateDay && date <= MaxDateDay; }

} // namespace

TCalMonthGrid::TCalMonthGrid(TDateTime date, bool isoMode, int weeks)
    : fISOMode(isoMode), fWeeks(std::max(weeks, 4)) {
  const TDateTime day = std::clamp<TDateTime>(DayNumber(date), MinDateDay, MaxDateDay);
  Word year = 0, month = 0, dayOfMonth = 0;
  DecodeDateFast(day, year, month, dayOfMonth);
  fYear = year;
  fMonth = month;
  const TDateTime first = day - dayOfMonth + 1;
  const int dow = DayOfWeek(first);
  const int column = isoMode ? DOWToISODOW(dow) : dow;
  // A month that starts in column 1 is pushed down a row. For example, in ISO mode with the 1st on
  // a Wednesday (column 3), the offset is -2, so cell 3 shows day 1.
  fDayOffset = column == 1 ? -7 : -(column - 1);
  fFirstShown = first + fDayOffset;
  fDaysInMonth = DaysInMonthOf(fMonth, fYear);
  // December of the year before year 1 still has 31 days.
  fDaysInPrevMonth = fMonth == 1 ? 31 : DaysInMonthOf(fMonth - 1, fYear);
}

int TCalMonthGrid::CellForDate(TDateTime date) const {
  const int cell = DayNumber(date) - DayNumber(fFirstShown) + 1;
  return cell >= 1 && cell <= CellCount() ? cell : 0;
}

int TCalMonthGrid::DayShownInCell(int cell) const {
  // Cells before the first of the month give day <= 0. With offset -3 and a 30-day previous month,
  // cell 1 gives -2, which is shown as 28.
  const int day = cell + fDayOffset;
  if (day < 1)
    return fDaysInPrevMonth + day;
  if (day > fDaysInMonth)
    return day - fDaysInMonth;
  return day;
}

bool TCalMonthGrid::CellInMonth(int cell) const {
  const int day = cell + fDayOffset;
  return day >= 1 && day <= fDaysInMonth;
}

bool TCalMonthGrid::CellDateValid(int cell) const { return InCalendar(DateForCell(cell)); }

int TCalMonthGrid::WeekNoOfRow(int row) const {
  const TDateTime start = fFirstShown + 7 * (row - 1);
  // The first rows can begin in the previous year; their number is that of the week's end.
  const TDateTime probe = row <= 2 ? start + 6 : start;
  if (!InCalendar(probe))
    return 0;
  if (!fISOMode)
    return WeekNo(probe);
  int week = 0, isoYear = 0;
  DateToISOWeek(probe, week, isoYear);
  return week;
}

int TCalMonthGrid::ColumnDOW(int column) const { return fISOMode ? column % 7 + 1 : column; }
