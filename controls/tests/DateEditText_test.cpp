/*
 * Tests the text rules of a date edit. It covers how a value is written under the short, long and
 * custom formats and the blank-when-zero rules, how typed text is read back under the
 * two-digit-year and implied-year settings, and what error a bad text raises. It also covers how
 * lower and upper bounds are checked and reported. Small builders turn default DateEditSettings
 * into the variants the tables need, and each table row carries its own test name. Every test
 * starts from the English day-month-year settings with the clock at 30 May 2012, so the expected
 * years follow from that date.
 */
#include "DateEditText.h"

#include "DateRulesTestSupport.h"
#include "Errors.h"

namespace {

TDateTime Date(int year, int month, int day) { return EncodeDateChecked(year, month, day); }

DateEditSettings Format(TQAVDateFormatType type, std::string format = {}) {
  DateEditSettings s;
  s.FormatType = type;
  if (!format.empty())
    s.Format = std::move(format);
  return s;
}

// Takes the settings to change, so it can wrap another builder such as Format.
DateEditSettings BlankZero(DateEditSettings s = {}) {
  s.BlankWhenZero = true;
  return s;
}

DateEditSettings BlankFileTime(DateEditSettings s = {}) {
  s.BlankWhenFileTimeIsZero = true;
  return s;
}

// The date edits of the calculation screens.
DateEditSettings ScreenDate() {
  // A cut-off of 1950 with the cut-off rule, plus an implied year that never lies after today.
  DateEditSettings s;
  s.YearCutOff = 1950;
  s.YearDigitType = TQAV2DigitYr::edyCutOff;
  s.ImplyHistoric = true;
  return s;
}

// Sets only the two-digit-year rule, so the implied year and the formats stay at their defaults.
DateEditSettings Rule(TQAV2DigitYr mode, Word cutOff = 1920) {
  DateEditSettings s;
  s.YearDigitType = mode;
  s.YearCutOff = cutOff;
  return s;
}

using edf = TQAVDateFormatType;

struct DisplayRow {
  std::string name;
  TDateTime value;
  DateEditSettings settings;
  std::string expected;
};

using DateDisplayTest = DateRulesTableTest<DisplayRow>;

TEST_P(DateDisplayTest, ShowsTheDate) {
  const DisplayRow& row = GetParam();
  EXPECT_EQ(DateDisplayText(row.value, row.settings), row.expected);
  // Writing a date must leave BlankZeroResults and RaiseConvertErrors as Reset set them.
  EXPECT_FALSE(BlankZeroResults);
  EXPECT_TRUE(RaiseConvertErrors);
}

// Day 0 is 30/12/1899 and day 1 is 31/12/1899, so BlankZero blanks only the exact zero. The
// file-time rule blanks FileTimeZero (01/01/1601) and anything before it, yet still shows day 0. A
// value of 1e9 days lies past the calendar and gives empty text.
INSTANTIATE_TEST_SUITE_P(
    Rows, DateDisplayTest,
    testing::Values(
        DisplayRow{"short", Date(2012, 5, 30), DateEditSettings{}, "30/05/2012"},
        DisplayRow{"long", Date(2012, 5, 30), Format(edf::edfLongDate), "Wednesday, 30 May 2012"},
        DisplayRow{"custom", Date(2012, 5, 30), Format(edf::edfCustom, "yyyy-mm-dd"), "2012-05-30"},
        DisplayRow{"time_of_day_ignored", Date(2012, 5, 30) + 0.75, DateEditSettings{},
                   "30/05/2012"},
        DisplayRow{"zero_shown", 0, DateEditSettings{}, "30/12/1899"},
        DisplayRow{"zero_blank_short", 0, BlankZero(), ""},
        DisplayRow{"zero_blank_long", 0, BlankZero(Format(edf::edfLongDate)), ""},
        DisplayRow{"zero_blank_custom", 0, BlankZero(Format(edf::edfCustom, "yyyy")), ""},
        DisplayRow{"day_one_not_blank", 1, BlankZero(), "31/12/1899"},
        DisplayRow{"file_time_zero_blank", FileTimeZero, BlankFileTime(), ""},
        DisplayRow{"before_file_time_zero_blank", FileTimeZero - 400, BlankFileTime(), ""},
        DisplayRow{"day_after_file_time_zero", FileTimeZero + 1, BlankFileTime(), "02/01/1601"},
        DisplayRow{"file_time_zero_shown_without_rule", FileTimeZero, DateEditSettings{},
                   "01/01/1601"},
        DisplayRow{"zero_shown_under_file_time_rule", 0, BlankFileTime(), "30/12/1899"},
        DisplayRow{"beyond_calendar_empty", 1e9, DateEditSettings{}, ""}),
    RowName{});

TEST_F(DateRulesTest, DisplayInMonthFirstLocale) {
  UseMonthFirstLocale();
  // The month-first short format is m/d/yy, so the year shows as two digits.
  EXPECT_EQ(DateDisplayText(Date(2012, 5, 30), {}), "5/30/12");
  EXPECT_EQ(DateDisplayText(Date(2012, 5, 30), Format(edf::edfLongDate)),
            "Wednesday, May 30, 2012");
}

struct ReadRow {
  std::string name;
  std::string text;
  DateEditSettings settings;
  TDateTime expected;
};

using DateReadTest = DateRulesTableTest<ReadRow>;

// The clock stands at 30 May 2012.
TEST_P(DateReadTest, ReadsTheDate) {
  const ReadRow& row = GetParam();
  // Each text must read the same with the exit check (true) and when converted while typing
  // (false).
  EXPECT_EQ(ReadDateText(row.text, row.settings, true), row.expected);
  EXPECT_EQ(ReadDateText(row.text, row.settings, false), row.expected);
}

// With cut-off 1950, 49 reads as 2049 and 50 as 1950. The library's 1920 default turns 19 into
// 2019 and 20 into 1920. The historic rule keeps a year from passing the clock's 2012, so 13
// becomes 1913. With ImplyHistoric, a missing year is the latest one not after 30 May 2012: 31/12
// gives 2011 and 1/5 gives 2012. Without it, the current year is used. Empty text reads as 0, or
// as FileTimeZero under that rule.
INSTANTIATE_TEST_SUITE_P(
    Rows, DateReadTest,
    testing::Values(
        ReadRow{"leap_day", "29/2/2012", DateEditSettings{}, Date(2012, 2, 29)},
        ReadRow{"dots", "15.3.12", DateEditSettings{}, Date(2012, 3, 15)},
        ReadRow{"screen_cut_off_49", "1/1/49", ScreenDate(), Date(2049, 1, 1)},
        ReadRow{"screen_cut_off_50", "1/1/50", ScreenDate(), Date(1950, 1, 1)},
        ReadRow{"default_cut_off_19", "1/1/19", DateEditSettings{}, Date(2019, 1, 1)},
        ReadRow{"default_cut_off_20", "1/1/20", DateEditSettings{}, Date(1920, 1, 1)},
        ReadRow{"historic_this_year", "1/1/12", Rule(TQAV2DigitYr::edyHistoric), Date(2012, 1, 1)},
        ReadRow{"historic_next_year_is_last_century", "1/1/13", Rule(TQAV2DigitYr::edyHistoric),
                Date(1913, 1, 1)},
        ReadRow{"no_expansion", "1/1/49", Rule(TQAV2DigitYr::edyNone), Date(49, 1, 1)},
        ReadRow{"implied_year_later_in_year_is_last_year", "31/12", ScreenDate(),
                Date(2011, 12, 31)},
        ReadRow{"implied_year_earlier_in_year", "1/5", ScreenDate(), Date(2012, 5, 1)},
        ReadRow{"implied_year_without_historic", "31/12", DateEditSettings{}, Date(2012, 12, 31)},
        ReadRow{"empty_is_zero", "", DateEditSettings{}, 0},
        ReadRow{"empty_blank_when_zero", "", BlankZero(), 0},
        ReadRow{"empty_file_time_zero", "", BlankFileTime(), FileTimeZero},
        ReadRow{"long_format", "Wednesday, 30 May 2012", Format(edf::edfLongDate),
                Date(2012, 5, 30)},
        ReadRow{"custom_year_first", "2012-05-30", Format(edf::edfCustom, "yyyy-mm-dd"),
                Date(2012, 5, 30)},
        ReadRow{"custom_two_digit_year_uses_edit_rule", "1949-1-1",
                Format(edf::edfCustom, "yyyy-mm-dd"), Date(1949, 1, 1)}),
    RowName{});

TEST_F(DateRulesTest, ReadInMonthFirstLocale) {
  UseMonthFirstLocale();
  // Under the default cut-off of 1920 the two-digit 12 reads as 2012, and a four-digit year is
  // accepted as well.
  EXPECT_EQ(ReadDateText("5/30/12", {}, true), Date(2012, 5, 30));
  EXPECT_EQ(ReadDateText("2/29/2012", {}, true), Date(2012, 2, 29));
}

struct ErrorRow {
  std::string name;
  std::string text;
  std::string message;
  DateEditSettings settings = {};
};

using DateErrorTest = DateRulesTableTest<ErrorRow>;

// Leaving the edit reports the text as typed; converting silently while typing gives 0.
TEST_P(DateErrorTest, ReportsOnExitOnly) {
  const ErrorRow& row = GetParam();
  try {
    // A bad text must throw EConvertError whose message is "Invalid Date " followed by the text
    // exactly as given, blanks included.
    ReadDateText(row.text, row.settings, true);
    ADD_FAILURE() << "no error for " << row.text;
  } catch (const EConvertError& e) {
    EXPECT_EQ(std::string(e.what()), row.message);
  }
  // Without the exit check, the same text gives 0 instead of throwing.
  EXPECT_EQ(ReadDateText(row.text, row.settings, false), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DateErrorTest,
    testing::Values(ErrorRow{"no_leap_day", "29/2/2011", "Invalid Date 29/2/2011"},
                    ErrorRow{"no_such_day", "31/02/2011", "Invalid Date 31/02/2011"},
                    ErrorRow{"blanks_kept_in_message", " 31/02/2011 ", "Invalid Date  31/02/2011 "},
                    ErrorRow{"letters", "soon", "Invalid Date soon"},
                    ErrorRow{"month_thirteen", "1/13/2012", "Invalid Date 1/13/2012"},
                    ErrorRow{"long_format", "31 February 2012", "Invalid Date 31 February 2012",
                             Format(edf::edfLongDate)}),
    RowName{});

// The message names what the user typed, not what OnBeforeConvert made of it.
TEST_F(DateRulesTest, MessageShowsTheTypedText) {
  try {
    // The fourth argument is the text the message shows, while the first is the text that gets
    // converted.
    ReadDateText("99/99/99", {}, true, "yesterday-ish");
    ADD_FAILURE();
  } catch (const EConvertError& e) {
    EXPECT_EQ(std::string(e.what()), "Invalid Date yesterday-ish");
  }
}

// The edit's two-digit rule holds for one conversion only; the library's own settings are back
// afterwards, also when the conversion fails.
TEST_F(DateRulesTest, LibrarySettingsRestoredAfterEveryConversion) {
  // The library switches are moved away from their Reset values to show that the edit's own rule
  // wins for one call and the switches are left as found.
  TwoDigitYearMode = TQAV2DigitYr::edyNone;
  TwoDigitYearCutOff = 1999;
  RaiseConvertErrors = false;
  // The 1950 cut-off of ScreenDate overrides the library's edyNone, so 49 becomes 2049.
  EXPECT_EQ(ReadDateText("1/1/49", ScreenDate(), false), Date(2049, 1, 1));
  // With the exit check, a bad date still throws even though RaiseConvertErrors is false.
  EXPECT_THROW(ReadDateText("31/2/49", ScreenDate(), true), EConvertError);
  EXPECT_EQ(TwoDigitYearMode, TQAV2DigitYr::edyNone);
  EXPECT_EQ(TwoDigitYearCutOff, 1999);
  EXPECT_FALSE(RaiseConvertErrors);
  // Settings left at their defaults follow the library's edyNone, so the year stays 49.
  EXPECT_EQ(ReadDateText("1/1/49", {}, false), Date(49, 1, 1)) << "the defaults follow the library";
}

TEST_F(DateRulesTest, DisplayedDatesReadBack) {
  for (const auto type : {edf::edfShortDate, edf::edfLongDate}) {
    // A 97-day step moves through every month, and since 97 is not a multiple of 7, also through
    // every weekday that the long format writes.
    for (TDateTime d = Date(1950, 1, 1); d < Date(2049, 12, 31); d += 97) {
      const DateEditSettings s = Format(type);
      EXPECT_EQ(ReadDateText(DateDisplayText(d, s), s, true), d) << DateDisplayText(d, s);
    }
  }
}

TEST_F(DateRulesTest, ComponentsThatMakeNoDateFallBackToTheFirst) {
  // A day the month does not have falls back to day 1. Both 31 February 2012 and 29 February 2011
  // become 1 February, and day 0 becomes 1 May, while the 2012 leap day is kept. Month 13 and year
  // 10000 throw instead.
  EXPECT_EQ(DateOfComponents(2012, 2, 31), Date(2012, 2, 1));
  EXPECT_EQ(DateOfComponents(2011, 2, 29), Date(2011, 2, 1));
  EXPECT_EQ(DateOfComponents(2012, 2, 29), Date(2012, 2, 29));
  EXPECT_EQ(DateOfComponents(2012, 5, 0), Date(2012, 5, 1));
  EXPECT_THROW(DateOfComponents(2012, 13, 1), EConvertError);
  EXPECT_THROW(DateOfComponents(10000, 1, 1), EConvertError);
}

struct BoundsRow {
  std::string name;
  TDateTime value;
  DateEditBounds bounds;
  TQAVBoundsValidationtype expected;
  std::string message;
};

using DateBoundsTest = DateRulesTableTest<BoundsRow>;

TEST_P(DateBoundsTest, ChecksAndReports) {
  const BoundsRow& row = GetParam();
  const TQAVBoundsValidationtype type = DateBoundsCheck(row.value, row.bounds);
  EXPECT_EQ(type, row.expected);
  // The message is compared only when the check fails, since in-range rows carry an empty message.
  if (type != TQAVBoundsValidationtype::evtNone) {
    EXPECT_EQ(DateBoundsMessage(type, row.bounds), row.message);
  }
}

DateEditBounds Dates(TDateTime lower, TDateTime upper) {
  // Only the date bounds are switched on, and the year fields keep their defaults.
  return {.BoundsEnabled = true, .BoundLower = lower, .BoundUpper = upper};
}

DateEditBounds Years(Word lower, Word upper) {
  // Only the year bounds are switched on, so the date bound fields stay at their defaults.
  return {.BoundsYearEnable = true, .BoundLowerYear = lower, .BoundUpperYear = upper};
}

using enum TQAVBoundsValidationtype;

// The lower bound is inclusive. A failed date bound is written in the short date format, and a
// year bound as its number. A year bound covers the whole year, so 31 December 2012 passes an
// upper year of 2012. With neither check enabled even year 1 passes, and a bound of 0 is written
// as 30/12/1899.
INSTANTIATE_TEST_SUITE_P(
    Rows, DateBoundsTest,
    testing::Values(
        BoundsRow{"inside", Date(2012, 5, 30), Dates(Date(2012, 1, 1), Date(2012, 12, 31)), evtNone,
                  ""},
        BoundsRow{"on_lower_bound", Date(2012, 1, 1), Dates(Date(2012, 1, 1), Date(2012, 12, 31)),
                  evtNone, ""},
        BoundsRow{"below", Date(2011, 12, 31), Dates(Date(2012, 1, 1), Date(2012, 12, 31)),
                  evtBelowLower, "Your entered Value is below the acceptable limit of 01/01/2012"},
        BoundsRow{"above", Date(2013, 1, 1), Dates(Date(2012, 1, 1), Date(2012, 12, 31)),
                  evtAboveUpper, "Your entered Value is above the acceptable limit of 31/12/2012"},
        BoundsRow{"day_zero_bound_written_out", -1, Dates(0, 10), evtBelowLower,
                  "Your entered Value is below the acceptable limit of 30/12/1899"},
        BoundsRow{"year_below", Date(1599, 12, 31), Years(1600, 9999), evtBelowLower,
                  "Your entered Value is below the acceptable limit of 1600"},
        BoundsRow{"year_above", Date(2013, 1, 1), Years(1600, 2012), evtAboveUpper,
                  "Your entered Value is above the acceptable limit of 2012"},
        BoundsRow{"year_inside_at_last_day", Date(2012, 12, 31), Years(1600, 2012), evtNone, ""},
        BoundsRow{"no_check_enabled", Date(1, 1, 1), DateEditBounds{}, evtNone, ""}),
    RowName{});

TEST_F(DateRulesTest, BoundWrittenEvenUnderBlankZeroResults) {
  // BlankZeroResults is on, yet the bound of 0 is still written as a date, and the switch is left
  // on afterwards.
  BlankZeroResults = true;
  EXPECT_EQ(DateBoundsMessage(evtAboveUpper, Dates(-5, 0)),
            "Your entered Value is above the acceptable limit of 30/12/1899");
  EXPECT_TRUE(BlankZeroResults);
}

} // namespace
