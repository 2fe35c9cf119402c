/*
 * Table tests for the date-difference functions. Each row pairs an end and a start built by DT
 * with the expected counts. The YMD and 30/360 tests also swap the two dates to check the result
 * under reversal. The rows cover whole days and weeks, exact fractional spans, years-months-days
 * with borrowing, spans down to the minute, rounding to the minute, and both 30/360 methods, with
 * several rows straddling 30 December 1899.
 */
#include "DateDifferences.h"
#include "Errors.h"
#include "QAVKITDateTime.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

// Joins the date's day number and the time of day through ComposeDateTime; seconds are kept, and
// milliseconds are always 0.
TDateTime DT(int year, int month, int day, int hour = 0, int min = 0, int sec = 0) {
  return ComposeDateTime(DayNumber(EncodeDateChecked(year, month, day)),
                         EncodeTimeChecked(hour, min, sec, 0));
}

template <typename Row> std::string RowName(const ::testing::TestParamInfo<Row>& info) {
  return info.param.name;
}

// ---- Whole days and weeks ------------------------------------------------------------------

struct DaysRow {
  const char* name;
  TDateTime end, start;
  int days, weeks;
};

// When googletest shows a parameter, only the row name is printed, not the raw bytes of the
// struct.
void PrintTo(const DaysRow& row, std::ostream* os) { *os << row.name; }

class DaysApartTest : public ::testing::TestWithParam<DaysRow> {};

// Whole days compare calendar dates only, so 23:00 on the 10th minus 01:00 on the 9th is 1. Weeks
// truncate toward zero, so 13 days is 1 week and -13 days is -1.
TEST_P(DaysApartTest, CountsWholeDays) {
  EXPECT_EQ(DaysApart(GetParam().end, GetParam().start), GetParam().days);
  EXPECT_EQ(WeeksApart(GetParam().end, GetParam().start), GetParam().weeks);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DaysApartTest,
    ::testing::Values(DaysRow{"times_ignored", DT(2012, 3, 10, 23), DT(2012, 3, 9, 1), 1, 0},
                      DaysRow{"thirteen_days", DT(2012, 3, 14), DT(2012, 3, 1), 13, 1},
                      DaysRow{"thirteen_days_back", DT(2012, 3, 1), DT(2012, 3, 14), -13, -1},
                      DaysRow{"january_31_to_march_1", DT(2011, 3, 1), DT(2011, 1, 31), 29, 4},
                      DaysRow{"before_1900_with_times", DT(1899, 1, 1, 18), DT(1898, 12, 31, 6), 1,
                              0},
                      DaysRow{"whole_calendar", DT(9999, 12, 31), DT(1, 1, 1), 3652058, 521722}),
    RowName<DaysRow>);

// ---- Exact differences ---------------------------------------------------------------------

struct ExactRow {
  const char* name;
  TDateTime end, start;
  double days;
};

void PrintTo(const ExactRow& row, std::ostream* os) { *os << row.name; }

class ExactApartTest : public ::testing::TestWithParam<ExactRow> {};

TEST_P(ExactApartTest, MeasuresElapsedTime) {
  const ExactRow& row = GetParam();
  // Each row gives days only; the weeks, hours and minutes expectations are derived from it, and
  // the tolerance widens as the numbers grow.
  EXPECT_NEAR(ExactDaysApart(row.end, row.start), row.days, 1e-9);
  EXPECT_NEAR(ExactWeeksApart(row.end, row.start), row.days / 7, 1e-9);
  EXPECT_NEAR(ExactHoursApart(row.end, row.start), row.days * 24, 1e-7);
  EXPECT_NEAR(ExactMinutesApart(row.end, row.start), row.days * 1440, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ExactApartTest,
    ::testing::Values(ExactRow{"half_day", DT(2012, 1, 1, 12), DT(2012, 1, 1), 0.5},
                      ExactRow{"day_and_a_quarter", DT(2012, 1, 2, 6), DT(2012, 1, 1), 1.25},
                      ExactRow{"leap_february", DT(2012, 2, 29, 23, 59), DT(2012, 2, 1),
                               41759.0 / 1440},
                      ExactRow{"backward", DT(2012, 1, 1), DT(2012, 1, 2, 6), -1.25},
                      // Before 30 December 1899 the fraction counts backward; the span must not.
                      ExactRow{"across_day_zero", DT(1899, 12, 30, 6), DT(1899, 12, 29, 6), 1.0},
                      ExactRow{"before_day_zero", DT(1899, 12, 29, 18), DT(1899, 12, 29, 6), 0.5}),
    RowName<ExactRow>);

TEST(ExactApartTest, WithinOneMillisecondIsExactlyZero) {
  const TDateTime start = DT(2012, 5, 30, 10);
  // 0.4 ms expressed in days. The reversed minutes call below checks that a span under one
  // millisecond is zero in either direction.
  const TDateTime end = start + 0.4 / 86400000.0;
  EXPECT_EQ(ExactDaysApart(end, start), 0.0);
  EXPECT_EQ(ExactWeeksApart(end, start), 0.0);
  EXPECT_EQ(ExactHoursApart(end, start), 0.0);
  EXPECT_EQ(ExactMinutesApart(start, end), 0.0);
}

// ---- Years, months, days -------------------------------------------------------------------

struct YMDRow {
  const char* name;
  TDateTime end, start;
  std::array<int, 3> expected;
};

void PrintTo(const YMDRow& row, std::ostream* os) { *os << row.name; }

class YMDApartTest : public ::testing::TestWithParam<YMDRow> {};

// Reversing the dates gives the same non-negative breakdown, so YMDApart reports the size of the
// span only.
TEST_P(YMDApartTest, SameInBothOrders) {
  std::array<int, 3> forward, backward;
  YMDApart(GetParam().end, GetParam().start, forward[0], forward[1], forward[2]);
  YMDApart(GetParam().start, GetParam().end, backward[0], backward[1], backward[2]);
  EXPECT_EQ(forward, GetParam().expected);
  EXPECT_EQ(backward, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, YMDApartTest,
    ::testing::Values(
        YMDRow{"borrows_january_length", DT(2012, 3, 1), DT(2012, 1, 31), {0, 1, 1}},
        YMDRow{"borrows_a_year", DT(2012, 3, 10), DT(2011, 3, 15), {0, 11, 26}},
        YMDRow{"leap_day_to_february_28", DT(2013, 2, 28), DT(2012, 2, 29), {0, 11, 28}},
        YMDRow{"leap_day_to_leap_day", DT(2016, 2, 29), DT(2012, 2, 29), {4, 0, 0}},
        YMDRow{"over_new_year", DT(2013, 1, 1), DT(2012, 12, 31), {0, 0, 1}},
        YMDRow{"over_new_year_borrowing", DT(2013, 1, 15), DT(2012, 12, 20), {0, 0, 26}},
        YMDRow{"same_day", DT(2012, 5, 30, 18), DT(2012, 5, 30, 6), {0, 0, 0}},
        YMDRow{"times_ignored", DT(2012, 3, 1, 1), DT(2012, 2, 29, 23), {0, 0, 1}},
        YMDRow{"before_1900", DT(1899, 12, 30, 6), DT(1600, 1, 1, 12), {299, 11, 29}},
        YMDRow{"whole_calendar", DT(9999, 12, 31), DT(1, 1, 1), {9998, 11, 30}}),
    RowName<YMDRow>);

// ---- Years, months, days, hours, minutes ---------------------------------------------------

struct YMDHMRow {
  const char* name;
  TDateTime end, start;
  std::array<int, 5> expected;
};

void PrintTo(const YMDHMRow& row, std::ostream* os) { *os << row.name; }

class YMDHMApartTest : public ::testing::TestWithParam<YMDHMRow> {};

// For 15 January 10:00 to 1 March 09:00, 2011, the -14 days borrow January's 31 to give 1 month
// and 17 days. The -1 hour then takes one of those days, leaving 16 days and 23 hours.
TEST_P(YMDHMApartTest, Computes) {
  std::array<int, 5> got;
  // A backward span puts its sign on the first nonzero field only. Going back from 2 March 2012
  // 01:00 to 1 January 2011 gives {-1, 2, 1, 1, 0}.
  YMDHMApart(GetParam().end, GetParam().start, got[0], got[1], got[2], got[3], got[4]);
  EXPECT_EQ(got, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, YMDHMApartTest,
    ::testing::Values(
        YMDHMRow{"day_and_six_hours", DT(2012, 1, 2, 6), DT(2012, 1, 1), {0, 0, 1, 6, 0}},
        YMDHMRow{"hour_borrows_a_day", DT(2012, 3, 5, 9), DT(2012, 3, 1, 10), {0, 0, 3, 23, 0}},
        YMDHMRow{"minute_borrows_a_day",
                 DT(2012, 3, 5, 10, 10),
                 DT(2012, 3, 1, 10, 20),
                 {0, 0, 3, 23, 50}},
        YMDHMRow{"minute_borrows_an_hour",
                 DT(2012, 3, 5, 12, 10),
                 DT(2012, 3, 1, 10, 20),
                 {0, 0, 4, 1, 50}},
        YMDHMRow{"seconds_ignored",
                 DT(2012, 3, 1, 10, 1, 0),
                 DT(2012, 3, 1, 10, 0, 59),
                 {0, 0, 0, 0, 1}},
        // A day taken from a span whose days already borrowed the earlier month's length.
        YMDHMRow{
            "borrow_from_borrowed_days", DT(2011, 3, 1, 9), DT(2011, 1, 15, 10), {0, 1, 16, 23, 0}},
        // No whole day to take: the later date steps back a day first.
        YMDHMRow{"no_day_to_borrow", DT(2011, 3, 15, 9), DT(2011, 1, 15, 10), {0, 1, 30, 23, 0}},
        YMDHMRow{"no_day_no_month_to_borrow",
                 DT(2012, 1, 15, 9),
                 DT(2011, 1, 15, 10),
                 {0, 11, 30, 23, 0}},
        YMDHMRow{"no_day_at_month_start", DT(2012, 3, 1, 9), DT(2012, 2, 1, 10), {0, 0, 28, 23, 0}},
        YMDHMRow{"no_day_minutes_only",
                 DT(2012, 3, 1, 10, 0),
                 DT(2012, 2, 1, 10, 30),
                 {0, 0, 28, 23, 30}},
        YMDHMRow{"backward_negates_days", DT(2012, 1, 1), DT(2012, 1, 2, 6), {0, 0, -1, 6, 0}},
        YMDHMRow{
            "backward_same_day", DT(2012, 1, 1, 10), DT(2012, 1, 1, 12, 30), {0, 0, 0, -2, 30}},
        YMDHMRow{
            "backward_minutes_only", DT(2012, 1, 1, 10), DT(2012, 1, 1, 10, 5), {0, 0, 0, 0, -5}},
        YMDHMRow{"backward_years_first", DT(2011, 1, 1), DT(2012, 3, 2, 1), {-1, 2, 1, 1, 0}},
        YMDHMRow{"same_moment", DT(2012, 1, 1, 10), DT(2012, 1, 1, 10), {0, 0, 0, 0, 0}},
        YMDHMRow{"across_day_zero", DT(1899, 12, 30, 6), DT(1899, 12, 29, 18), {0, 0, 0, 12, 0}}),
    RowName<YMDHMRow>);

// ---- Days, hours, minutes ------------------------------------------------------------------

class DHMApartTest : public ::testing::TestWithParam<YMDRow> {};

// Reuses YMDRow, reading its three fields as days, hours and minutes. The span is rounded to the
// nearest minute, with exactly 30 seconds rounding down. The sign sits on the days field, while
// hours and minutes stay non-negative.
TEST_P(DHMApartTest, RoundsToTheMinute) {
  std::array<int, 3> got;
  DHMApart(GetParam().end, GetParam().start, got[0], got[1], got[2]);
  EXPECT_EQ(got, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DHMApartTest,
    ::testing::Values(
        YMDRow{
            "thirty_one_seconds_round_up", DT(2012, 1, 1, 10, 0, 31), DT(2012, 1, 1, 9), {0, 1, 1}},
        YMDRow{
            "thirty_seconds_round_down", DT(2012, 1, 1, 10, 0, 30), DT(2012, 1, 1, 9), {0, 1, 0}},
        YMDRow{"day_and_forty_seconds", DT(2012, 1, 2, 0, 0, 40), DT(2012, 1, 1), {1, 0, 1}},
        YMDRow{"rounds_up_to_a_day", DT(2012, 1, 1, 23, 59, 45), DT(2012, 1, 1), {1, 0, 0}},
        YMDRow{"twelve_days", DT(2012, 1, 13, 5, 30), DT(2012, 1, 1), {12, 5, 30}},
        YMDRow{"backward_days_carry_sign", DT(2012, 1, 1), DT(2012, 1, 3, 5, 30), {-2, 5, 30}},
        YMDRow{"backward_under_a_day", DT(2012, 1, 1), DT(2012, 1, 1, 5), {0, 5, 0}},
        // Rounding a backward span up to a full day moves it away from zero, not across it.
        YMDRow{"backward_rounds_up_to_a_day", DT(2012, 1, 1, 0, 0, 15), DT(2012, 1, 2), {-1, 0, 0}},
        YMDRow{"across_day_zero", DT(1899, 12, 30, 6), DT(1899, 12, 29, 18), {0, 12, 0}}),
    RowName<YMDRow>);

// A value that is no date-time at all is reported, not turned into a count.
TEST(DHMApartTest, NotANumberIsAnInvalidDateTime) {
  int days, hours, minutes;
  // NaN and infinity on either side raise EConvertError instead of producing counts.
  EXPECT_THROW(DHMApart(NAN, DT(2012, 1, 1), days, hours, minutes), EConvertError);
  EXPECT_THROW(DHMApart(DT(2012, 1, 1), HUGE_VAL, days, hours, minutes), EConvertError);
}

// ---- 30/360 --------------------------------------------------------------------------------

struct Days360Row {
  const char* name;
  TDateTime end, start;
  int us, european;
};

void PrintTo(const Days360Row& row, std::ostream* os) { *os << row.name; }

class Days360ApartTest : public ::testing::TestWithParam<Days360Row> {};

// Swapping end and start must negate each result exactly.
TEST_P(Days360ApartTest, BothMethodsBothDirections) {
  const Days360Row& row = GetParam();
  // For 28 February 2011 to 31 March 2012, the European method keeps 28 and turns 31 into 30: 360
  // + 30 + 2 = 392. The US method treats the last day of February as 30 and then also turns the
  // end 31 into 30, giving 390.
  EXPECT_EQ(Days360Apart(false, row.end, row.start), row.us);
  EXPECT_EQ(Days360Apart(true, row.end, row.start), row.european);
  EXPECT_EQ(Days360Apart(false, row.start, row.end), -row.us);
  EXPECT_EQ(Days360Apart(true, row.start, row.end), -row.european);
}

// When the start day is below 30, the US method moves an end on the 31st to the 1st of the next
// month. So 15 to 31 March gives 16, and 15 to 31 December gives 16 across the new year, while the
// European method gives 15 in both cases.
INSTANTIATE_TEST_SUITE_P(
    Rows, Days360ApartTest,
    ::testing::Values(
        Days360Row{"end_of_february_start", DT(2012, 3, 31), DT(2011, 2, 28), 390, 392},
        Days360Row{"us_end_moves_to_next_month", DT(2012, 3, 31), DT(2012, 3, 15), 16, 15},
        Days360Row{"leap_day_is_end_of_february", DT(2012, 3, 31), DT(2012, 2, 29), 30, 31},
        Days360Row{"february_28_of_leap_year", DT(2012, 3, 31), DT(2012, 2, 28), 33, 32},
        Days360Row{"us_end_moves_into_new_year", DT(2012, 12, 31), DT(2012, 12, 15), 16, 15},
        Days360Row{"both_31", DT(2012, 5, 31), DT(2012, 3, 31), 60, 60},
        Days360Row{"whole_year", DT(2013, 1, 1), DT(2012, 1, 1), 360, 360},
        Days360Row{"same_day", DT(2012, 5, 30, 18), DT(2012, 5, 30, 6), 0, 0}),
    RowName<Days360Row>);

} // namespace
