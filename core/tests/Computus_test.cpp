/*
 * Checks the Easter computations against known dates. Gregorian Easter is checked through its
 * date-value form, its form taking any date of the year, Good Friday and the fixed-day count.
 * Orthodox Easter is checked as a Gregorian date that must be a Sunday. Further tests check that
 * every year 1..9999 keeps Easter in its window, that out-of-range years raise the encode error,
 * the golden numbers and epacts, and five holidays of 2012. Date goes through EncodeDateChecked,
 * so an impossible table date raises instead of shifting a day.
 */
#include "Computus.h"
#include "Errors.h"
#include "FixedDays.h"
#include "HolidayDates.h"
#include "JulianCalendar.h"
#include "QAVKITDateTime.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TDateTime Date(int y, int m, int d) { return EncodeDateChecked(y, m, d); }

struct EasterCase {
  const char* name;
  int year;
  int month;
  int day;
};

class GregorianEaster : public testing::TestWithParam<EasterCase> {};

TEST_P(GregorianEaster, FallsOnItsSunday) {
  const EasterCase& c = GetParam();
  const TDateTime easter = Date(c.year, c.month, c.day);
  EXPECT_EQ(EasterSundayOf(c.year), easter);
  // 18:00 on 31 December must still give that year's Easter. ComposeDateTime is used because
  // before 30 December 1899 adding the time to a negative date value lands on the next day, which
  // for 1700 would be 1 January 1701 and another year's Easter.
  EXPECT_EQ(EasterSundayOfDate(ComposeDateTime(DayNumber(Date(c.year, 12, 31)), 0.75)), easter);
  EXPECT_EQ(GoodFridayOf(c.year), easter - 2);
  // The fixed-day computation must agree with the date-value one for the same year.
  EXPECT_EQ(GregorianEasterFixed(c.year), DateToFixed(easter));
}

// 22 March (1818, 2285) and 25 April (1943) are the two ends of Easter's window. The 1700 case has
// a negative date value.
INSTANTIATE_TEST_SUITE_P(
    Years, GregorianEaster,
    testing::Values(
        EasterCase{"y2012", 2012, 4, 8}, EasterCase{"y2000", 2000, 4, 23},
        EasterCase{"earliest_1818", 1818, 3, 22}, EasterCase{"earliest_2285", 2285, 3, 22},
        EasterCase{"latest_1943", 1943, 4, 25}, EasterCase{"y2024", 2024, 3, 31},
        // The epact exceptions: a computed 26 April becomes 19 April, a computed
        // 25 April late in the lunar cycle 18 April.
        EasterCase{"exception_1981", 1981, 4, 19}, EasterCase{"exception_2076", 2076, 4, 19},
        EasterCase{"exception_1954", 1954, 4, 18}, EasterCase{"exception_2049", 2049, 4, 18},
        EasterCase{"before_day_zero_1700", 1700, 4, 11}),
    [](const auto& info) { return std::string(info.param.name); });

class OrthodoxEaster : public testing::TestWithParam<EasterCase> {};

// The Julian computus gives a Julian-calendar Sunday; the case holds its Gregorian date.
TEST_P(OrthodoxEaster, FallsOnItsGregorianSunday) {
  const EasterCase& c = GetParam();
  // The fixed day lets one day be read in either calendar: 2012's Julian Easter, 2 April, is
  // Gregorian 15 April.
  const int easter = JulianEasterFixed(c.year);
  EXPECT_EQ(FixedToGregorian(easter), (CalendarDate{c.year, c.month, c.day}));
  // Weekdays count from 1 = Sunday.
  EXPECT_EQ(DayOfWeekFromFixed(easter), 1);
}

INSTANTIATE_TEST_SUITE_P(Years, OrthodoxEaster,
                         testing::Values(EasterCase{"y2012_julian_2_april", 2012, 4, 15},
                                         EasterCase{"y2000", 2000, 4, 30},
                                         EasterCase{"in_may_2024", 2024, 5, 5},
                                         EasterCase{"y2023", 2023, 4, 16},
                                         EasterCase{"same_as_western_2025", 2025, 4, 20},
                                         EasterCase{"y1943", 1943, 4, 25}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every year: a Sunday from 22 March to 25 April, the same day by both of its computations.
TEST(EasterSundayOf, FallsOnASundayInItsWindowEveryYear) {
  for (int year = 1; year <= 9999; ++year) {
    const TDateTime easter = EasterSundayOf(year);
    const TDateTime earliest = Date(year, 3, 22);
    // 22 March plus 34 days is 25 April: 9 days to 31 March, then 25 more.
    ASSERT_TRUE(DayOfWeek(easter) == 1 && easter >= earliest && easter <= earliest + 34) << year;
    ASSERT_EQ(DateToFixed(easter), GregorianEasterFixed(year)) << year;
  }
}

TEST(EasterSundayOf, RejectsYearsOutside1To9999) {
  for (const int year : {0, -43, 10000}) {
    try {
      EasterSundayOf(year);
      // Reached only when no error was thrown.
      ADD_FAILURE() << year;
    } catch (const EConvertError& e) {
      EXPECT_STREQ(e.what(), "Invalid argument to date encode");
    }
  }
}

struct LunarCase {
  const char* name;
  int year;
  int golden;
  int epact;
};

class LunarNumbers : public testing::TestWithParam<LunarCase> {};

TEST_P(LunarNumbers, FollowTheGregorianEpactTable) {
  const LunarCase& c = GetParam();
  EXPECT_EQ(GoldenNumber(c.year), c.golden);
  EXPECT_EQ(Epact(c.year), c.epact);
}

// Epacts stay within 1..30: the 2014 value falls below 1 and wraps to 29, and a zero, as in 2006,
// is written as 30.
INSTANTIATE_TEST_SUITE_P(Years, LunarNumbers,
                         testing::Values(LunarCase{"y2012", 2012, 18, 6},
                                         LunarCase{"y2000", 2000, 6, 24},
                                         LunarCase{"y2013", 2013, 19, 17},
                                         LunarCase{"wraps_below_1_in_2014", 2014, 1, 29},
                                         LunarCase{"zero_given_as_30_in_2006", 2006, 12, 30},
                                         LunarCase{"cycle_start_1900", 1900, 1, 29}),
                         [](const auto& info) { return std::string(info.param.name); });

struct HolidayCase {
  const char* name;
  // Each holiday function takes a year and returns its date value.
  TDateTime (*holiday)(int);
  TDateTime expected;
};

class Holidays2012 : public testing::TestWithParam<HolidayCase> {};

TEST_P(Holidays2012, FallOnTheirRuledDay) {
  const HolidayCase& c = GetParam();
  EXPECT_EQ(c.holiday(2012), c.expected);
  // Year 10000 has no date value, so every holiday function must raise for it.
  EXPECT_THROW(c.holiday(10000), EConvertError);
}

INSTANTIATE_TEST_SUITE_P(
    Days, Holidays2012,
    testing::Values(HolidayCase{"christmas", ChristmasDayOf, Date(2012, 12, 25)},
                    HolidayCase{"labor_day_us", LaborDayUSOf, Date(2012, 9, 3)},
                    HolidayCase{"memorial_day_us", MemorialDayUSOf, Date(2012, 5, 28)},
                    HolidayCase{"thanksgiving_us", ThanksgivingUSOf, Date(2012, 11, 22)},
                    HolidayCase{"thanksgiving_canada", ThanksgivingCanOf, Date(2012, 10, 8)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChristmasDayOfDate, TakesTheYearOfTheDate) {
  // Noon of 1 January belongs to 2012, so Christmas of 2012 comes back.
  EXPECT_EQ(ChristmasDayOfDate(Date(2012, 1, 1) + 0.5), Date(2012, 12, 25));
}

} // namespace
