/*
 * Checks the era-year helpers. EraYearText writes a signed year with the era suffix chosen by
 * EraYearSettings, and ReadEraYearText turns typed text back into that signed year. Years are
 * counted with no gap: 0 is written as 1 BC and -43 as 44 BC, so a year below 1 shows 1 - year
 * with the before-era text. Further cases write a year's first day, last day and first Monday in
 * the locale's date order, and check that the bounds message writes the violated limit as era
 * text.
 */
#include "EraYearEntry.h"

#include "DateRulesTestSupport.h"

namespace {

using enum TEraAbbrev;

// Defaults apart from the era style. Default settings write plain common-era years and "BC" before
// the era.
EraYearSettings Era(TEraAbbrev era) {
  EraYearSettings s;
  s.EraAbbrev = era;
  return s;
}

// Both custom texts start with a blank, so -43 is written "44 v. Chr.". Era(eaCustom) without them
// writes "2 BCE" for -1.
EraYearSettings German() {
  EraYearSettings s = Era(eaCustom);
  s.CustomBCE = " v. Chr.";
  s.CustomCE = " n. Chr.";
  return s;
}

struct TextRow {
  std::string name;
  int year;
  EraYearSettings settings;
  std::string text;
};

using EraYearTextTest = DateRulesTableTest<TextRow>;

// Each row must hold both ways: the year writes the text, and the text reads back to the same
// year.
TEST_P(EraYearTextTest, ShowsAndReadsBack) {
  const TextRow& row = GetParam();
  EXPECT_EQ(EraYearText(row.year, row.settings), row.text);
  EXPECT_EQ(ReadEraYearText(row.text, row.settings), row.year);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, EraYearTextTest,
    testing::Values(TextRow{"common_era_plain", 2012, EraYearSettings{}, "2012"},
                    TextRow{"year_zero_is_1_bc", 0, EraYearSettings{}, "1 BC"},
                    TextRow{"caesar", -43, EraYearSettings{}, "44 BC"},
                    TextRow{"bce_without_blank", 0, Era(eaBCECE), "1BCE"},
                    TextRow{"ad", 2012, Era(ea_BC_AD), "2012 AD"},
                    TextRow{"custom_default_texts", -1, Era(eaCustom), "2 BCE"},
                    TextRow{"custom_before", -43, German(), "44 v. Chr."},
                    TextRow{"custom_after", 800, German(), "800 n. Chr."}),
    RowName{});

struct ReadRow {
  std::string name;
  std::string text;
  EraYearSettings settings;
  int year;
};

using EraYearReadTest = DateRulesTableTest<ReadRow>;

TEST_P(EraYearReadTest, ReadsTypedText) {
  const ReadRow& row = GetParam();
  EXPECT_EQ(ReadEraYearText(row.text, row.settings), row.year);
}

// Reading accepts suffixes of other styles: "1 BCE" in a default edit is year 0, and "44 BC" in
// the custom edit is -43. Letter case and a missing blank before the custom text are ignored. Text
// with no number reads as 0.
INSTANTIATE_TEST_SUITE_P(
    Rows, EraYearReadTest,
    testing::Values(ReadRow{"bce_typed_into_bc_edit", "1 BCE", EraYearSettings{}, 0},
                    ReadRow{"lower_case_bc", "44 bc", EraYearSettings{}, -43},
                    ReadRow{"ad_typed", "2012 AD", EraYearSettings{}, 2012},
                    ReadRow{"plain_number", "1066", EraYearSettings{}, 1066},
                    ReadRow{"unreadable_is_zero", "soon", EraYearSettings{}, 0},
                    ReadRow{"custom_edit_reads_bc_too", "44 BC", German(), -43},
                    ReadRow{"custom_letter_case_ignored", "44 V. CHR.", German(), -43},
                    ReadRow{"custom_suffix_without_blank", "44v. Chr.", German(), -43}),
    RowName{});

// Whatever the era style, every year of the edit's range reads back from its own text.
TEST_F(DateRulesTest, EveryEraStyleReadsBackItsOwnText) {
  // Counts every enum value from 0 up to eaCustom, so it relies on the styles being numbered from
  // 0 without gaps. The custom style is given the German texts.
  for (int era = 0; era <= static_cast<int>(eaCustom); ++era) {
    const EraYearSettings s =
        era == static_cast<int>(eaCustom) ? German() : Era(static_cast<TEraAbbrev>(era));
    // Steps by 7 across both signs of the range. ASSERT stops at the first failure and prints the
    // text that did not read back.
    for (int year = -9999; year <= 9999; year += 7)
      ASSERT_EQ(ReadEraYearText(EraYearText(year, s), s), year) << EraYearText(year, s);
  }
}

struct DaysRow {
  std::string name;
  int year;
  EraYearSettings settings;
  bool monthFirst;
  std::string firstDay;
  std::string lastDay;
  std::string firstMonday;
};

using EraYearDaysTest = DateRulesTableTest<DaysRow>;

TEST_P(EraYearDaysTest, WritesTheYearsDays) {
  const DaysRow& row = GetParam();
  // Only month-first rows switch the locale; the others expect day-first dates.
  if (row.monthFirst)
    UseMonthFirstLocale();
  EXPECT_EQ(FirstDayText(row.year, row.settings), row.firstDay);
  EXPECT_EQ(LastDayText(row.year, row.settings), row.lastDay);
  EXPECT_EQ(FirstMondayText(row.year, row.settings), row.firstMonday);
}

// Settings for month-name length, weekday-name length and whether a weekday is written at all.
EraYearSettings Names(bool longMonth, bool longDOW, bool inclDOW) {
  EraYearSettings s;
  s.LongMonth = longMonth;
  s.LongDOW = longDOW;
  s.InclDOW = inclDOW;
  return s;
}

// With UseGregorian off, the days are counted in the Julian calendar.
EraYearSettings Julian() {
  EraYearSettings s;
  s.UseGregorian = false;
  return s;
}

// The first Monday falls on 1 + (8 - d) mod 7, where d is the weekday of 1 January and Monday is
// 1. 2012 starts on Sunday (7) and gives the 2nd, 2007 starts on Monday and gives the 1st, and
// 2013 starts on Tuesday and gives the 7th.
INSTANTIATE_TEST_SUITE_P(
    Rows, EraYearDaysTest,
    testing::Values(DaysRow{"month_first_2012", 2012, EraYearSettings{}, true, "Sun Jan 1, 2012",
                            "Mon Dec 31, 2012", "Mon Jan 2, 2012"},
                    DaysRow{"day_first_2012", 2012, EraYearSettings{}, false, "Sun 1 Jan 2012",
                            "Mon 31 Dec 2012", "Mon 2 Jan 2012"},
                    DaysRow{"starts_on_monday", 2007, EraYearSettings{}, false, "Mon 1 Jan 2007",
                            "Mon 31 Dec 2007", "Mon 1 Jan 2007"},
                    DaysRow{"starts_on_tuesday", 2013, EraYearSettings{}, false, "Tue 1 Jan 2013",
                            "Tue 31 Dec 2013", "Mon 7 Jan 2013"},
                    DaysRow{"long_names", 2012, Names(true, true, true), true,
                            "Sunday January 1, 2012", "Monday December 31, 2012",
                            "Monday January 2, 2012"},
                    DaysRow{"without_weekday", 2012, Names(true, false, false), false,
                            "1 January 2012", "31 December 2012", "2 January 2012"},
                    // 1 January 2012 in the Julian calendar is 14 January Gregorian, a Saturday.
                    DaysRow{"julian_calendar", 2012, Julian(), false, "Sat 1 Jan 2012",
                            "Sun 31 Dec 2012", "Mon 3 Jan 2012"},
                    // 44 years back from 1 January AD 1 (a Monday) with 11 leap days: 16071 days, a
                    // Tuesday.
                    DaysRow{"before_common_era", -43, Era(ea_BC_AD), false, "Tue 1 Jan 44 BC",
                            "Tue 31 Dec 44 BC", "Mon 7 Jan 44 BC"}),
    RowName{});

// The result is a day number in January. {} means default settings, which use the Gregorian
// calendar.
TEST_F(DateRulesTest, FirstMondayDateOfJanuary) {
  EXPECT_EQ(FirstMondayDate(2012, {}), 2);
  EXPECT_EQ(FirstMondayDate(2007, {}), 1);
  EXPECT_EQ(FirstMondayDate(2013, {}), 7);
}

TEST_F(DateRulesTest, EraBoundsWriteTheBoundAsEraText) {
  using enum TQAVBoundsValidationtype;
  // Arguments run value, lower, upper. Both bounds are inclusive, so 1 against 1..2012 passes.
  EXPECT_EQ(EraYearBoundsCheck(0, 1, 2012), evtBelowLower);
  EXPECT_EQ(EraYearBoundsCheck(2013, 1, 2012), evtAboveUpper);
  EXPECT_EQ(EraYearBoundsCheck(1, 1, 2012), evtNone);
  // The message writes the limit as era text, so -43 under ea_BC_AD appears as "44 BC".
  EXPECT_EQ(EraYearBoundsMessage(evtBelowLower, -43, 2012, Era(ea_BC_AD)),
            "Your entered Value is below the acceptable limit of 44 BC");
  EXPECT_EQ(EraYearBoundsMessage(evtAboveUpper, 1, 2012, EraYearSettings{}),
            "Your entered Value is above the acceptable limit of 2012");
}

} // namespace
