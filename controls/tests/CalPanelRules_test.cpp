/*
 * Checks the calendar panel's rules that need no drawing. TCalPanelGeometry splits the panel into
 * cells and margins and finds the cell under a point. DayCellLook picks a day cell's colours from
 * its facts, and HeadingCellLook a heading's. CalCellHint gives each kind of cell its hint text,
 * with HolidayOn and SpecialDayOn finding a day's holiday.
 */
#include "CalCellLook.h"
#include "CalHints.h"
#include "CalPanelGeometry.h"

#include "DateRulesTestSupport.h"

namespace {

TDateTime Date(int year, int month, int day) { return EncodeDateChecked(year, month, day); }

// ---- Where the cells lie -------------------------------------------------------------------

struct HitRow {
  std::string name;
  int width, height;
  bool weekNumbers;
  int x, y;
  // hit is the expected CellAt result. row and column are compared only when it is true; row 0 is
  // the day headings and column 0 the week numbers.
  bool hit;
  int row, column;
};

class CalPanelHitTable : public DateRulesTableTest<HitRow> {};

// With a margin of 4 and 8 columns of 24, cells span x 4..195, so 195 hits column 7 and 196 is
// margin. Rows span y 5..144, so 145 is margin.
TEST_P(CalPanelHitTable, FindsTheCellUnderThePoint) {
  const HitRow& r = GetParam();
  // 6 week rows below one heading row.
  const TCalPanelGeometry geometry(r.width, r.height, 6, r.weekNumbers);
  int row = -1, column = -1;
  // ASSERT ends the case on a wrong hit, since row and column then mean nothing. The point must
  // also lie inside the CellRect of the cell found.
  ASSERT_EQ(geometry.CellAt(r.x, r.y, row, column), r.hit);
  if (!r.hit)
    return;
  EXPECT_EQ(row, r.row);
  EXPECT_EQ(column, r.column);
  const TCalCellRect rect = geometry.CellRect(row, column);
  EXPECT_GE(r.x, rect.Left);
  EXPECT_LT(r.x, rect.Left + rect.Width);
  EXPECT_GE(r.y, rect.Top);
  EXPECT_LT(r.y, rect.Top + rect.Height);
}

// 200 x 150 with week numbers: cells of 24 x 20 from (4, 5); without: 28 wide from x = 2.
INSTANTIATE_TEST_SUITE_P(
    Points, CalPanelHitTable,
    testing::Values(HitRow{"left_margin", 200, 150, true, 3, 50, false, 0, 0},
                    HitRow{"top_margin", 200, 150, true, 50, 4, false, 0, 0},
                    HitRow{"week_number_heading", 200, 150, true, 4, 5, true, 0, 0},
                    HitRow{"first_day_heading", 200, 150, true, 28, 24, true, 0, 1},
                    HitRow{"week_number_of_row_3", 200, 150, true, 27, 65, true, 3, 0},
                    HitRow{"last_day_cell", 200, 150, true, 195, 144, true, 6, 7},
                    HitRow{"right_margin", 200, 150, true, 196, 144, false, 0, 0},
                    HitRow{"bottom_margin", 200, 150, true, 195, 145, false, 0, 0},
                    HitRow{"first_column_without_week_numbers", 200, 150, false, 2, 25, true, 1, 1},
                    HitRow{"last_column_without_week_numbers", 200, 150, false, 197, 25, true, 1,
                           7},
                    HitRow{"panel_too_small_for_cells", 3, 3, true, 1, 1, false, 0, 0}),
    RowName{});

// The leftover pixels are halved into a margin on each side. 200 less 8 columns of 24 leaves 8, so
// MarginX is 4. 150 less 7 rows of 20 leaves 10, so MarginY is 5. With four weeks, 150 less 5 rows
// of 29 leaves 5, and MarginY is 2 with the odd pixel uncounted.
TEST_F(DateRulesTest, RemaindersAreSplitIntoEqualMargins) {
  const TCalPanelGeometry geometry(200, 150, 6, true);
  EXPECT_EQ(geometry.CellWidth(), 24);
  EXPECT_EQ(geometry.CellHeight(), 20);
  EXPECT_EQ(geometry.MarginX(), 4);
  EXPECT_EQ(geometry.MarginY(), 5);
  const TCalPanelGeometry fourWeeks(200, 150, 4, false);
  EXPECT_EQ(fourWeeks.CellWidth(), 28);
  EXPECT_EQ(fourWeeks.CellHeight(), 29);
  EXPECT_EQ(fourWeeks.MarginX(), 2);
  EXPECT_EQ(fourWeeks.MarginY(), 2);
}

// ---- Colours of a day cell -----------------------------------------------------------------

struct LookRow {
  std::string name;
  TCalDayFacts facts;
  bool alwaysShowCurrent;
  // A cell colour paired with a font colour.
  TCalCellLook look;
};

class CalDayLookTable : public DateRulesTableTest<LookRow> {};

TEST_P(CalDayLookTable, FollowsThePrecedence) {
  EXPECT_EQ(DayCellLook(GetParam().facts, GetParam().alwaysShowCurrent), GetParam().look);
}

// Each pointer to member sets that bool to true; the rest keep the values of a default
// TCalDayFacts.
TCalDayFacts Facts(std::initializer_list<bool TCalDayFacts::*> set) {
  TCalDayFacts facts;
  for (const auto member : set)
    facts.*member = true;
  return facts;
}

using F = TCalDayFacts;
using C = TCalColor;

// A navigation cell shows no marks, only the weekend colour. Special and Unavailable outrank
// InDateList, which outranks WeekEnd. OtherMonth changes only the font, and only under WeekEnd or
// InDateList. A current day shows Selected unless it carries a Special, InDateList or Unavailable
// mark and alwaysShowCurrent is off.
INSTANTIATE_TEST_SUITE_P(
    Cells, CalDayLookTable,
    testing::Values(
        LookRow{"plain_day", Facts({}), true, {C::Day, C::DayFont}},
        LookRow{"weekend_day", Facts({&F::WeekEnd}), true, {C::WeekEnd, C::DayFont}},
        LookRow{"other_month_weekend",
                Facts({&F::OtherMonth, &F::WeekEnd}),
                true,
                {C::WeekEnd, C::OtherMonth}},
        LookRow{"special_on_weekend",
                Facts({&F::Special, &F::WeekEnd}),
                true,
                {C::Special, C::SpecialFont}},
        LookRow{"special_in_date_list",
                Facts({&F::Special, &F::InDateList}),
                true,
                {C::Special, C::SpecialFont}},
        LookRow{"unavailable_in_date_list",
                Facts({&F::Unavailable, &F::InDateList}),
                true,
                {C::Unavailable, C::UnavailableFont}},
        LookRow{"date_list_on_weekend",
                Facts({&F::InDateList, &F::WeekEnd}),
                true,
                {C::DateList, C::DateListFont}},
        LookRow{"other_month_in_date_list",
                Facts({&F::OtherMonth, &F::InDateList}),
                true,
                {C::DateList, C::OtherMonth}},
        LookRow{"current_day", Facts({&F::Current, &F::WeekEnd}), false, {C::Selected, C::SelFont}},
        LookRow{"current_special_always_shown",
                Facts({&F::Current, &F::Special}),
                true,
                {C::Selected, C::SelFont}},
        LookRow{"current_special_keeps_its_mark",
                Facts({&F::Current, &F::Special}),
                false,
                {C::Special, C::SpecialFont}},
        LookRow{"current_in_date_list_keeps_its_mark",
                Facts({&F::Current, &F::InDateList}),
                false,
                {C::DateList, C::DateListFont}},
        LookRow{"current_unavailable_keeps_its_mark",
                Facts({&F::Current, &F::Unavailable}),
                false,
                {C::Unavailable, C::UnavailableFont}},
        LookRow{"navigation_cell_shows_no_marks",
                Facts({&F::Navigation, &F::OtherMonth, &F::InDateList}),
                true,
                {C::Day, C::DayFont}},
        LookRow{"navigation_cell_on_weekend",
                Facts({&F::Navigation, &F::WeekEnd}),
                true,
                {C::WeekEnd, C::DayFont}}),
    RowName{});

// Heading cells take the weekend colour for weekend columns and the heading font either way.
TEST_F(DateRulesTest, HeadingCellsFollowTheWeekEndRule) {
  EXPECT_EQ(HeadingCellLook(true), (TCalCellLook{C::WeekEnd, C::HeadingFont}));
  EXPECT_EQ(HeadingCellLook(false), (TCalCellLook{C::Day, C::HeadingFont}));
}

// ---- Hints ---------------------------------------------------------------------------------

const TQAVHolidayList Holidays{
    {"Old holiday", Date(2012, 5, 28), true, true},
    {"Office party", Date(2012, 5, 28), false, false},
    {"Fish & Chips <Friday>", Date(2012, 6, 1), false, false},
    {"Christmas Day", Date(2012, 12, 25), true, false},
};

// In Holidays the two flags are non-work day and deleted, as the hints show. Christmas Day reads
// Non-Work Day, and the deleted Old holiday gives way to Office party on the same day.
struct HintRow {
  std::string name;
  TCalHitKind kind;
  TDateTime date;
  bool useHTML;
  bool inclWork;
  std::string hint;
};

class CalHintTable : public DateRulesTableTest<HintRow> {};

TEST_P(CalHintTable, DescribesTheCell) {
  const HintRow& r = GetParam();
  EXPECT_EQ(CalCellHint(r.kind, r.date, Holidays, r.useHTML, r.inclWork), r.hint);
}

using K = TCalHitKind;

// A day hint is the date as "30/05/2012", then the day's holiday description, then Work Day or
// Non-Work Day when inclWork is set. Lines are joined by <br> in HTML, where the description is
// escaped, or by a carriage return in plain text. Headings, week numbers and navigation cells have
// fixed texts, and K::None an empty one.
INSTANTIATE_TEST_SUITE_P(
    Cells, CalHintTable,
    testing::Values(
        HintRow{"heading", K::Heading, 0, true, true, "Day of Week"},
        HintRow{"week_number", K::WeekNumber, 0, true, true, "Week Number"},
        HintRow{"previous_month", K::PrevMonth, Date(2012, 4, 29), true, true, "Previous Month"},
        HintRow{"next_month", K::NextMonth, Date(2012, 6, 9), true, true, "Next Month"},
        HintRow{"outside_the_grid", K::None, Date(2012, 5, 30), true, true, ""},
        HintRow{"ordinary_day", K::Day, Date(2012, 5, 30) + 0.5, true, true, "30/05/2012"},
        HintRow{"holiday_in_html", K::Day, Date(2012, 12, 25), true, true,
                "25/12/2012<br>Christmas Day<br>Non-Work Day"},
        HintRow{"holiday_in_plain_text", K::Day, Date(2012, 12, 25), false, true,
                "25/12/2012\rChristmas Day\rNon-Work Day"},
        HintRow{"holiday_without_work_information", K::Day, Date(2012, 12, 25), true, false,
                "25/12/2012<br>Christmas Day"},
        HintRow{"deleted_holiday_gives_way_to_the_next", K::Day, Date(2012, 5, 28), false, true,
                "28/05/2012\rOffice party\rWork Day"},
        HintRow{"description_escaped_in_html", K::Day, Date(2012, 6, 1), true, false,
                "01/06/2012<br>Fish &amp; Chips &lt;Friday&gt;"},
        HintRow{"description_as_typed_in_plain_text", K::Day, Date(2012, 6, 1), false, false,
                "01/06/2012\rFish & Chips <Friday>"},
        // Day 0 is a date like any other in a grid cell.
        HintRow{"thirtieth_december_1899", K::Day, 0, false, false, "30/12/1899"}),
    RowName{});

// A day whose only holidays are deleted has no holiday, and neither does any day of an empty list.
TEST_F(DateRulesTest, OnlyDeletedHolidaysOnADayAreNoSpecialDay) {
  const TQAVHolidayList deleted{{"Gone", Date(2012, 5, 28), true, true}};
  EXPECT_EQ(HolidayOn(deleted, Date(2012, 5, 28)), nullptr);
  EXPECT_EQ(HolidayOn({}, Date(2012, 5, 28)), nullptr);
}

// A true third argument keeps only non-work holidays, and a true fourth keeps only work ones. The
// 28 May holiday left in the list is a work day, and Christmas is a non-work day.
TEST_F(DateRulesTest, SpecialDaysCanBeLimitedToWorkOrNonWorkDays) {
  const TDateTime work = Date(2012, 5, 28), nonWork = Date(2012, 12, 25);
  EXPECT_NE(SpecialDayOn(Holidays, work, false, false), nullptr);
  EXPECT_NE(SpecialDayOn(Holidays, nonWork, false, false), nullptr);
  EXPECT_NE(SpecialDayOn(Holidays, nonWork, true, false), nullptr);
  EXPECT_EQ(SpecialDayOn(Holidays, work, true, false), nullptr);
  EXPECT_NE(SpecialDayOn(Holidays, work, false, true), nullptr);
  EXPECT_EQ(SpecialDayOn(Holidays, nonWork, false, true), nullptr);
}

} // namespace
