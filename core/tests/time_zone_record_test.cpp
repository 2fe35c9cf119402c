/*
 * Tests turning time-zone rules into a fixed record of biases, names and switch dates.
 * TransitionToSystemTime lays out one rule transition as a TSystemTime. TimeZoneInfoFromRule
 * builds the whole record from a parsed POSIX TZ string, and TimeZoneInfoFromTZif does the same
 * from a TZif file built by TZifFixture: it prefers the footer rule and otherwise uses the file's
 * local-time types. Biases are in minutes, with the opposite sign to the UTC offset: five hours
 * behind UTC is a bias of 300.
 */
#include "TimeZoneRecord.h"

#include "TZifBuilder.h"

#include <gtest/gtest.h>

namespace {

using Form = PosixTransition::Form;

// JulianNoLeap counts 1 to 365 without 29 February, so 59 is 28 February and 60 is 1 March.
// ZeroBased counts from 0 in a common year, so its 59 is also 1 March. Fixed-day forms set the
// year to FixedDateRuleYear, while week forms leave it 0. Time past a day's end rolls the date:
// day 31 at 25 hours is 1 February 1:00, day 365 at 25 hours wraps to 1 January, and day 0 at -1
// hour wraps to 31 December 23:00.
struct TransitionCase {
  const char* name;
  PosixTransition transition;
  TSystemTime expected; // year, month, day of week, day, hour, minute, second, ms
};

class TransitionLayout : public testing::TestWithParam<TransitionCase> {};

TEST_P(TransitionLayout, ToSystemTime) {
  EXPECT_EQ(TransitionToSystemTime(GetParam().transition), GetParam().expected);
}

// Seconds in an hour; transition times in these rows are seconds after midnight.
constexpr int H = 3600;

// In the month-week rows the values after the form are weekday (0 is Sunday), week (5 is last),
// month, then seconds. Time outside one day moves the weekday, not the week. Thursday at 26 hours
// is Friday 2:00, and Sunday at -1 hour is Saturday 23:00. Monday at 167 hours, which is 6 days 23
// hours, is Sunday 23:00. 3 hours plus 754 seconds gives 3:12:34.
INSTANTIATE_TEST_SUITE_P(Forms, TransitionLayout,
                         testing::Values(TransitionCase{"second_sunday_march",
                                                        {Form::MonthWeekDay, 0, 2, 3, 2 * H},
                                                        {0, 3, 0, 2, 2, 0, 0, 0}},
                                         TransitionCase{"last_sunday_seconds",
                                                        {Form::MonthWeekDay, 0, 5, 10, 3 * H + 754},
                                                        {0, 10, 0, 5, 3, 12, 34, 0}},
                                         TransitionCase{"thursday_26h_is_friday_2h",
                                                        {Form::MonthWeekDay, 4, 4, 3, 26 * H},
                                                        {0, 3, 5, 4, 2, 0, 0, 0}},
                                         TransitionCase{"saturday_24h_wraps_to_sunday",
                                                        {Form::MonthWeekDay, 6, 5, 10, 24 * H},
                                                        {0, 10, 0, 5, 0, 0, 0, 0}},
                                         TransitionCase{"sunday_minus_1h_is_saturday_23h",
                                                        {Form::MonthWeekDay, 0, 5, 3, -H},
                                                        {0, 3, 6, 5, 23, 0, 0, 0}},
                                         TransitionCase{"thursday_50h_is_saturday_2h",
                                                        {Form::MonthWeekDay, 4, 4, 3, 50 * H},
                                                        {0, 3, 6, 4, 2, 0, 0, 0}},
                                         TransitionCase{"longest_time_forward",
                                                        {Form::MonthWeekDay, 1, 1, 3, 167 * H},
                                                        {0, 3, 0, 1, 23, 0, 0, 0}},
                                         TransitionCase{"julian_60_is_1_march",
                                                        {Form::JulianNoLeap, 60, 0, 0, 2 * H},
                                                        {FixedDateRuleYear, 3, 0, 1, 2, 0, 0, 0}},
                                         TransitionCase{"julian_59_is_28_february",
                                                        {Form::JulianNoLeap, 59, 0, 0, 0},
                                                        {FixedDateRuleYear, 2, 0, 28, 0, 0, 0, 0}},
                                         TransitionCase{"zero_based_0_is_1_january",
                                                        {Form::ZeroBased, 0, 0, 0, 0},
                                                        {FixedDateRuleYear, 1, 0, 1, 0, 0, 0, 0}},
                                         TransitionCase{"zero_based_59_taken_in_common_year",
                                                        {Form::ZeroBased, 59, 0, 0, H},
                                                        {FixedDateRuleYear, 3, 0, 1, 1, 0, 0, 0}},
                                         TransitionCase{"julian_31_at_25h_is_1_february",
                                                        {Form::JulianNoLeap, 31, 0, 0, 25 * H},
                                                        {FixedDateRuleYear, 2, 0, 1, 1, 0, 0, 0}},
                                         TransitionCase{"past_31_december_wraps_to_january",
                                                        {Form::JulianNoLeap, 365, 0, 0, 25 * H},
                                                        {FixedDateRuleYear, 1, 0, 1, 1, 0, 0, 0}},
                                         TransitionCase{
                                             "before_1_january_wraps_to_december",
                                             {Form::ZeroBased, 0, 0, 0, -H},
                                             {FixedDateRuleYear, 12, 0, 31, 23, 0, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// StandardBias is checked as 0 in every row, so it has no column.
struct RecordCase {
  const char* name;
  const char* rule;
  std::int32_t bias;
  const char* standardName;
  bool useDaylight;
  const char* daylightName;
  std::int32_t daylightBias;
  TSystemTime daylightDate;
  TSystemTime standardDate;
};

class RecordFromRule : public testing::TestWithParam<RecordCase> {};

TEST_P(RecordFromRule, Fields) {
  const RecordCase& c = GetParam();
  const auto rule = ParsePosixTZ(c.rule);
  ASSERT_TRUE(rule);
  const TQAVTimeZoneInfo info = TimeZoneInfoFromRule(*rule);
  EXPECT_EQ(info.Bias, c.bias);
  EXPECT_EQ(info.StandardName, c.standardName);
  EXPECT_EQ(info.StandardBias, 0);
  EXPECT_EQ(info.UseDaylightTime, c.useDaylight);
  EXPECT_EQ(info.DaylightName, c.daylightName);
  EXPECT_EQ(info.DaylightBias, c.daylightBias);
  EXPECT_EQ(info.DaylightDate, c.daylightDate);
  EXPECT_EQ(info.StandardDate, c.standardDate);
}

// Daylight bias is the daylight bias minus the standard one. For New York that is 240 - 300 = -60.
// For Dublin, GMT's 0 minus IST's -60 gives +60. For Lord Howe, -660 - (-630) gives -30. Switch
// times default to 2:00 unless a /hour follows, as /3 does for Sydney. Offset seconds round to the
// minute: 0:16:31 is 16.52 minutes, so the bias is 17. All-year daylight becomes a fixed record at
// 240 named EDT.
INSTANTIATE_TEST_SUITE_P(
    Zones, RecordFromRule,
    testing::Values(RecordCase{"new_york",
                               "EST5EDT,M3.2.0,M11.1.0",
                               300,
                               "EST",
                               true,
                               "EDT",
                               -60,
                               {0, 3, 0, 2, 2, 0, 0, 0},
                               {0, 11, 0, 1, 2, 0, 0, 0}},
                    RecordCase{"sydney",
                               "AEST-10AEDT,M10.1.0,M4.1.0/3",
                               -600,
                               "AEST",
                               true,
                               "AEDT",
                               -60,
                               {0, 10, 0, 1, 2, 0, 0, 0},
                               {0, 4, 0, 1, 3, 0, 0, 0}},
                    RecordCase{"dublin_negative_saving",
                               "IST-1GMT0,M10.5.0,M3.5.0/1",
                               -60,
                               "IST",
                               true,
                               "GMT",
                               60,
                               {0, 10, 0, 5, 2, 0, 0, 0},
                               {0, 3, 0, 5, 1, 0, 0, 0}},
                    RecordCase{"lord_howe_half_hour_saving",
                               "<+1030>-10:30<+11>-11,M10.1.0,M4.1.0",
                               -630,
                               "+1030",
                               true,
                               "+11",
                               -30,
                               {0, 10, 0, 1, 2, 0, 0, 0},
                               {0, 4, 0, 1, 2, 0, 0, 0}},
                    RecordCase{"kolkata", "IST-5:30", -330, "IST", false, "", 0, {}, {}},
                    RecordCase{
                        "seconds_round_to_minute", "LMT0:16:31", 17, "LMT", false, "", 0, {}, {}},
                    RecordCase{"all_year_daylight_is_fixed_offset",
                               "EST5EDT4,0/0,J365/25",
                               240,
                               "EDT",
                               false,
                               "",
                               0,
                               {},
                               {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a footer, the type of the last transition, index 2, becomes a fixed offset. -14400
// seconds gives bias 240 under the name EDT, and its daylight flag does not turn daylight time on.
TEST(RecordFromTZif, FileWithoutRuleUsesLastTransitionType) {
  TZifFixture f;
  f.types = {{-17762, false, "LMT"}, {-18000, false, "EST"}, {-14400, true, "EDT"}};
  f.transitionTimes = {-2717650800, -1633280400};
  f.transitionTypes = {1, 2};
  f.footer.clear();
  const auto info = TimeZoneInfoFromTZif("Test/Zone", *ParseTZif(f.Bytes()));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->Bias, 240);
  EXPECT_EQ(info->StandardName, "EDT");
  EXPECT_FALSE(info->UseDaylightTime);
  EXPECT_EQ(info->KeyName, "Test/Zone");
  EXPECT_EQ(info->DisplayName, "(GMT-04:00) Test/Zone");
}

// With no transitions, the first type is used: 19800 seconds is 330 minutes ahead of UTC, so the
// bias is -330.
TEST(RecordFromTZif, FileWithoutTransitionsUsesFirstType) {
  TZifFixture f;
  f.types = {{19800, false, "IST"}, {23400, true, "+0630"}};
  f.footer.clear();
  const auto info = TimeZoneInfoFromTZif("Asia/Test", *ParseTZif(f.Bytes()));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->Bias, -330);
  EXPECT_EQ(info->StandardName, "IST");
}

// The footer wins over the single EDT type, giving bias 300 with daylight time. The underscore in
// the id becomes a blank in the display name.
TEST(RecordFromTZif, RuleDecidesOverTransitions) {
  TZifFixture f;
  f.types = {{-14400, true, "EDT"}};
  f.footer = "EST5EDT,M3.2.0,M11.1.0";
  const auto info = TimeZoneInfoFromTZif("America/New_York", *ParseTZif(f.Bytes()));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->Bias, 300);
  EXPECT_TRUE(info->UseDaylightTime);
  EXPECT_EQ(info->DisplayName, "(GMT-05:00) America/New York");
}

// The footer names a daylight zone but gives only one switch date, so the result holds no record.
TEST(RecordFromTZif, UnreadableRuleGivesNoRecord) {
  TZifFixture f;
  f.footer = "EST5EDT,M3.2.0";
  EXPECT_FALSE(TimeZoneInfoFromTZif("Bad/Rule", *ParseTZif(f.Bytes())));
}

struct DisplayCase {
  const char* keyName;
  int bias;
  const char* expected;
};

class DisplayNames : public testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayNames, ShowStandardOffsetAndId) {
  EXPECT_EQ(TimeZoneDisplayName(GetParam().keyName, GetParam().bias), GetParam().expected);
}

// The sign is the opposite of the bias's, and hours and minutes take two digits each: 210 gives
// -03:30, -840 gives +14:00, and 0 gives +00:00.
INSTANTIATE_TEST_SUITE_P(
    Offsets, DisplayNames,
    testing::Values(DisplayCase{"America/Port_of_Spain", 240, "(GMT-04:00) America/Port of Spain"},
                    DisplayCase{"Asia/Kolkata", -330, "(GMT+05:30) Asia/Kolkata"},
                    DisplayCase{"Etc/UTC", 0, "(GMT+00:00) Etc/UTC"},
                    DisplayCase{"America/St_Johns", 210, "(GMT-03:30) America/St Johns"},
                    DisplayCase{"Pacific/Kiritimati", -840, "(GMT+14:00) Pacific/Kiritimati"}));

} // namespace
