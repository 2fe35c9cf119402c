/*
 * Tests conversion of date values to the tabular Muslim calendar and its text form. Table-driven
 * cases check DateToMuslim and MuslimDateStr together on known dates. Further tests cover dates
 * before the epoch, values outside the calendar, the time of day being ignored, and a day-by-day
 * walk checked against a local copy of the tabular rules. The month-name tests change the shared
 * MuslimMonthNameSet, so their fixture restores set 1 after each test.
 */
#include "Errors.h"
#include "FixedDays.h"
#include "QAVKITDateTime.h"
#include "QAVKITMuslimDates.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

// Shorthand so each case table reads as year, month, day.
TDateTime Date(int y, int m, int d) { return EncodeDateChecked(y, m, d); }

struct MuslimCase {
  const char* name;
  TDateTime date;
  CalendarDate muslim;
  const char* text;
};

class KnownMuslimDates : public testing::TestWithParam<MuslimCase> {};

TEST_P(KnownMuslimDates, ConvertAndRead) {
  const MuslimCase& c = GetParam();
  const std::optional<CalendarDate> muslim = DateToMuslim(c.date);
  // ASSERT rather than EXPECT, so an empty result stops the test before the dereference below.
  ASSERT_TRUE(muslim.has_value());
  EXPECT_EQ(*muslim, c.muslim);
  EXPECT_EQ(MuslimDateStr(muslim), c.text);
}

// Dates before 15 October 1582 carry Julian-calendar numbers.
INSTANTIATE_TEST_SUITE_P(
    Dates, KnownMuslimDates,
    testing::Values(
        MuslimCase{"rajab_1433", Date(2012, 5, 30), {1433, 7, 9}, "9 Rajab 1433"},
        MuslimCase{"epoch_16_july_622", Date(622, 7, 16), {1, 1, 1}, "1 Muharram 1"},
        MuslimCase{"first_gregorian_day", Date(1582, 10, 15), {990, 9, 17}, "17 Ramadaan 990"},
        MuslimCase{"last_julian_day", Date(1582, 10, 4), {990, 9, 16}, "16 Ramadaan 990"},
        MuslimCase{"new_year_993", Date(1585, 1, 3), {993, 1, 1}, "1 Muharram 993"},
        MuslimCase{"zul_hijjah_1058", Date(1649, 1, 11), {1058, 12, 26}, "26 Zul Hijjah 1058"},
        MuslimCase{"new_year_1434", Date(2012, 11, 15), {1434, 1, 1}, "1 Muharram 1434"},
        MuslimCase{"end_of_common_1433", Date(2012, 11, 14), {1433, 12, 29}, "29 Zul Hijjah 1433"},
        MuslimCase{"last_day_9999", Date(9999, 12, 31), {9666, 4, 2}, "2 Rabi-us-Thaani 9666"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DateToMuslim, HasNoDateBeforeTheEpoch) {
  EXPECT_FALSE(DateToMuslim(Date(622, 7, 15)).has_value());
  EXPECT_FALSE(DateToMuslim(Date(1, 1, 1)).has_value());
  // An empty optional prints as an empty string rather than throwing.
  EXPECT_EQ(MuslimDateStr(DateToMuslim(Date(600, 1, 1))), "");
}

TEST(DateToMuslim, RejectsValuesOutsideTheCalendar) {
  // Two values lie one day past either end of the supported range; NaN and 1e300 cannot be day
  // numbers at all.
  for (const TDateTime bad : {double(MaxDateDay + 1), double(MinDateDay - 1),
                              std::numeric_limits<double>::quiet_NaN(), 1e300}) {
    try {
      DateToMuslim(bad);
      ADD_FAILURE() << bad;
    } catch (const EConvertError& e) {
      EXPECT_STREQ(e.what(), "Invalid Date/Time");
    }
  }
}

TEST(DateToMuslim, IgnoresTheTimeOfDay) {
  EXPECT_EQ(DateToMuslim(Date(2012, 5, 30) + 0.99), DateToMuslim(Date(2012, 5, 30)));
  const TDateTime evening = ComposeDateTime(DayNumber(Date(1649, 1, 11)), 0.9);
  EXPECT_EQ(DateToMuslim(evening), (CalendarDate{1058, 12, 26}));
}

CalendarDate NextMuslimDay(const CalendarDate& m) {
  // Leap test for year y. For 1433, 11*1433+3 = 15766, and 15766 mod 30 = 16 < 19, so the year is
  // common and Zul Hijjah has 29 days, matching the end_of_common_1433 case.
  const bool leap = (11 * m.Year + 3) % 30 >= 19;
  const int length = m.Month % 2 == 1 || (m.Month == 12 && leap) ? 30 : 29;
  if (m.Day < length)
    return {m.Year, m.Month, m.Day + 1};
  return m.Month < 12 ? CalendarDate{m.Year, m.Month + 1, 1} : CalendarDate{m.Year + 1, 1, 1};
}

// Every day from the epoch to 31 December 9999 follows the day before by the calendar's rules:
// months of 30 and 29 days alternating from Muharram, and a 30 Zul Hijjah only in the leap
// years, those with (11 y + 3) mod 30 >= 19. Before the reform the date values carry Julian
// numbers, so a Julian leap day the Gregorian year lacks is stepped over.
TEST(DateToMuslim, FollowsTheTabularRulesEveryDay) {
  const int reform = DayNumber(Date(1582, 10, 15));
  // Seeded so the first step yields 1 Muharram 1: year 0 is common, so 29 Zul Hijjah is its last
  // day.
  CalendarDate prev{0, 12, 29};
  int failures = 0;
  // The cap on failures stops one broken rule from flooding the output across millions of days.
  for (int day = DayNumber(Date(622, 7, 16)); day <= MaxDateDay && failures < 5; ++day) {
    if (day == reform - 10)
      day = reform; // 5..14 October 1582 read as Julian dates repeat the days after the reform
    int y, m, d;
    DecodeDateInt(day, y, m, d);
    // For example, 1500 is a Julian leap year but Gregorian common, so the decoded 1 March 1500
    // follows a hidden 29 February and the Muslim date must advance twice.
    const bool skipsJulianLeapDay =
        day < reform && m == 3 && d == 1 && y % 100 == 0 && y % 400 != 0;
    CalendarDate expected = NextMuslimDay(prev);
    if (skipsJulianLeapDay)
      expected = NextMuslimDay(expected);
    const CalendarDate muslim = *DateToMuslim(day);
    if (muslim != expected) {
      ++failures;
      ADD_FAILURE() << y << "-" << m << "-" << d << ": " << MuslimDateStr(muslim);
    }
    // Comparing against the actual date, not the expected one, keeps a single mismatch from
    // cascading into every later day.
    prev = muslim;
  }
}

class MuslimMonthNames : public testing::Test {
protected:
  void TearDown() override { MuslimMonthNameSet = 1; }
};

TEST_F(MuslimMonthNames, ComeFromTheSelectedSet) {
  EXPECT_EQ(MuslimMonthName(1), "Muharram");
  EXPECT_EQ(MuslimMonthName(12), "Zul Hijjah");
  MuslimMonthNameSet = 2;
  EXPECT_EQ(MuslimMonthName(9), "Ramadan");
  MuslimMonthNameSet = 3;
  // A set number with no names yields empty strings.
  EXPECT_EQ(MuslimMonthName(9), "");
}

TEST_F(MuslimMonthNames, RejectMonthsOutside1To12) {
  for (const int month : {0, 13}) {
    EXPECT_THROW(MuslimMonthName(month), EConvertError) << month;
    // The three-integer overload of MuslimDateStr checks the month the same way.
    EXPECT_THROW(MuslimDateStr(1433, month, 1), EConvertError) << month;
  }
}

} // namespace
