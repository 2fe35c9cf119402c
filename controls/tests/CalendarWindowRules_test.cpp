/*
 * Checks two calendar-window rules: where the popup window goes next to its date edit so that it
 * stays on the screen, and the text that names a chosen day together with its special day. One
 * parameterised test runs the placement rows and also asserts that every edge of the window lies
 * inside the screen. The day text is checked against a small holiday list.
 */
#include "CalPopupPlacement.h"
#include "ChosenDateText.h"

#include "DateRulesTestSupport.h"

namespace {

TDateTime Date(int year, int month, int day) { return EncodeDateChecked(year, month, day); }

struct PlacementRow {
  std::string name;
  TCalPopupRect edit;
  TCalPopupPoint at;
};

// Each table row runs under the DateRulesTest reset, so the English settings and the pinned clock
// hold for every row.
class PopupPlacementTable : public DateRulesTableTest<PlacementRow> {};

// A 1920 x 1040 screen area and a 272 x 290 window; edits are 120 x 24.
TEST_P(PopupPlacementTable, KeepsTheWindowOnTheScreen) {
  const TCalPopupRect screen{0, 0, 1920, 1040};
  // The window opens below the edit and flips above when there is no room. For example, 727 + 24 +
  // 290 = 1041 passes 1040, so Top becomes 727 - 290 = 437. On the right, 1700 + 272 passes 1920,
  // so Left is pulled back to 1920 - 272 = 1648.
  const TCalPopupPoint at = CalPopupPosition(GetParam().edit, 272, 290, screen);
  EXPECT_EQ(at, GetParam().at);
  EXPECT_GE(at.Left, 0);
  EXPECT_LE(at.Left + 272, 1920);
  EXPECT_GE(at.Top, 0);
  EXPECT_LE(at.Top + 290, 1040);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, PopupPlacementTable,
    testing::Values(PlacementRow{"below_the_edit", {100, 100, 120, 24}, {100, 124}},
                    PlacementRow{"just_fits_below", {100, 726, 120, 24}, {100, 750}},
                    PlacementRow{"above_when_short_below", {100, 727, 120, 24}, {100, 437}},
                    PlacementRow{"left_when_short_on_the_right", {1700, 100, 120, 24}, {1648, 124}},
                    PlacementRow{"just_fits_on_the_right", {1648, 100, 120, 24}, {1648, 124}},
                    PlacementRow{"bottom_right_corner", {1850, 1010, 70, 24}, {1648, 720}}),
    RowName{});

TEST_F(DateRulesTest, ATinyScreenShowsTheWindowsCorner) {
  // A 272 x 290 window cannot fit a 200 x 200 screen, so its top-left corner goes to the screen's
  // origin.
  EXPECT_EQ(CalPopupPosition({50, 50, 120, 24}, 272, 290, {0, 0, 200, 200}),
            (TCalPopupPoint{0, 0}));
}

TEST_F(DateRulesTest, ChosenDateTextNamesTheDayAndItsSpecialDay) {
  const TQAVHolidayList holidays{{"Gone", Date(2012, 12, 24), false, true},
                                 {"Christmas Day", Date(2012, 12, 25), true, false}};
  // The half day is dropped, and the date text and the holiday name are joined by a carriage
  // return.
  EXPECT_EQ(ChosenDateText(Date(2012, 12, 25) + 0.5, holidays),
            "Tuesday, 25 December 2012\rChristmas Day");
  // The flags of the first entry keep it from being named, so only the date and the trailing
  // carriage return remain.
  EXPECT_EQ(ChosenDateText(Date(2012, 12, 24), holidays), "Monday, 24 December 2012\r");
  EXPECT_EQ(ChosenDateText(Date(2012, 5, 30), {}), "Wednesday, 30 May 2012\r");
  // 3e6 days lies past year 9999, so there is no date to write.
  EXPECT_EQ(ChosenDateText(3e6, holidays), "");
}

} // namespace
