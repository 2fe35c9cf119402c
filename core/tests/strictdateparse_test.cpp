/*
 * Tests the strict date and time readers. A date must be exactly three numbers, in the order given
 * by the d, m and y letters of the format, joined only by the settings' date separator. A time
 * must have hours and minutes, with optional seconds, milliseconds and a trailing AM or PM
 * designator. Each row pairs a text with the value it must give, or with no value when it is
 * rejected. The Try forms return an optional, while the plain forms raise a conversion error with
 * a fixed message.
 */
#include "StrictDateParse.h"

#include "TextTestSupport.h"

#include <optional>

namespace {

struct DateRow {
  const char* name;
  const char* text;
  const char* format;
  std::optional<TDateTime> expected;
};

class StrictDate : public testing::TestWithParam<DateRow> {};

TEST_P(StrictDate, ReadsOnlyThreeNumbersInFormatOrder) {
  const auto& row = GetParam();
  EXPECT_EQ(TryStrictStrToDate(row.text, row.format), row.expected);
}

// Years must lie in 1 to 9999 as written, and two-digit years are not widened: "1/1/12" is year
// 12. In the weekday row, ddd is not taken as the day field, so the order becomes month, day, year
// and 15 fails as a month. A number with too many digits is rejected even though its value, 2012,
// would fit.
INSTANTIATE_TEST_SUITE_P(
    Texts, StrictDate,
    testing::Values(
        DateRow{"day_first", "15/03/2012", "dd/mm/yyyy", D(2012, 3, 15)},
        DateRow{"month_first", "3/15/2012", "m/d/yy", D(2012, 3, 15)},
        DateRow{"year_first", "2012/3/15", "yyyy/mm/dd", D(2012, 3, 15)},
        DateRow{"weekday_code_ignored_for_order", "15/3/2012", "ddd mm/dd/yyyy", std::nullopt},
        DateRow{"blanks_around_numbers", " 15 / 3 /2012 ", "dd/mm/yyyy", D(2012, 3, 15)},
        DateRow{"leap_day", "29/2/2012", "dd/mm/yyyy", D(2012, 2, 29)},
        DateRow{"no_leap_day_in_1900", "29/2/1900", "dd/mm/yyyy", std::nullopt},
        DateRow{"day_31_in_30_day_month", "31/4/2012", "dd/mm/yyyy", std::nullopt},
        DateRow{"month_13", "1/13/2012", "dd/mm/yyyy", std::nullopt},
        DateRow{"year_kept_as_written", "1/1/12", "dd/mm/yyyy", D(12, 1, 1)},
        DateRow{"year_0", "1/1/0", "dd/mm/yyyy", std::nullopt},
        DateRow{"year_10000", "1/1/10000", "dd/mm/yyyy", std::nullopt},
        DateRow{"two_fields", "15/3", "dd/mm/yyyy", std::nullopt},
        DateRow{"four_fields", "15/3/2012/1", "dd/mm/yyyy", std::nullopt},
        DateRow{"other_separator", "15.3.2012", "dd/mm/yyyy", std::nullopt},
        DateRow{"trailing_letters", "15/3/2012x", "dd/mm/yyyy", std::nullopt},
        DateRow{"sign", "15/-3/2012", "dd/mm/yyyy", std::nullopt},
        DateRow{"overlong_number", "15/3/0000000002012", "dd/mm/yyyy", std::nullopt},
        DateRow{"empty", "", "dd/mm/yyyy", std::nullopt}),
    RowName());

// By default, blanks around numbers are skipped. When the separator itself is a blank, "15 3 2012"
// still splits into three numbers.
TEST(StrictDateSeparator, BlankSeparatorIsMatched) {
  FormatSettings spaced;
  spaced.DateSeparator = " ";
  EXPECT_EQ(TryStrictStrToDate("15 3 2012", "dd/mm/yyyy", spaced), D(2012, 3, 15));
}

// With an empty separator nothing splits the digits, so "1532012" never becomes three fields and
// gives no date.
TEST(StrictDateSeparator, EmptySeparatorMatchesNothing) {
  FormatSettings none;
  none.DateSeparator = "";
  EXPECT_EQ(TryStrictStrToDate("1532012", "dd/mm/yyyy", none), std::nullopt);
}

TEST(StrictDateFailure, RaisesInvalidDate) {
  // 31 February passes the digit checks but fails the calendar check, and the raising form reports
  // it as Invalid Date.
  EXPECT_EQ(ConvertMessage([] { StrictStrToDate("31/2/2012", "dd/mm/yyyy"); }), "Invalid Date");
}

struct TimeRow {
  const char* name;
  const char* text;
  std::optional<TDateTime> expected;
};

class StrictTime : public testing::TestWithParam<TimeRow> {};

TEST_P(StrictTime, ReadsHoursMinutesSecondsMilliseconds) {
  const auto& row = GetParam();
  EXPECT_EQ(TryStrictStrToTime(row.text), row.expected);
}

// 12 AM maps to hour 0 and 12 PM to hour 12. A designator only applies to hours 1 to 12, so 13 PM
// fails. A fraction needs seconds in front of it, and a designator must follow the time.
INSTANTIATE_TEST_SUITE_P(
    Texts, StrictTime,
    testing::Values(
        TimeRow{"hours_minutes", "9:05", T(9, 5)}, TimeRow{"seconds", "23:59:59", T(23, 59, 59)},
        TimeRow{"milliseconds", "12:30:45.500", T(12, 30, 45, 500)},
        TimeRow{"pm", "1:30 PM", T(13, 30)}, TimeRow{"pm_any_case_no_blank", "1:30pm", T(13, 30)},
        TimeRow{"twelve_am_is_midnight", "12:15 AM", T(0, 15)},
        TimeRow{"twelve_pm_is_noon", "12:15 PM", T(12, 15)},
        TimeRow{"hour_13_with_pm", "13:00 PM", std::nullopt},
        TimeRow{"hour_24", "24:00", std::nullopt}, TimeRow{"minute_60", "10:60", std::nullopt},
        TimeRow{"millisecond_1000", "10:00:00.1000", std::nullopt},
        TimeRow{"hours_only", "10", std::nullopt},
        TimeRow{"decimal_without_seconds", "10:30.5", std::nullopt},
        TimeRow{"designator_in_front", "PM 1:30", std::nullopt},
        TimeRow{"text_after", "10:30 x", std::nullopt}, TimeRow{"empty", "", std::nullopt}),
    RowName());

TEST(StrictTimeFailure, RaisesInvalidTime) {
  EXPECT_EQ(ConvertMessage([] { StrictStrToTime("25:00"); }), "Invalid Time");
}

} // namespace
