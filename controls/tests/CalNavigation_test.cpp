/*
 * Checks date navigation with a table of moves: each row applies one navigation function to its
 * start date and compares the date returned. The small factories below bind a move's argument into
 * a callable taking the start date. Rows cover day clipping, ignored out-of-range arguments, week
 * and ISO-week targets, and the stops at 1 January 0001 and 31 December 9999.
 */
#include "CalNavigation.h"

#include "DateRulesTestSupport.h"

#include <functional>

namespace {

TDateTime Date(int year, int month, int day) { return EncodeDateChecked(year, month, day); }

struct MoveRow {
  std::string name;
  TDateTime from;
  std::function<TDateTime(TDateTime)> move;
  TDateTime to;
};

class CalNavigationTable : public DateRulesTableTest<MoveRow> {};

TEST_P(CalNavigationTable, MovesToTheExpectedDay) {
  EXPECT_EQ(GetParam().move(GetParam().from), GetParam().to);
}

// Each factory captures its argument by value, so a row names the move and its number in one
// expression.
auto Months(int n) {
  return [n](TDateTime d) { return MonthsMoved(d, n); };
}
auto Month(int m) {
  return [m](TDateTime d) { return DateWithMonth(d, m); };
}
auto Year(int y) {
  return [y](TDateTime d) { return DateWithYear(d, y); };
}
auto Day(int day) {
  return [day](TDateTime d) { return DateWithDay(d, day); };
}
// With iso false, weeks start on Sunday, so week 1 of 2011 begins 26 December 2010. With iso true
// the Monday is returned instead: 2 January 2012 rather than 1 January.
auto Week(int w, bool iso) {
  return [w, iso](TDateTime d) { return DateOfWeekNo(d, w, iso); };
}
// The ISO year of the start date is kept. 2 January 2010 belongs to ISO year 2009, so week 1
// begins 29 December 2008. Week 53 in ISO year 2010, which lacks it, leaves the date unchanged.
auto ISOWeek(int w) {
  return [w](TDateTime d) { return DateOfISOWeekNo(d, w); };
}
// The ISO week number is kept and its Monday in the new year returned. Week 22, from 30 May 2012,
// gives 25 May 2015. Week 53 of ISO year 2009 becomes week 52 of 2010, which starts 27 December
// 2010.
auto ISOYear(int y) {
  return [y](TDateTime d) { return DateOfISOWeekNoYear(d, y); };
}
// A step past 31 December 9999 or before 1 January 0001 returns the start date.
auto Days(int n) {
  return [n](TDateTime d) { return DaysMoved(d, n); };
}

// Month moves and month or year sets clip the day to the target month's length. A month, year or
// week number outside its range, or a move past either end of the calendar, leaves the date as it
// was. Day 0 gives the 1st. The time of day is dropped: noon on 31 March 2011 goes back to a whole
// 28 February.
INSTANTIATE_TEST_SUITE_P(
    Moves, CalNavigationTable,
    testing::Values(
        MoveRow{"back_from_31_march_to_leap_february", Date(2012, 3, 31), Months(-1),
                Date(2012, 2, 29)},
        MoveRow{"back_from_31_march_to_february", Date(2011, 3, 31) + 0.5, Months(-1),
                Date(2011, 2, 28)},
        MoveRow{"forward_over_the_year_end", Date(2012, 12, 15), Months(1), Date(2013, 1, 15)},
        MoveRow{"back_over_the_year_start", Date(2013, 1, 15), Months(-1), Date(2012, 12, 15)},
        MoveRow{"no_month_after_december_9999", Date(9999, 12, 15), Months(1), Date(9999, 12, 15)},
        MoveRow{"no_month_before_january_0001", Date(1, 1, 15), Months(-1), Date(1, 1, 15)},
        MoveRow{"month_set_clips_the_day", Date(2012, 1, 31), Month(2), Date(2012, 2, 29)},
        MoveRow{"month_13_ignored", Date(2012, 1, 31), Month(13), Date(2012, 1, 31)},
        MoveRow{"month_0_ignored", Date(2012, 1, 31), Month(0), Date(2012, 1, 31)},
        MoveRow{"year_set_from_leap_day", Date(2012, 2, 29), Year(2013), Date(2013, 2, 28)},
        MoveRow{"year_0_ignored", Date(2012, 2, 29), Year(0), Date(2012, 2, 29)},
        MoveRow{"year_10000_ignored", Date(2012, 2, 29), Year(10000), Date(2012, 2, 29)},
        MoveRow{"day_clipped_to_month", Date(2011, 2, 15), Day(31), Date(2011, 2, 28)},
        MoveRow{"day_0_is_the_first", Date(2011, 2, 15), Day(0), Date(2011, 2, 1)},
        MoveRow{"week_1_of_a_year_starting_on_sunday", Date(2012, 5, 15), Week(1, false),
                Date(2012, 1, 1)},
        MoveRow{"week_1_plus_a_day_in_iso_mode", Date(2012, 5, 15), Week(1, true),
                Date(2012, 1, 2)},
        MoveRow{"week_1_begins_in_december", Date(2011, 5, 15), Week(1, false), Date(2010, 12, 26)},
        MoveRow{"week_0_ignored", Date(2011, 5, 15), Week(0, false), Date(2011, 5, 15)},
        MoveRow{"iso_week_of_the_iso_year", Date(2010, 1, 2), ISOWeek(1), Date(2008, 12, 29)},
        MoveRow{"iso_week_53_missing_from_2010", Date(2010, 1, 15), ISOWeek(53), Date(2010, 1, 15)},
        MoveRow{"iso_year_keeps_the_week", Date(2012, 5, 30), ISOYear(2015), Date(2015, 5, 25)},
        MoveRow{"iso_week_53_becomes_52", Date(2010, 1, 1), ISOYear(2010), Date(2010, 12, 27)},
        MoveRow{"next_day_over_the_year_end", Date(2012, 12, 31), Days(1), Date(2013, 1, 1)},
        MoveRow{"no_day_after_31_december_9999", Date(9999, 12, 31), Days(1), Date(9999, 12, 31)},
        MoveRow{"no_week_before_1_january_0001", Date(1, 1, 3), Days(-7), Date(1, 1, 3)},
        MoveRow{"year_start", Date(2012, 5, 30) + 0.25, YearStartOf, Date(2012, 1, 1)},
        MoveRow{"year_end", Date(2012, 5, 30) + 0.25, YearEndOf, Date(2012, 12, 31)}),
    RowName{});

} // namespace
