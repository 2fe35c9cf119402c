/*
 * Checks TCalMonthGrid, which lays a month out as rows of seven day cells numbered from 1. Rows of
 * a table cover where the grid starts, the days shown in the first row and each row's week number,
 * for Sunday-first and ISO Monday-first layouts. Single tests cover month lengths, the round trip
 * between cell and date, the weekday of each column, the four-week minimum, and cells past either
 * end of the calendar.
 */
#include "CalMonthGrid.h"

#include "DateRulesTestSupport.h"

#include <vector>

namespace {

TDateTime Date(int year, int month, int day) { return EncodeDateChecked(year, month, day); }

// dayOffset is firstShown minus the 1st of the month in days: 1 April 2012 less 7 is 25 March, and
// 1 February 2012 less 3 is 29 January. weekNumbers holds 0 for a row without a number.
struct GridRow {
  std::string name;
  TDateTime date;
  bool isoMode;
  int dayOffset;
  TDateTime firstShown;
  std::vector<int> firstRowDays;
  std::vector<int> weekNumbers; // rows 1 .. 6
};

class CalMonthGridTable : public DateRulesTableTest<GridRow> {};

TEST_P(CalMonthGridTable, LaysOutTheMonth) {
  const GridRow& row = GetParam();
  // The third argument is the number of week rows.
  const TCalMonthGrid grid(row.date, row.isoMode, 6);
  EXPECT_EQ(grid.DayOffset(), row.dayOffset);
  EXPECT_EQ(grid.FirstShown(), row.firstShown);
  EXPECT_EQ(grid.DateForCell(1), row.firstShown);
  std::vector<int> firstRow;
  for (int cell = 1; cell <= 7; ++cell)
    firstRow.push_back(grid.DayShownInCell(cell));
  EXPECT_EQ(firstRow, row.firstRowDays);
  std::vector<int> weeks;
  for (int r = 1; r <= 6; ++r)
    weeks.push_back(grid.WeekNoOfRow(r));
  EXPECT_EQ(weeks, row.weekNumbers);
}

// Sunday-first rows count the week holding 1 January as week 1, so January 2011's first row,
// starting 26 December, is week 1. ISO rows take the ISO week, so 28 December 2009 gives 53 and 25
// December 2017 gives 52. The 0.75 added to 29 February shows the time of day is ignored.
INSTANTIATE_TEST_SUITE_P(
    Months, CalMonthGridTable,
    testing::Values(
        // The previous month's last week fills the first row when the 1st opens a week.
        GridRow{"april_2012_starts_on_sunday",
                Date(2012, 4, 17),
                false,
                -7,
                Date(2012, 3, 25),
                {25, 26, 27, 28, 29, 30, 31},
                {13, 14, 15, 16, 17, 18}},
        GridRow{"iso_january_2018_starts_on_monday",
                Date(2018, 1, 1),
                true,
                -7,
                Date(2017, 12, 25),
                {25, 26, 27, 28, 29, 30, 31},
                {52, 1, 2, 3, 4, 5}},
        GridRow{"iso_january_2010_shows_week_53",
                Date(2010, 1, 15),
                true,
                -4,
                Date(2009, 12, 28),
                {28, 29, 30, 31, 1, 2, 3},
                {53, 1, 2, 3, 4, 5}},
        GridRow{"sunday_weeks_january_2011_starts_in_week_1",
                Date(2011, 1, 31),
                false,
                -6,
                Date(2010, 12, 26),
                {26, 27, 28, 29, 30, 31, 1},
                {1, 2, 3, 4, 5, 6}},
        GridRow{"leap_february_2012",
                Date(2012, 2, 29),
                false,
                -3,
                Date(2012, 1, 29),
                {29, 30, 31, 1, 2, 3, 4},
                {5, 6, 7, 8, 9, 10}},
        GridRow{"iso_leap_february_2012",
                Date(2012, 2, 29) + 0.75,
                true,
                -2,
                Date(2012, 1, 30),
                {30, 31, 1, 2, 3, 4, 5},
                {5, 6, 7, 8, 9, 10}},
        // Week rows before 1 January 0001 have no number.
        GridRow{"iso_january_of_year_one",
                Date(1, 1, 1),
                true,
                -7,
                MinDateDay - 7,
                {25, 26, 27, 28, 29, 30, 31},
                {0, 1, 2, 3, 4, 5}}),
    RowName{});

// The grid starts 3 days before the 1st, so cell 4 is 1 February. Cell 32 is therefore the 29th,
// and cell 33 is 1 March, outside the month.
TEST_F(DateRulesTest, LeapFebruaryEndsOnItsTwentyNinthAndMarchFollows) {
  const TCalMonthGrid grid(Date(2012, 2, 10), false, 6);
  EXPECT_EQ(grid.DaysInMonth(), 29);
  EXPECT_EQ(grid.DaysInPrevMonth(), 31);
  EXPECT_EQ(grid.DayShownInCell(32), 29);
  EXPECT_TRUE(grid.CellInMonth(32));
  EXPECT_EQ(grid.DayShownInCell(33), 1);
  EXPECT_FALSE(grid.CellInMonth(33));
  EXPECT_EQ(grid.DateForCell(33), Date(2012, 3, 1));
  const TCalMonthGrid common(Date(2011, 2, 10), false, 6);
  EXPECT_EQ(common.DaysInMonth(), 28);
}

// Half a day is added to show CellForDate ignores the time of day. Dates before cell 1 or after
// the last cell give 0.
TEST_F(DateRulesTest, CellForDateInvertsDateForCell) {
  for (const bool iso : {false, true}) {
    const TCalMonthGrid grid(Date(2010, 1, 15), iso, 6);
    for (int cell = 1; cell <= grid.CellCount(); ++cell)
      EXPECT_EQ(grid.CellForDate(grid.DateForCell(cell) + 0.5), cell) << cell << " iso " << iso;
    EXPECT_EQ(grid.CellForDate(grid.FirstShown() - 1), 0);
    EXPECT_EQ(grid.CellForDate(grid.FirstShown() + grid.CellCount()), 0);
  }
}

// ColumnDOW uses DayOfWeek's numbering, 1 for Sunday to 7 for Saturday. ISO columns therefore run
// 2..7 and then 1.
TEST_F(DateRulesTest, ColumnsStartOnSundayOrOnMondayInISOMode) {
  const TCalMonthGrid sunday(Date(2012, 5, 30), false, 6);
  const TCalMonthGrid monday(Date(2012, 5, 30), true, 6);
  for (int column = 1; column <= 7; ++column) {
    EXPECT_EQ(sunday.ColumnDOW(column), column);
    EXPECT_EQ(monday.ColumnDOW(column), column == 7 ? 1 : column + 1);
    EXPECT_EQ(DayOfWeek(sunday.DateForCell(column)), sunday.ColumnDOW(column));
    EXPECT_EQ(DayOfWeek(monday.DateForCell(column)), monday.ColumnDOW(column));
  }
}

// A request for fewer than four weeks is raised to four. Five weeks give 35 cells.
TEST_F(DateRulesTest, FewerThanFourWeeksAreRefused) {
  EXPECT_EQ(TCalMonthGrid(Date(2012, 5, 30), false, 2).Weeks(), 4);
  EXPECT_EQ(TCalMonthGrid(Date(2012, 5, 30), false, 5).CellCount(), 35);
}

// 31 December 9999 sits in cell 34, so cell 35 is invalid; row 5 still has a week number while row
// 6, wholly past the end, has 0. In year one the Sunday-first grid's cell 1 alone lies before the
// first date.
TEST_F(DateRulesTest, CellsBeyondTheCalendarAreMarkedInvalid) {
  const TCalMonthGrid last(Date(9999, 12, 31), false, 6);
  EXPECT_EQ(last.CellForDate(Date(9999, 12, 31)), 34);
  EXPECT_TRUE(last.CellDateValid(34));
  EXPECT_FALSE(last.CellDateValid(35));
  EXPECT_NE(last.WeekNoOfRow(5), 0);
  EXPECT_EQ(last.WeekNoOfRow(6), 0);
  const TCalMonthGrid first(Date(1, 1, 1), false, 6);
  EXPECT_FALSE(first.CellDateValid(1));
  EXPECT_TRUE(first.CellDateValid(2));
  // A value far outside the calendar lands on its nearest month instead of failing.
  EXPECT_EQ(TCalMonthGrid(1e12, false, 6).Month(), 12);
}

} // namespace
