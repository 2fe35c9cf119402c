#include "Errors.h"
#include "QAVKITJewishDates.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct DateCase {
  const char* name;
  CalendarDate gregorian;
  CalendarDate jewish;
};

class KnownJewishDates : public testing::TestWithParam<DateCase> {};

TEST_P(KnownJewishDates, ConvertBothWays) {
  const DateCase& c = GetParam();
  const int fixed = GregorianToFixed(c.gregorian.Year, c.gregorian.Month, c.gregorian.Day);
  EXPECT_EQ(DateToJewish(c.gregorian.Year, c.gregorian.Month, c.gregorian.Day), c.jewish);
  EXPECT_EQ(FixedToJewish(fixed), c.jewish);
  EXPECT_EQ(JewishYearFromFixed(fixed), c.jewish.Year);
  EXPECT_EQ(JewishToFixed(c.jewish.Year, c.jewish.Month, c.jewish.Day), fixed);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, KnownJewishDates,
    testing::Values(DateCase{"siwan_5772", {2012, 5, 30}, {5772, 3, 9}},
                    DateCase{"adar_of_common_year", {2012, 3, 8}, {5772, 12, 14}},
                    DateCase{"adar_ii_of_leap_year", {2011, 3, 8}, {5771, 13, 2}},
                    DateCase{"last_day_of_5772", {2012, 9, 16}, {5772, 6, 29}},
                    DateCase{"rosh_hashanah_5773", {2012, 9, 17}, {5773, 7, 1}},
                    DateCase{"nisan_after_adar_ii", {2011, 4, 5}, {5771, 1, 1}},
                    // ICU 72 starts this year a day late, on 2 October 2046.
                    DateCase{"rosh_hashanah_5807", {2046, 10, 1}, {5807, 7, 1}},
                    DateCase{"epoch_1_tishri_1", {-3760, 9, 7}, {1, 7, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

struct YearCase {
  const char* name;
  int year;
  int days;
  bool leap;
  int marcheshvan;
  int kislev;
};

class JewishYearLengths : public testing::TestWithParam<YearCase> {};

TEST_P(JewishYearLengths, SetTheVariableMonths) {
  const YearCase& c = GetParam();
  EXPECT_EQ(DaysInJewishYear(c.year), c.days);
  EXPECT_EQ(IsJewishLeapYear(c.year), c.leap);
  EXPECT_EQ(DaysInJewishMonth(c.year, 8), c.marcheshvan);
  EXPECT_EQ(DaysInJewishMonth(c.year, 9), c.kislev);
  EXPECT_EQ(DaysInJewishMonth(c.year, 12), c.leap ? 30 : 29);
  if (c.leap)
    EXPECT_EQ(DaysInJewishMonth(c.year, 13), 29);
  else
    EXPECT_THROW(DaysInJewishMonth(c.year, 13), EConvertError);
}

INSTANTIATE_TEST_SUITE_P(Years, JewishYearLengths,
                         testing::Values(YearCase{"regular_5772", 5772, 354, false, 29, 30},
                                         YearCase{"deficient_5773", 5773, 353, false, 29, 29},
                                         YearCase{"complete_leap_5774", 5774, 385, true, 30, 30},
                                         YearCase{"regular_5775", 5775, 354, false, 29, 30},
                                         YearCase{"complete_5780", 5780, 355, false, 30, 30},
                                         YearCase{"deficient_leap_5784", 5784, 383, true, 29, 29}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JewishNewYear, StepsBackOneDayForSunset) {
  const int tishri1 = GregorianToFixed(2012, 9, 17);
  EXPECT_EQ(JewishNewYear(5773), tishri1);
  EXPECT_EQ(JewishNewYear(5773, true), tishri1 - 1);
  EXPECT_EQ(JewishNewYear(5773),
            -1373427 + JewishElapsedDays(5773) + JewishYearLengthCorrection(5773));
}

// The new year by the molad of Tishri and the four postponements, counted the traditional way:
// parts from 6 pm on the Sunday evening that starts the week of the first molad (BaHaRaD:
// Monday, 5 hours, 204 parts), months of 29 days 12 hours 793 parts.
int NewYearByPostponements(int year) {
  constexpr long long PartsPerDay = 25920;
  constexpr long long PartsPerHour = 1080;
  const long long months = (235LL * year - 234) / 19;
  const long long molad = PartsPerDay + 5 * PartsPerHour + 204 + months * 765433;
  long long day = molad / PartsPerDay; // 0 = the Sunday of the first week
  const long long time = molad % PartsPerDay;
  const int dow = static_cast<int>(day % 7); // 0 = Sunday
  if (time >= 18 * PartsPerHour)
    day += 1; // molad zaken: a molad at noon or later
  else if (!IsJewishLeapYear(year) && dow == 2 && time >= 9 * PartsPerHour + 204)
    day += 2; // GaTaRaD: a common year's Tuesday molad from 9 h 204 p waits for Thursday
  else if (IsJewishLeapYear(year - 1) && dow == 1 && time >= 15 * PartsPerHour + 589)
    day += 1; // BeTUTaKPaT: after a leap year, a Monday molad from 15 h 589 p moves to Tuesday
  if (day % 7 == 0 || day % 7 == 3 || day % 7 == 5)
    day += 1; // lo ADU: never Sunday, Wednesday or Friday
  return static_cast<int>(-1373428 + day);
}

TEST(JewishNewYear, AgreesWithTheMoladAndTheFourPostponementsInEveryYear) {
  for (int year = 1; year <= 10100; ++year)
    ASSERT_EQ(JewishNewYear(year), NewYearByPostponements(year)) << year;
}

struct FestivalCase {
  const char* name;
  int (*festival)(int, bool);
  int gregorianYear;
  CalendarDate day;
};

class Festivals : public testing::TestWithParam<FestivalCase> {};

TEST_P(Festivals, FallOnTheirDayAndTheEveningBefore) {
  const FestivalCase& c = GetParam();
  const int fixed = GregorianToFixed(c.day.Year, c.day.Month, c.day.Day);
  EXPECT_EQ(c.festival(c.gregorianYear, false), fixed);
  EXPECT_EQ(c.festival(c.gregorianYear, true), fixed - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Days, Festivals,
    testing::Values(FestivalCase{"passover_2012", PassoverFixed, 2012, {2012, 4, 7}},
                    FestivalCase{"rosh_hashanah_2012", RoshHashanahFixed, 2012, {2012, 9, 17}},
                    FestivalCase{"yom_kippur_2012", YomKippurFixed, 2012, {2012, 9, 26}},
                    FestivalCase{"hanukkah_2012", HanukkahFixed, 2012, {2012, 12, 9}},
                    FestivalCase{"hanukkah_2013_in_november", HanukkahFixed, 2013, {2013, 11, 28}},
                    FestivalCase{
                        "hanukkah_3031_on_next_new_years_day", HanukkahFixed, 3031, {3032, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

class JewishMonthNames : public testing::Test {
protected:
  void TearDown() override { JewishMonthNameSet = 1; }
};

TEST_F(JewishMonthNames, ComeFromTheSelectedSet) {
  EXPECT_EQ(JewishMonthName(1), "Nisan");
  EXPECT_EQ(JewishMonthName(12), "Adar");
  EXPECT_EQ(JewishMonthName(13), "Adar II");
  JewishMonthNameSet = 2;
  EXPECT_EQ(JewishMonthName(3), "Sivan");
  JewishMonthNameSet = 0;
  EXPECT_EQ(JewishMonthName(3), "");
  EXPECT_EQ(JewishMonthName(13), "");
}

TEST_F(JewishMonthNames, RejectMonthsOutside1To13) {
  EXPECT_THROW(JewishMonthName(0), EConvertError);
  EXPECT_THROW(JewishMonthName(14), EConvertError);
}

TEST(JewishDateStr, WritesDayMonthYear) {
  EXPECT_EQ(JewishDateStr(5772, 3, 9), "9 Siwan 5772");
  EXPECT_EQ(JewishDateStr(5771, 13, 2), "2 Adar II 5771");
  try {
    JewishDateStr(5772, 13, 1);
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "Invalid Month");
  }
}

// Month numbers outside the year are not rejected by the conversion: past Adar II each counts
// 30 days, before Nisan the count starts at Nisan.
TEST(JewishToFixed, CountsMonthsOutsideTheYearWithoutLooping) {
  const int nisan1 = JewishToFixed(5774, 1, 1);
  EXPECT_EQ(JewishToFixed(5774, 0, 1), nisan1);
  EXPECT_EQ(JewishToFixed(5774, 15, 1), JewishToFixed(5774, 13, 1) + 29 + 30);
  EXPECT_EQ(JewishToFixed(5774, 1000, 1) - JewishToFixed(5774, 14, 1), 30 * 986);
  EXPECT_THROW(JewishToFixed(5772, 14, 1), EConvertError);
}

// Every day from 1 January 1 to 31 December 9999 converts and converts back, each the day after
// the one before, and the calendar's own rules hold: 1 Tishri never falls on Sunday, Wednesday
// or Friday, and every year has one of the six lengths.
TEST(JewishCalendar, RoundTripsEveryDayByItsOwnRules) {
  const int first = GregorianToFixed(1, 1, 1);
  const int last = GregorianToFixed(9999, 12, 31);
  CalendarDate prev = FixedToJewish(first - 1);
  int failures = 0;
  for (int f = first; f <= last && failures < 5; ++f) {
    const CalendarDate j = FixedToJewish(f);
    bool ok = JewishToFixed(j.Year, j.Month, j.Day) == f;
    if (j.Day != 1) {
      ok = ok && j.Year == prev.Year && j.Month == prev.Month && j.Day == prev.Day + 1;
    } else if (j.Month == 7) {
      const int dow = DayOfWeekFromFixed(f);
      const int length = DaysInJewishYear(j.Year);
      ok = ok && j.Year == prev.Year + 1 && prev.Month == 6 && dow != 1 && dow != 4 && dow != 6 &&
           (length % 10 >= 3 && length % 10 <= 5) && (length / 10 == 35 || length / 10 == 38);
    } else {
      const int last = IsJewishLeapYear(j.Year) ? 13 : 12;
      const int expectedPrev = j.Month == 1 ? last : (j.Month == 8 ? 7 : j.Month - 1);
      ok = ok && j.Year == prev.Year && prev.Month == expectedPrev &&
           prev.Day == DaysInJewishMonth(prev.Year, prev.Month);
    }
    if (!ok) {
      ++failures;
      ADD_FAILURE() << "fixed day " << f << ": " << j.Day << "/" << j.Month << "/" << j.Year;
    }
    prev = j;
  }
}

} // namespace
