/*
 * Table tests for years typed into a date control: expanding a two-digit year by a rule passed
 * with the control, clamping the result into a range, and stepping a spin value between two bounds
 * with or without wrapping. The expansion rows also check that the process-wide two-digit mode and
 * cut-off keep their values. SpinRange is further checked for how its setters keep the bounds in
 * order.
 */
#include "SpinRange.h"
#include "YearEntry.h"

#include "DateRulesTestSupport.h"

#include <limits>

namespace {

using enum TQAV2DigitYr;

struct ExpandRow {
  std::string name;
  std::int64_t typed;
  TwoDigitYearRule rule;
  std::int64_t expected;
};

using ExpandYearTest = DateRulesTableTest<ExpandRow>;

// The clock stands in 2012.
TEST_P(ExpandYearTest, ExpandsByTheControlsOwnRule) {
  const ExpandRow& row = GetParam();
  EXPECT_EQ(ExpandYear(row.typed, row.rule), row.expected);
  // The rule passed in is used instead of the process-wide settings, which must still read
  // edyCutOff and 1920 afterwards.
  EXPECT_EQ(TwoDigitYearMode, edyCutOff);
  EXPECT_EQ(TwoDigitYearCutOff, 1920);
}

// The cut-off year's last two digits split the century: with 1950, 50 to 99 go to the 1900s and 0
// to 49 to the 2000s, so 49 gives 2049 and 50 gives 1950. Historic mode sends 12 to 2012 and 13 to
// 1913 with the clock as set. Values outside 0 to 99 are kept.
INSTANTIATE_TEST_SUITE_P(
    Rows, ExpandYearTest,
    testing::Values(ExpandRow{"cut_off_1950_below", 49, {1950, edyCutOff}, 2049},
                    ExpandRow{"cut_off_1950_at", 50, {1950, edyCutOff}, 1950},
                    ExpandRow{"cut_off_1950_30", 30, {1950, edyCutOff}, 2030},
                    ExpandRow{"cut_off_1950_99", 99, {1950, edyCutOff}, 1999},
                    ExpandRow{"cut_off_1920_19", 19, {1920, edyCutOff}, 2019},
                    ExpandRow{"cut_off_1920_20", 20, {1920, edyCutOff}, 1920},
                    ExpandRow{"zero", 0, {1950, edyCutOff}, 2000},
                    ExpandRow{"historic_this_year", 12, {1950, edyHistoric}, 2012},
                    ExpandRow{"historic_next_year", 13, {1950, edyHistoric}, 1913},
                    ExpandRow{"none", 30, {1950, edyNone}, 30},
                    ExpandRow{"three_digits_kept", 100, {1950, edyCutOff}, 100},
                    ExpandRow{"four_digits_kept", 2030, {1950, edyCutOff}, 2030},
                    ExpandRow{"negative_kept", -5, {1950, edyCutOff}, -5}),
    RowName{});

struct EnteredRow {
  std::string name;
  std::int64_t typed;
  TwoDigitYearRule rule;
  std::int64_t min;
  std::int64_t max;
  std::int64_t expected;
};

using EnteredYearTest = DateRulesTableTest<EnteredRow>;

// Expansion comes before clamping: 30 without expansion stays 30 and is raised to the minimum 100,
// while 30 under the screen rule becomes 2030 and is then lowered to a maximum of 2020.
TEST_P(EnteredYearTest, ExpandsThenClamps) {
  const EnteredRow& row = GetParam();
  EXPECT_EQ(EnteredYear(row.typed, row.rule, row.min, row.max), row.expected);
}

constexpr TwoDigitYearRule ScreenRule{1950, edyCutOff};
constexpr TwoDigitYearRule CalendarWindowRule{1920, edyCutOff};

INSTANTIATE_TEST_SUITE_P(
    Rows, EnteredYearTest,
    testing::Values(EnteredRow{"date_screen_30", 30, ScreenRule, 100, 9999, 2030},
                    EnteredRow{"date_screen_99", 99, ScreenRule, 100, 9999, 1999},
                    EnteredRow{"range_screen_below_min", 1599, ScreenRule, 1600, 9999, 1600},
                    EnteredRow{"above_max", 10000, ScreenRule, 100, 9999, 9999},
                    EnteredRow{"calendar_window_19", 19, CalendarWindowRule, 1, 9999, 2019},
                    EnteredRow{"calendar_window_year_19_unreachable", 19, CalendarWindowRule, 1,
                               9999, 2019},
                    EnteredRow{"negative_to_min", -5, ScreenRule, 100, 9999, 100},
                    EnteredRow{"huge_to_max", std::numeric_limits<std::int64_t>::max(), ScreenRule,
                               100, 9999, 9999},
                    EnteredRow{"expanded_past_max", 30, ScreenRule, 100, 2020, 2020},
                    EnteredRow{"no_expansion_then_clamped", 30, TwoDigitYearRule{1950, edyNone},
                               100, 9999, 100}),
    RowName{});

struct StepRow {
  std::string name;
  SpinRange range;
  std::int64_t value;
  std::int64_t amount;
  bool wrap;
  std::int64_t expected;
};

using SpinStepTest = DateRulesTableTest<StepRow>;

// Step clamps the value first and wraps only from a bound: 9996 plus 10 stops at 9999 even with
// wrap, 9999 plus 1 wraps to 1600, and 20000 is clamped to 9999 before wrapping. Near the int64
// limits the step stops at the bound instead of overflowing.
TEST_P(SpinStepTest, StepsWithinTheBounds) {
  const StepRow& row = GetParam();
  EXPECT_EQ(row.range.Step(row.value, row.amount, row.wrap), row.expected);
}

constexpr SpinRange Years{1600, 9999};
constexpr auto Int64Max = std::numeric_limits<std::int64_t>::max();
constexpr auto Int64Min = std::numeric_limits<std::int64_t>::min();

INSTANTIATE_TEST_SUITE_P(
    Rows, SpinStepTest,
    testing::Values(
        StepRow{"up", Years, 2012, 1, false, 2013}, StepRow{"down", Years, 2012, -1, false, 2011},
        StepRow{"up_at_max_stays", Years, 9999, 1, false, 9999},
        StepRow{"up_at_max_wraps", Years, 9999, 1, true, 1600},
        StepRow{"down_at_min_wraps", Years, 1600, -1, true, 9999},
        StepRow{"page_up_near_max_stops_at_max", Years, 9996, 10, false, 9999},
        StepRow{"page_up_near_max_no_wrap_from_inside", Years, 9996, 10, true, 9999},
        StepRow{"page_down_near_min", Years, 1605, -10, false, 1600},
        StepRow{"value_outside_clamped_first", Years, 5, 1, false, 1601},
        StepRow{"value_above_clamped_then_wraps", Years, 20000, 1, true, 1600},
        StepRow{"no_overflow_up", SpinRange{0, Int64Max}, Int64Max - 1, 10, false, Int64Max},
        StepRow{"no_overflow_down", SpinRange{Int64Min, 0}, Int64Min + 1, -10, false, Int64Min}),
    RowName{});

// SetMax below Min pulls Min down with it and SetMin above Max pushes Max up, so the setters never
// leave the bounds crossed.
TEST(SpinRangeTest, CrossingBoundsMoveTheOtherBound) {
  SpinRange range{100, 200};
  range.SetMax(50);
  EXPECT_EQ(range.Min, 50);
  EXPECT_EQ(range.Max, 50);
  range.SetMin(300);
  EXPECT_EQ(range.Min, 300);
  EXPECT_EQ(range.Max, 300);
  range.SetMax(400);
  EXPECT_EQ(range.Clamp(1000), 400);
  EXPECT_EQ(range.Clamp(0), 300);
  EXPECT_EQ(range.Clamp(350), 350);
}

// Set crosswise directly, the range still clamps, and here both 7 and -7 give Min.
TEST(SpinRangeTest, CrosswiseFieldsNeverBreakClamp) {
  const SpinRange range{10, 5};
  EXPECT_EQ(range.Clamp(7), 10);
  EXPECT_EQ(range.Clamp(-7), 10);
}

} // namespace
