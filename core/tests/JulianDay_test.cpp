#include "Errors.h"
#include "JulianCalendar.h"
#include "JulianDay.h"
#include "QAVKITDateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

TDateTime Date(int y, int m, int d) { return EncodeDateChecked(y, m, d); }

struct YMDCase {
  const char* name;
  int year;
  int month;
  double day;
  bool gregorian;
  double jd;
};

class YMDToJulianDays : public testing::TestWithParam<YMDCase> {};

TEST_P(YMDToJulianDays, GiveTheAstronomicalCount) {
  const YMDCase& c = GetParam();
  EXPECT_DOUBLE_EQ(YMDToJulianDay(c.year, c.month, c.day, c.gregorian), c.jd);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, YMDToJulianDays,
    testing::Values(YMDCase{"noon_1_jan_2000", 2000, 1, 1.5, true, 2451545.0},
                    YMDCase{"mjd_epoch_1858", 1858, 11, 17.0, true, 2400000.5},
                    YMDCase{"jd_epoch_4713BC_julian", -4712, 1, 1.5, false, 0.0},
                    YMDCase{"julian_reading_of_17_may_2012", 2012, 5, 17.0, false, 2456077.5},
                    YMDCase{"negative_year_julian", -100, 3, 1.0, false, 1684592.5}),
    [](const auto& info) { return std::string(info.param.name); });

struct FieldCase {
  const char* name;
  TDateTime date;
  double julianDayField;
  double modifiedField;
  int ansi;
};

class DateScreenFields : public testing::TestWithParam<FieldCase> {};

// The date screen shows Int(JD of noon), Int(MJD) and the ANSI day of the selected date. Noon
// is composed by the sign rule: before 1900, date + 0.5 would be noon of the next day.
TEST_P(DateScreenFields, ShowTheDayNumbers) {
  const FieldCase& c = GetParam();
  const TDateTime noon = ComposeDateTime(DayNumber(c.date), 0.5);
  EXPECT_EQ(std::trunc(DateToJulianDay(true, noon)), c.julianDayField);
  EXPECT_EQ(std::trunc(DateToModifiedJulian(c.date)), c.modifiedField);
  EXPECT_EQ(DateToANSIDate(c.date), c.ansi);
  EXPECT_EQ(ANSIDateToDate(c.ansi), c.date);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, DateScreenFields,
    testing::Values(FieldCase{"y2012_05_30", Date(2012, 5, 30), 2456078, 56077, 150265},
                    FieldCase{"y2000_01_01", Date(2000, 1, 1), 2451545, 51544, 145732},
                    FieldCase{"mjd_epoch", Date(1858, 11, 17), 2400001, 0, 94188},
                    FieldCase{"ansi_day_1", Date(1601, 1, 1), 2305814, -94187, 1},
                    FieldCase{"ansi_day_0", Date(1600, 12, 31), 2305813, -94188, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct ReformCase {
  const char* name;
  TDateTime date;
  double jd;
  int year;
  int month;
  double day;
};

class ReformDays : public testing::TestWithParam<ReformCase> {};

// The ten days dropped by the reform are absorbed: the day before 15 October 1582 is read as
// Julian 4 October, one JD earlier.
TEST_P(ReformDays, SwitchCalendarsOnFifteenOctober1582) {
  const ReformCase& c = GetParam();
  EXPECT_DOUBLE_EQ(DateToJulianDayAuto(c.date), c.jd);
  const JulianDayYMD ymd = JulianDayToYMD(c.jd);
  EXPECT_EQ(ymd.Year, c.year);
  EXPECT_EQ(ymd.Month, c.month);
  EXPECT_DOUBLE_EQ(ymd.Day, c.day);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, ReformDays,
    testing::Values(ReformCase{"last_julian_day", Date(1582, 10, 4), 2299159.5, 1582, 10, 4},
                    ReformCase{"first_gregorian_day", Date(1582, 10, 15), 2299160.5, 1582, 10, 15},
                    ReformCase{"julian_leap_year_1500", Date(1500, 3, 1), 2268992.5, 1500, 3, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JulianDayTimeOfDay, IsAddedOnBothSidesOfDayZero) {
  EXPECT_DOUBLE_EQ(DateToJulianDay(true, Date(2000, 1, 1) + 0.5), 2451545.0);
  const TDateTime morning1858 = ComposeDateTime(DayNumber(Date(1858, 11, 17)), 0.25);
  EXPECT_DOUBLE_EQ(DateToJulianDayAuto(morning1858), 2400000.75);
  EXPECT_DOUBLE_EQ(DateToModifiedJulian(morning1858), 0.25);
  EXPECT_DOUBLE_EQ(JulianDayToModified(2451545.0), 51544.5);
}

// A JD with a time of day before 30 December 1899 keeps its calendar day (the date value
// subtracts the time there).
TEST(JulianDayToDate, KeepsTheDayOfATimeBefore1900) {
  const TDateTime morning1858 = JulianDayToDate(2400000.75);
  EXPECT_EQ(DayNumber(morning1858), DayNumber(Date(1858, 11, 17)));
  EXPECT_NEAR(TimeOfDay(morning1858), 0.25, 1e-9);
  EXPECT_NEAR(JulianDayToDate(2451545.25), Date(2000, 1, 1) + 0.75, 1e-9);
}

struct BadJDCase {
  const char* name;
  double jd;
  ResText error;
};

class JulianDayToDateErrors : public testing::TestWithParam<BadJDCase> {};

TEST_P(JulianDayToDateErrors, RaiseConvertErrors) {
  const BadJDCase& c = GetParam();
  try {
    JulianDayToDate(c.jd);
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.what(), ResourceText(c.error));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Values, JulianDayToDateErrors,
    testing::Values(
        BadJDCase{"last_day_of_1BC", 1721423.4, ResText::InvalidDate},
        BadJDCase{"jd_0", 0.0, ResText::InvalidDate},
        BadJDCase{"negative", -1e6, ResText::InvalidDate},
        BadJDCase{"huge_negative", -1e300, ResText::InvalidDate},
        BadJDCase{"not_a_number", std::numeric_limits<double>::quiet_NaN(), ResText::InvalidDate},
        BadJDCase{"year_10000", 5373484.5, ResText::InvalidDateEncode},
        BadJDCase{"huge", 1e300, ResText::InvalidDateEncode},
        BadJDCase{"infinity", std::numeric_limits<double>::infinity(), ResText::InvalidDate}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JulianDayToDate, AcceptsTheFirstDayOfYear1) {
  EXPECT_EQ(JulianDayToDate(1721423.5), Date(1, 1, 1));
}

// Julian 29 February 1500 has no Gregorian date value to carry its numbers.
TEST(JulianDayToDate, RejectsAJulianLeapDayTheGregorianYearLacks) {
  const JulianDayYMD ymd = JulianDayToYMD(2268991.5);
  EXPECT_EQ(ymd.Year, 1500);
  EXPECT_EQ(ymd.Month, 2);
  EXPECT_DOUBLE_EQ(ymd.Day, 29.0);
  EXPECT_THROW(JulianDayToDate(2268991.5), EConvertError);
}

// Every day from 1 January 1 to 31 December 9999: the JD goes back to the same date value
// (the dates 5..14 October 1582, read as Julian days, land ten days later), and the Gregorian
// and Julian readings of the pocket-calculator formula agree with the fixed-day calendars.
TEST(JulianDay, RoundTripsEveryDay) {
  int failures = 0;
  const int reformGap0 = DayNumber(Date(1582, 10, 5));
  const int reformGap9 = DayNumber(Date(1582, 10, 14));
  for (int day = MinDateDay; day <= MaxDateDay && failures < 5; ++day) {
    const double jd = DateToJulianDayAuto(day);
    const int expected = day >= reformGap0 && day <= reformGap9 ? day + 10 : day;
    int y, m, d;
    DecodeDateInt(day, y, m, d);
    const CalendarDate j = GregorianToJulianCal(y, m, d);
    const bool ok =
        JulianDayToDate(jd) == expected &&
        YMDToJulianDay(j.Year, j.Month, j.Day, false) == YMDToJulianDay(y, m, d, true) &&
        DateToJulianDay(true, day) == day + 2415018.5;
    if (!ok) {
      ++failures;
      ADD_FAILURE() << y << "-" << m << "-" << d << " jd " << jd;
    }
  }
}

} // namespace
