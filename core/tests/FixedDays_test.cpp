/*
 * Checks the fixed-day count, in which day 1 is Gregorian 1 January 1, against both calendars. It
 * covers the leap rules on astronomical years (year 0 is 1 BC) and known days converted both ways.
 * It also covers the link to date values, whose day zero is 30 December 1899, a day-by-day round
 * trip over years -9999..9999, and weekdays on negative days. Weekdays run from 1 = Sunday to 7 =
 * Saturday throughout.
 */
#include "FixedDays.h"
#include "JulianCalendar.h"
#include "QAVKITDateTime.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct LeapCase {
  const char* name;
  int year;
  bool gregorian;
  bool julian;
};

class LeapYears : public testing::TestWithParam<LeapCase> {};

TEST_P(LeapYears, FollowBothRulesOnAstronomicalYears) {
  const LeapCase& c = GetParam();
  EXPECT_EQ(IsGregorianLeapYear(c.year), c.gregorian);
  EXPECT_EQ(IsJulianLeapYear(c.year), c.julian);
  EXPECT_EQ(DaysInGregorianYear(c.year), c.gregorian ? 366 : 365);
  EXPECT_EQ(DaysInJulianYear(c.year), c.julian ? 366 : 365);
}

// 1900 and -100 split the calendars: divisible by 100 but not by 400, they are leap years only in
// the Julian calendar. Year 0, which is 1 BC, is leap in both.
INSTANTIATE_TEST_SUITE_P(
    Years, LeapYears,
    testing::Values(LeapCase{"year_0_1BC", 0, true, true}, LeapCase{"minus_1", -1, false, false},
                    LeapCase{"minus_4", -4, true, true}, LeapCase{"minus_100", -100, false, true},
                    LeapCase{"minus_400", -400, true, true}, LeapCase{"y1900", 1900, false, true},
                    LeapCase{"y2000", 2000, true, true}, LeapCase{"y2012", 2012, true, true},
                    LeapCase{"y2013", 2013, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct FixedCase {
  const char* name;
  int fixed;
  CalendarDate gregorian;
  CalendarDate julian;
  // Expected weekday, 1 = Sunday .. 7 = Saturday.
  int dow;
};

class KnownFixedDays : public testing::TestWithParam<FixedCase> {};

TEST_P(KnownFixedDays, ConvertBothWaysInBothCalendars) {
  const FixedCase& c = GetParam();
  EXPECT_EQ(GregorianToFixed(c.gregorian.Year, c.gregorian.Month, c.gregorian.Day), c.fixed);
  EXPECT_EQ(FixedToGregorian(c.fixed), c.gregorian);
  EXPECT_EQ(GregorianYearFromFixed(c.fixed), c.gregorian.Year);
  EXPECT_EQ(JulianToFixed(c.julian.Year, c.julian.Month, c.julian.Day), c.fixed);
  EXPECT_EQ(FixedToJulian(c.fixed), c.julian);
  EXPECT_EQ(JulianYearFromFixed(c.fixed), c.julian.Year);
  // GregorianToJulianCal must give the same Julian date as the conversion through the fixed day.
  EXPECT_EQ(GregorianToJulianCal(c.gregorian.Year, c.gregorian.Month, c.gregorian.Day), c.julian);
  EXPECT_EQ(DayOfWeekFromFixed(c.fixed), c.dow);
}

// Julian 1 January 1 lies two days before Gregorian 1 January 1, at fixed day -1. On the
// consecutive reform days 577735 and 577736 the Julian dates are 4 and 5 October, ten days behind
// the Gregorian 14 and 15.
INSTANTIATE_TEST_SUITE_P(
    Days, KnownFixedDays,
    testing::Values(
        FixedCase{"gregorian_epoch_monday", 1, {1, 1, 1}, {1, 1, 3}, 2},
        FixedCase{"day_0_sunday", 0, {0, 12, 31}, {1, 1, 2}, 1},
        FixedCase{"julian_epoch", -1, {0, 12, 30}, {1, 1, 1}, 7},
        FixedCase{"minus_6_monday", -6, {0, 12, 25}, {0, 12, 27}, 2},
        FixedCase{"julian_leap_day_of_1BC", -308, {0, 2, 27}, {0, 2, 29}, 1},
        FixedCase{"reform_first_gregorian_day", 577736, {1582, 10, 15}, {1582, 10, 5}, 6},
        FixedCase{"reform_last_julian_day", 577735, {1582, 10, 14}, {1582, 10, 4}, 5},
        FixedCase{"day_zero_of_date_values", FixedOfDayZero, {1899, 12, 30}, {1899, 12, 18}, 7},
        FixedCase{"wednesday_30_may_2012", 734653, {2012, 5, 30}, {2012, 5, 17}, 4},
        FixedCase{"gregorian_leap_day_2000", 730179, {2000, 2, 29}, {2000, 2, 16}, 3},
        FixedCase{"last_day_9999", 3652059, {9999, 12, 31}, {9999, 10, 19}, 6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FixedDays, MatchDateValuesDayForDay) {
  EXPECT_EQ(DateToFixed(0), FixedOfDayZero);
  // -1.75 is 29 December 1899 at 18:00. Its day part, -1, lies one day before day zero whatever
  // the fraction.
  EXPECT_EQ(DateToFixed(-1.75), FixedOfDayZero - 1);
  EXPECT_EQ(FixedToDate(734653), EncodeDateChecked(2012, 5, 30));
}

// Every day of years -9999..9999 converts and converts back, each following the previous one in
// both calendars, and agrees with the date value's own decoding in years 1..9999.
TEST(FixedDays, RoundTripEveryDayInBothCalendars) {
  const int first = GregorianToFixed(-9999, 1, 1);
  const int last = GregorianToFixed(9999, 12, 31);
  // Seeding with the day before the range lets the first day pass the successor check too.
  CalendarDate prevG = FixedToGregorian(first - 1);
  CalendarDate prevJ = FixedToJulian(first - 1);
  int failures = 0;
  // Stops after five failures so one systematic error does not flood the output.
  for (int f = first; f <= last && failures < 5; ++f) {
    const CalendarDate g = FixedToGregorian(f);
    const CalendarDate j = FixedToJulian(f);
    // The day must follow prev in one of three ways: the next day of the same month, day 1 of the
    // next month in the same year, or 1 January of the next year.
    const bool gNext = (g.Year == prevG.Year && g.Month == prevG.Month && g.Day == prevG.Day + 1) ||
                       (g.Day == 1 && ((g.Year == prevG.Year && g.Month == prevG.Month + 1) ||
                                       (g.Year == prevG.Year + 1 && g.Month == 1)));
    const bool jNext = (j.Year == prevJ.Year && j.Month == prevJ.Month && j.Day == prevJ.Day + 1) ||
                       (j.Day == 1 && ((j.Year == prevJ.Year && j.Month == prevJ.Month + 1) ||
                                       (j.Year == prevJ.Year + 1 && j.Month == 1)));
    bool ok = gNext && jNext && GregorianToFixed(g.Year, g.Month, g.Day) == f &&
              JulianToFixed(j.Year, j.Month, j.Day) == f && GregorianYearFromFixed(f) == g.Year &&
              JulianYearFromFixed(f) == j.Year;
    // Date values cover only years 1..9999, so the cross-check with DecodeDateInt starts at year
    // 1.
    if (ok && g.Year >= 1) {
      int y, m, d;
      DecodeDateInt(FixedToDate(f), y, m, d);
      ok = CalendarDate{y, m, d} == g;
    }
    if (!ok) {
      ++failures;
      ADD_FAILURE() << "fixed day " << f << ": " << g.Year << "-" << g.Month << "-" << g.Day
                    << " / Julian " << j.Year << "-" << j.Month << "-" << j.Day;
    }
    prevG = g;
    prevJ = j;
  }
}

TEST(FixedDays, DayOfWeekRunsSundayToSaturdayOnNegativeDays) {
  // The +7 and the second % keep the expected value positive, because % truncates toward zero. For
  // f = -1: -1 % 7 = -1, then 6 % 7 = 6, plus 1 gives 7, Saturday, matching fixed day -1 in the
  // table above.
  for (int f = -14; f <= 14; ++f)
    EXPECT_EQ(DayOfWeekFromFixed(f), ((f % 7) + 7) % 7 + 1) << f;
}

} // namespace
