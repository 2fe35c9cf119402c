#include "PosixTZRule.h"

#include <gtest/gtest.h>

namespace {

using Form = PosixTransition::Form;

struct RuleCase {
  const char* name;
  const char* text;
  const char* standardName;
  std::int32_t standardOffset;
  bool hasDaylight;
  const char* daylightName;
  std::int32_t daylightOffset;
  PosixTransition start;
  PosixTransition end;
};

class PosixRules : public testing::TestWithParam<RuleCase> {};

TEST_P(PosixRules, Parse) {
  const RuleCase& c = GetParam();
  const auto rule = ParsePosixTZ(c.text);
  ASSERT_TRUE(rule) << c.text;
  EXPECT_EQ(rule->standardName, c.standardName);
  EXPECT_EQ(rule->standardOffset, c.standardOffset);
  EXPECT_EQ(rule->hasDaylight, c.hasDaylight);
  if (!c.hasDaylight)
    return;
  EXPECT_EQ(rule->daylightName, c.daylightName);
  EXPECT_EQ(rule->daylightOffset, c.daylightOffset);
  EXPECT_EQ(rule->start, c.start);
  EXPECT_EQ(rule->end, c.end);
}

constexpr int H = 3600;

INSTANTIATE_TEST_SUITE_P(
    Grammar, PosixRules,
    testing::Values(
        RuleCase{"new_york",
                 "EST5EDT,M3.2.0,M11.1.0",
                 "EST",
                 5 * H,
                 true,
                 "EDT",
                 4 * H,
                 {Form::MonthWeekDay, 0, 2, 3, 2 * H},
                 {Form::MonthWeekDay, 0, 1, 11, 2 * H}},
        RuleCase{"kolkata_half_hour", "IST-5:30", "IST", -(5 * H + 1800), false, "", 0, {}, {}},
        RuleCase{
            "quoted_numeric_name", "<+0630>-6:30", "+0630", -(6 * H + 1800), false, "", 0, {}, {}},
        RuleCase{"offset_with_seconds", "LMT0:16:08", "LMT", 16 * 60 + 8, false, "", 0, {}, {}},
        RuleCase{"explicit_plus_sign", "ABC+3", "ABC", 3 * H, false, "", 0, {}, {}},
        RuleCase{"sydney_times",
                 "AEST-10AEDT,M10.1.0,M4.1.0/3",
                 "AEST",
                 -10 * H,
                 true,
                 "AEDT",
                 -11 * H,
                 {Form::MonthWeekDay, 0, 1, 10, 2 * H},
                 {Form::MonthWeekDay, 0, 1, 4, 3 * H}},
        RuleCase{"dublin_negative_saving",
                 "IST-1GMT0,M10.5.0,M3.5.0/1",
                 "IST",
                 -H,
                 true,
                 "GMT",
                 0,
                 {Form::MonthWeekDay, 0, 5, 10, 2 * H},
                 {Form::MonthWeekDay, 0, 5, 3, H}},
        RuleCase{"negative_transition_time",
                 "<-02>2<-01>,M3.5.0/-1,M10.5.0/0",
                 "-02",
                 2 * H,
                 true,
                 "-01",
                 H,
                 {Form::MonthWeekDay, 0, 5, 3, -H},
                 {Form::MonthWeekDay, 0, 5, 10, 0}},
        RuleCase{"time_past_midnight",
                 "IST-2IDT,M3.4.4/26,M10.5.0",
                 "IST",
                 -2 * H,
                 true,
                 "IDT",
                 -3 * H,
                 {Form::MonthWeekDay, 4, 4, 3, 26 * H},
                 {Form::MonthWeekDay, 0, 5, 10, 2 * H}},
        RuleCase{"julian_and_zero_based_days",
                 "XST3XDT,J60/1:30,300",
                 "XST",
                 3 * H,
                 true,
                 "XDT",
                 2 * H,
                 {Form::JulianNoLeap, 60, 0, 0, H + 1800},
                 {Form::ZeroBased, 300, 0, 0, 2 * H}},
        RuleCase{"all_year_daylight",
                 "EST5EDT4,0/0,J365/25",
                 "EST",
                 5 * H,
                 true,
                 "EDT",
                 4 * H,
                 {Form::ZeroBased, 0, 0, 0, 0},
                 {Form::JulianNoLeap, 365, 0, 0, 25 * H}},
        RuleCase{"longest_transition_time",
                 "AAA3BBB,M3.1.0/167,M10.1.0/-167:59:59",
                 "AAA",
                 3 * H,
                 true,
                 "BBB",
                 2 * H,
                 {Form::MonthWeekDay, 0, 1, 3, 167 * H},
                 {Form::MonthWeekDay, 0, 1, 10, -(167 * H + 59 * 60 + 59)}},
        RuleCase{"bare_daylight_name_takes_us_dates",
                 "EST5EDT",
                 "EST",
                 5 * H,
                 true,
                 "EDT",
                 4 * H,
                 {Form::MonthWeekDay, 0, 2, 3, 2 * H},
                 {Form::MonthWeekDay, 0, 1, 11, 2 * H}}),
    [](const auto& info) { return std::string(info.param.name); });

class PosixRulesRejected : public testing::TestWithParam<const char*> {};

TEST_P(PosixRulesRejected, Parse) { EXPECT_FALSE(ParsePosixTZ(GetParam())) << GetParam(); }

INSTANTIATE_TEST_SUITE_P(Grammar, PosixRulesRejected,
                         testing::Values("", "EST", "ES5", "5", "<+05", "<+5>-5", "<+05>", "EST25",
                                         "EST5:60", "EST5:30:60", "EST-", "EST5EDT,",
                                         "EST5EDT,M3.2.0", "EST5EDT,M3.2.0,",
                                         "EST5EDT,M13.2.0,M11.1.0", "EST5EDT,M0.2.0,M11.1.0",
                                         "EST5EDT,M3.6.0,M11.1.0", "EST5EDT,M3.0.0,M11.1.0",
                                         "EST5EDT,M3.2.7,M11.1.0", "EST5EDT,M3.2,M11.1.0",
                                         "EST5EDT,J0,J365", "EST5EDT,J366,J1", "EST5EDT,366,1",
                                         "EST5EDT,M3.2.0/168,M11.1.0", "EST5EDT,M3.2.0/,M11.1.0",
                                         "EST5EDT,M3.2.0,M11.1.0,", "EST5EDT,M3.2.0,M11.1.0x",
                                         "EST5 EDT", "EST5EDT4x", "EST5\nEDT"));

} // namespace
