/*
 * Parameterised tests of the flexible date readers, run under a fixed today and the day-first
 * dd/mm/yyyy short date format. StrToDateFlex is checked for separators, packed digits, month and
 * weekday names, day offsets, two-digit years and the historic rule. It is then run under other
 * short date formats, separators, month names and year modes set through ScopedSetting. Tests of
 * StrToDateFlexDef, StrToDateFmt, DigitStrToDate and MonthNameToMonth follow, and each expected
 * error is compared as the raised message text read back through ConvertMessage.
 */
#include "DateParsing.h"

#include "ConversionSettings.h"
#include "TextTestSupport.h"

namespace {

// Today is Wednesday 30 May 2012.
struct FlexRow {
  const char* name;
  const char* text;
  // When true, a date typed without a year that would fall after today goes to the previous year,
  // as the last rows of the table show.
  bool implyHistoric;
  TDateTime expected;
  const char* error = nullptr; // the message when the text is no date
};

class DayMonthYearEntry : public testing::TestWithParam<FlexRow> {};

TEST_P(DayMonthYearEntry, ReadsTheTypedDate) {
  const auto& row = GetParam();
  // A row with an error must raise, and its message repeats the input exactly, leading and
  // trailing blanks included.
  if (row.error)
    EXPECT_EQ(ConvertMessage([&] { StrToDateFlex(row.text, row.implyHistoric); }), row.error);
  else
    EXPECT_EQ(StrToDateFlex(row.text, row.implyHistoric), row.expected);
}

// Rows read day first. A packed run of 4, 6 or 8 digits splits as dd, mm and then yy or yyyy,
// while 5 digits raise. Offsets count whole days from today, so +10 is 9 June, -1 is 29 May and
// +1.9 truncates to 31 May, and a sign with no number is today. Two-digit years 00 to 19 go to the
// 2000s and 20 upward to the 1900s. With history implied, 30/5 stays in 2012 but 31/5 moves to
// 2011.
INSTANTIATE_TEST_SUITE_P(
    Texts, DayMonthYearEntry,
    testing::Values(
        FlexRow{"dots_two_digit_year", "15.3.12", false, D(2012, 3, 15)},
        FlexRow{"dashes_four_digit_year", "15-3-1912", false, D(1912, 3, 15)},
        FlexRow{"backslashes_and_commas", "15\\3,2012", false, D(2012, 3, 15)},
        FlexRow{"six_digits", "150312", false, D(2012, 3, 15)},
        FlexRow{"eight_digits", "15032012", false, D(2012, 3, 15)},
        FlexRow{"four_digits_this_year", "1503", false, D(2012, 3, 15)},
        FlexRow{"bare_day_this_month", "15", false, D(2012, 5, 15)},
        FlexRow{"five_digits_are_a_bad_day", "15031", false, 0, "Invalid Date - 15031"},
        FlexRow{"long_month_name", "15 March 2012", false, D(2012, 3, 15)},
        FlexRow{"short_month_name_any_case", "15 mAr 12", false, D(2012, 3, 15)},
        FlexRow{"month_name_first_is_read_as_day", "March 15 2012", false, 0,
                "Invalid Date - March 15 2012"},
        FlexRow{"weekday_name_ignored", "Thursday, 15 March 2012", false, D(2012, 3, 15)},
        FlexRow{"short_weekday_name_ignored", "Thu 15 Mar 2012", false, D(2012, 3, 15)},
        FlexRow{"days_ahead", "+10", false, D(2012, 6, 9)},
        FlexRow{"days_back", "-1", false, D(2012, 5, 29)},
        FlexRow{"offset_whole_days_only", "+1.9", false, D(2012, 5, 31)},
        FlexRow{"plus_alone_is_today", "+", false, D(2012, 5, 30)},
        FlexRow{"plus_text_is_today", "+x", false, D(2012, 5, 30)},
        FlexRow{"offset_beyond_calendar", "+99999999", false, 0, "Invalid Date - +99999999"},
        FlexRow{"year_19_is_2019", "1/1/19", false, D(2019, 1, 1)},
        FlexRow{"year_20_is_1920", "1/1/20", false, D(1920, 1, 1)},
        FlexRow{"year_00_is_2000", "29/2/00", false, D(2000, 2, 29)},
        FlexRow{"three_digit_year_as_typed", "1/1/999", false, D(999, 1, 1)},
        FlexRow{"separators_everywhere", "//15//3//2012//", false, D(2012, 3, 15)},
        FlexRow{"non_numeric_year_is_2000", "15/3/x", false, D(2000, 3, 15)},
        FlexRow{"time_after_the_date_passed_over", "15/3/2012 10:30", false, D(2012, 3, 15)},
        FlexRow{"empty", "", false, 0}, FlexRow{"blanks", "   ", false, 0},
        FlexRow{"only_separators", " // ", false, 0},
        FlexRow{"no_such_day", "31/02/2012", false, 0, "Invalid Date - 31/02/2012"},
        FlexRow{"message_keeps_blanks", " 31/2 ", false, 0, "Invalid Date -  31/2 "},
        FlexRow{"year_too_large", "1/1/10000", false, 0, "Invalid Date - 1/1/10000"},
        FlexRow{"letters", "abc", false, 0, "Invalid Date - abc"},
        FlexRow{"past_date_this_year", "1/5", true, D(2012, 5, 1)},
        FlexRow{"today_stays_this_year", "30/5", true, D(2012, 5, 30)},
        FlexRow{"tomorrow_is_last_year", "31/5", true, D(2011, 5, 31)},
        FlexRow{"later_month_is_last_year", "31/12", true, D(2011, 12, 31)},
        FlexRow{"later_month_without_history", "31/12", false, D(2012, 12, 31)}),
    RowName());

// The order and separator of other short date formats.
struct OrderRow {
  const char* name;
  const char* shortDateFormat;
  // Locale date separator. The rows show that '/', '.' and '-' are still accepted whatever this
  // holds, and an empty or two-character separator leaves reading unchanged.
  const char* separator;
  const char* text;
  bool implyHistoric;
  TDateTime expected;
};

// The same reader under other short date formats: the field order comes from the format. So "March
// 15, 2012" reads under m/d/yy although it fails day-first, and a two-digit year may lead under a
// year-first format, "12.3.15" giving 15 March 2012.
class OtherDateOrders : public testing::TestWithParam<OrderRow> {};

TEST_P(OtherDateOrders, FollowTheShortDateFormat) {
  const auto& row = GetParam();
  FormatSettings& fs = CurrentFormatSettings();
  ScopedSetting<std::string> format(fs.ShortDateFormat, row.shortDateFormat);
  ScopedSetting<std::string> separator(fs.DateSeparator, row.separator);
  EXPECT_EQ(StrToDateFlex(row.text, row.implyHistoric), row.expected);
}

// Under the year-first format two fields are month and day, giving 31 December 2012, or 2011 with
// history implied. A bare number is a day of the current month in each format here.
INSTANTIATE_TEST_SUITE_P(
    Formats, OtherDateOrders,
    testing::Values(
        OrderRow{"us_three_fields", "m/d/yy", "/", "3/15/12", false, D(2012, 3, 15)},
        OrderRow{"us_month_name_first", "m/d/yy", "/", "March 15, 2012", false, D(2012, 3, 15)},
        OrderRow{"us_eight_digits", "m/d/yy", "/", "03152012", false, D(2012, 3, 15)},
        OrderRow{"us_bare_day", "m/d/yy", "/", "15", false, D(2012, 5, 15)},
        OrderRow{"us_later_month_is_last_year", "m/d/yy", "/", "12/31", true, D(2011, 12, 31)},
        OrderRow{"us_weekday_code_first", "dddd, mmmm d, yyyy", "/", "Friday, March 9, 2012", false,
                 D(2012, 3, 9)},
        OrderRow{"iso_dashes", "yyyy/mm/dd", "-", "2012-03-15", false, D(2012, 3, 15)},
        OrderRow{"iso_eight_digits", "yyyy/mm/dd", "-", "20120315", false, D(2012, 3, 15)},
        OrderRow{"iso_two_digit_year_first", "yyyy/mm/dd", "-", "12.3.15", false, D(2012, 3, 15)},
        OrderRow{"iso_bare_day", "yyyy/mm/dd", "-", "15", false, D(2012, 5, 15)},
        OrderRow{"iso_month_day", "yyyy/mm/dd", "-", "12-31", false, D(2012, 12, 31)},
        OrderRow{"iso_month_day_historic", "yyyy/mm/dd", "-", "12-31", true, D(2011, 12, 31)},
        OrderRow{"german_dots", "dd/mm/yy", ".", "15.03.12", false, D(2012, 3, 15)},
        OrderRow{"locale_separator_typed_as_slash", "dd/mm/yy", ".", "15/03/12", false,
                 D(2012, 3, 15)},
        OrderRow{"blank_separator", "dd/mm/yyyy", " ", "15-3-2012", false, D(2012, 3, 15)},
        OrderRow{"empty_separator_reads_as_slash", "dd/mm/yyyy", "", "15.3.2012", false,
                 D(2012, 3, 15)},
        OrderRow{"separator_of_two_characters", "dd/mm/yyyy", "::", "15.3.2012", false,
                 D(2012, 3, 15)}),
    RowName());

struct YearModeRow {
  const char* name;
  TQAV2DigitYr mode;
  const char* text;
  TDateTime expected;
};

class TwoDigitYearEntry : public testing::TestWithParam<YearModeRow> {};

TEST_P(TwoDigitYearEntry, ExpandsByTheMode) {
  const auto& row = GetParam();
  ScopedSetting mode(TwoDigitYearMode, row.mode);
  EXPECT_EQ(StrToDateFlex(row.text), row.expected);
}

// With edyHistoric a two-digit year stays in this century only if that year is not after 2012: 12
// gives 2012 but 13 gives 1913. edyNone keeps the typed number, so 12 is the year 12.
INSTANTIATE_TEST_SUITE_P(
    Modes, TwoDigitYearEntry,
    testing::Values(YearModeRow{"historic_next_year_is_last_century", TQAV2DigitYr::edyHistoric,
                                "1/1/13", D(1913, 1, 1)},
                    YearModeRow{"historic_this_year", TQAV2DigitYr::edyHistoric, "1/1/12",
                                D(2012, 1, 1)},
                    YearModeRow{"none_keeps_year_12", TQAV2DigitYr::edyNone, "1/1/12", D(12, 1, 1)},
                    YearModeRow{"none_six_digits", TQAV2DigitYr::edyNone, "010112", D(12, 1, 1)}),
    RowName());

// With RaiseConvertErrors off, both the impossible 31 February and an offset beyond the calendar
// return 0 instead of raising.
TEST(StrToDateFlexQuiet, GivesZeroInsteadOfRaising) {
  ScopedSetting quiet(RaiseConvertErrors, false);
  EXPECT_EQ(StrToDateFlex("31/02/2012"), 0);
  EXPECT_EQ(StrToDateFlex("+99999999"), 0);
}

// StrToDateFlex must leave BlankZeroResults and the short date format as it found them, both after
// a successful read and after one that raises. The shortDate copy is taken before either call so
// the last check can compare against it.
TEST(StrToDateFlexSettings, AreLeftAsTheyWere) {
  ScopedSetting blank(BlankZeroResults, true);
  const std::string shortDate = CurrentFormatSettings().ShortDateFormat;
  EXPECT_EQ(StrToDateFlex("15/3/12"), D(2012, 3, 15));
  EXPECT_EQ(ConvertMessage([] { StrToDateFlex("x/y/z/"); }), "Invalid Date - x/y/z/");
  EXPECT_TRUE(BlankZeroResults);
  EXPECT_EQ(CurrentFormatSettings().ShortDateFormat, shortDate);
}

struct DefRow {
  const char* name;
  const char* text;
  TDateTime expected;
};

const TDateTime Fallback = D(2000, 1, 1);

class DateEntryWithDefault : public testing::TestWithParam<DefRow> {};

TEST_P(DateEntryWithDefault, GivesTheDefaultForUnreadableText) {
  const auto& row = GetParam();
  EXPECT_EQ(StrToDateFlexDef(row.text, Fallback), row.expected);
}

// StrToDateFlexDef is stricter than StrToDateFlex: a leading separator or a weekday name gives the
// default instead of being skipped, and empty text gives the default instead of 0. Trailing
// separators are tolerated, "15/3/2012//" still reading as 15 March 2012.
INSTANTIATE_TEST_SUITE_P(
    Texts, DateEntryWithDefault,
    testing::Values(DefRow{"date", "15.3.12", D(2012, 3, 15)},
                    DefRow{"month_name", "15 March 2012", D(2012, 3, 15)},
                    DefRow{"two_fields_take_this_year", "31/12", D(2012, 12, 31)},
                    DefRow{"offset", "+10", D(2012, 6, 9)},
                    DefRow{"one_trailing_separator_dropped", "15/3/2012/", D(2012, 3, 15)},
                    DefRow{"year_field_runs_to_the_end", "15/3/2012//", D(2012, 3, 15)},
                    DefRow{"leading_separator_kept", "/15/3/2012", Fallback},
                    DefRow{"weekday_name_kept", "Thursday, 15 March 2012", Fallback},
                    DefRow{"no_such_day", "31/02/2012", Fallback},
                    DefRow{"letters", "abc", Fallback}, DefRow{"empty", "", Fallback},
                    // Nothing but a separator is as empty as no text at all.
                    DefRow{"lone_separator", "/", Fallback}),
    RowName());

// An offset beyond the calendar is not treated as unreadable text. By default it still raises, and
// only with RaiseConvertErrors off does the default come back.
TEST(StrToDateFlexDefOffset, BeyondTheCalendarRaisesOrGivesTheDefault) {
  EXPECT_EQ(ConvertMessage([] { StrToDateFlexDef("-99999999", Fallback); }),
            "Invalid Date - -99999999");
  ScopedSetting quiet(RaiseConvertErrors, false);
  EXPECT_EQ(StrToDateFlexDef("-99999999", Fallback), Fallback);
}

// StrToDateFmt takes the field order from the given format, not from the locale, so "15/3/2012"
// under mm/dd/yyyy has month 15 and either raises or gives the default. The last check shows the
// locale short date format is still dd/mm/yyyy afterwards. A lone "12" is a day even under a
// year-first format, giving 12 May 2012.
TEST(StrToDateFmt, TakesTheOrderFromTheGivenFormat) {
  EXPECT_EQ(StrToDateFmt("3/15/2012", "mm/dd/yyyy"), D(2012, 3, 15));
  EXPECT_EQ(StrToDateFmt("Friday, 9 March 2012", "dddd, d mmmm yyyy"), D(2012, 3, 9));
  EXPECT_EQ(StrToDateFmt("12", "yyyy-mm-dd"), D(2012, 5, 12));
  EXPECT_EQ(StrToDateFmtDef("3/15/2012", "mm/dd/yyyy", Fallback), D(2012, 3, 15));
  EXPECT_EQ(StrToDateFmtDef("15/3/2012", "mm/dd/yyyy", Fallback), Fallback);
  EXPECT_EQ(ConvertMessage([] { StrToDateFmt("15/3/2012", "mm/dd/yyyy"); }),
            "Invalid Date - 15/3/2012");
  EXPECT_EQ(CurrentFormatSettings().ShortDateFormat, "dd/mm/yyyy");
}

struct DigitRow {
  const char* name;
  const char* text;
  TDateTime expected;
  const char* error = nullptr;
};

class DigitDates : public testing::TestWithParam<DigitRow> {};

TEST_P(DigitDates, ReadYearMonthDay) {
  const auto& row = GetParam();
  if (row.error)
    EXPECT_EQ(ConvertMessage([&] { DigitStrToDate(row.text); }), row.error);
  else
    EXPECT_EQ(DigitStrToDate(row.text), row.expected);
}

// DigitStrToDate reads yyyymmdd and requires at least eight characters before blanks are trimmed.
// Seven characters fail with "Invalid Date", while "  201205" passes that check and then fails in
// the encoder. Letters in a field read as 0, so month "ab" becomes 0 and encoding rejects it.
INSTANTIATE_TEST_SUITE_P(
    Texts, DigitDates,
    testing::Values(DigitRow{"date", "20120530", D(2012, 5, 30)},
                    DigitRow{"blanks_around", "  20120530 ", D(2012, 5, 30)},
                    DigitRow{"first_day", "00010101", D(1, 1, 1)},
                    DigitRow{"seven_characters", "2012053", 0, "Invalid Date"},
                    DigitRow{"empty", "", 0, "Invalid Date"},
                    DigitRow{"month_13", "20121340", 0, "Invalid argument to date encode"},
                    DigitRow{"letters_read_as_0", "2012ab30", 0, "Invalid argument to date encode"},
                    DigitRow{"year_0", "00000101", 0, "Invalid argument to date encode"},
                    DigitRow{"short_after_trimming", "  201205", 0,
                             "Invalid argument to date encode"}),
    RowName());

struct MonthRow {
  const char* name;
  const char* text;
  int month;
};

class MonthNames : public testing::TestWithParam<MonthRow> {};

TEST_P(MonthNames, FirstNameStartingWithTheText) {
  EXPECT_EQ(MonthNameToMonth(GetParam().text), GetParam().month);
}

// MonthNameToMonth compares without regard to case and takes the first month in calendar order
// whose long or short name starts with the text. So "Ju" gives June before July and "Ma" gives
// March before May, and "Sept" matches September. "Decembers" is longer than any name and matches
// nothing, and empty text also gives 0.
INSTANTIATE_TEST_SUITE_P(Texts, MonthNames,
                         testing::Values(MonthRow{"short_name_lower_case", "jun", 6},
                                         MonthRow{"june_before_july", "Ju", 6},
                                         MonthRow{"ma_is_march", "Ma", 3},
                                         MonthRow{"longer_than_short_name", "Sept", 9},
                                         MonthRow{"long_name", "DECEMBER", 12},
                                         MonthRow{"too_long", "Decembers", 0},
                                         MonthRow{"no_match", "x", 0}, MonthRow{"empty", "", 0}),
                         RowName());

// The name arrays are indexed from 1 here, index 3 being March. Replacing both names makes
// lower-case "mär" match, and lets StrToDateFlex read the German name after a day written with a
// dot.
TEST(MonthNames, ComeFromTheLocale) {
  FormatSettings& fs = CurrentFormatSettings();
  ScopedSetting<std::string> march(fs.LongMonthNames[3], "März");
  ScopedSetting<std::string> shortMarch(fs.ShortMonthNames[3], "Mär");
  EXPECT_EQ(MonthNameToMonth("mär"), 3);
  EXPECT_EQ(StrToDateFlex("15. März 2012"), D(2012, 3, 15));
}

// A blank January name must not match any text: "M" still finds March, and "15 March 2012" still
// reads with both January names empty.
TEST(MonthNames, EmptyNamesMatchNothing) {
  FormatSettings& fs = CurrentFormatSettings();
  ScopedSetting<std::string> noName(fs.LongMonthNames[1], "");
  ScopedSetting<std::string> noShortName(fs.ShortMonthNames[1], "");
  EXPECT_EQ(StrToDateFlex("15 March 2012"), D(2012, 3, 15));
  EXPECT_EQ(MonthNameToMonth("M"), 3);
}

} // namespace
