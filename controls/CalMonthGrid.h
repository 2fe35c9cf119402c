#pragma once

#include "TDateTime.h"

// The month grid of a calendar panel: which date each day cell shows, which cell shows a date,
// and the week number of each row. Day cells are numbered 1, 2, ... from the top-left, row by
// row, seven to a row; rows are numbered 1 .. Weeks(); columns 1 .. 7 start with Sunday, or with
// Monday in ISO mode. Dates are whole days.
class TCalMonthGrid {
public:
  // The grid of the month of `date`; weeks of 4 or more rows.
  TCalMonthGrid(TDateTime date, bool isoMode, int weeks);

  int Year() const { return fYear; }
  int Month() const { return fMonth; }
  bool ISOMode() const { return fISOMode; }
  int Weeks() const { return fWeeks; }
  int CellCount() const { return 7 * fWeeks; }
  // -7 .. -1: the previous month's last week is always in the first row.
  int DayOffset() const { return fDayOffset; }
  TDateTime FirstShown() const { return fFirstShown; }
  int DaysInMonth() const { return fDaysInMonth; }
  int DaysInPrevMonth() const { return fDaysInPrevMonth; }

  TDateTime DateForCell(int cell) const { return fFirstShown + cell - 1; }
  // 0 when the grid does not show the date.
  int CellForDate(TDateTime date) const;
  // The day of the month written in the cell: the previous month's days before the first, the
  // next month's 1, 2, ... after the last.
  int DayShownInCell(int cell) const;
  bool CellInMonth(int cell) const;
  // False for a cell whose date lies outside 1 January 0001 .. 31 December 9999.
  bool CellDateValid(int cell) const;
  // The week number shown for a row (ISO in ISO mode, Sunday-based otherwise); 0 when the row's
  // dates lie outside the calendar.
  int WeekNoOfRow(int row) const;
  // The weekday of a column, 1 = Sunday .. 7 = Saturday.
  int ColumnDOW(int column) const;
  static int CellOf(int row, int column) { return 7 * (row - 1) + column; }

private:
  int fYear;
  int fMonth;
  bool fISOMode;
  int fWeeks;
  int fDayOffset;
  TDateTime fFirstShown;
  int fDaysInMonth;
  int fDaysInPrevMonth;
};
