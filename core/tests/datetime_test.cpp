/*
 * Tests the calendar core, which counts days from 30 December 1899 as day 0 with the time of day
 * held as the fraction. Every day in the calendar is decoded by two fast decoders, and each result
 * is checked against an independent civil-date formula and a re-encode. The remaining tests cover
 * encode and decode errors, month and year lengths, period starts and ends, month and year
 * arithmetic, ISO and Sunday-based weeks, weekday numbering, millisecond comparison, file time and
 * working days. Errors are compared by their EConvertError message text.
 */
#include "Errors.h"
#include "QAVKITDateTime.h"
#include "QAVKITGlobals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct Ymd {
  int year, month, day;
};

TDateTime D(int y, int m, int d) { return EncodeDateChecked(y, m, d); }

// Decodes through the range-checked path, so values outside the calendar raise; the Word fields
// widen into int for comparison.
Ymd Decoded(TDateTime date) {
  Word y, m, d;
  SafeDecodeDate(date, y, m, d);
  return {y, m, d};
}

bool operator==(const Ymd& a, const Ymd& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day;
}

void PrintTo(const Ymd& v, std::ostream* os) { *os << v.year << '-' << v.month << '-' << v.day; }

// Howard Hinnant's civil-from-days, an independent check of the fast decoders.
Ymd CivilFromDays(long long z) {
  z += 719468;
  // The division truncates toward zero, so subtracting 146096 first turns it into a floor for
  // negative z. Since era*400 is added to the year at the end, each era is a 400-year block of
  // 146097 days, and doe is the day within it.
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Months are counted from March as 0, so mp below 10 is March to December and 10 and 11 are
  // January and February. The (m <= 2) term then moves those two months into the following
  // calendar year.
  const long long mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {static_cast<int>(yoe + era * 400 + (m <= 2)), m, d};
}

// Days from 1 January 1970 to 30 December 1899.
constexpr long long UnixToDelphi = -25569;

// Runs the call and returns the EConvertError message, or "no error" when nothing is raised;
// exceptions of other types pass through.
std::string ConvertMessage(auto&& call) {
  try {
    call();
  } catch (const EConvertError& e) {
    return e.what();
  }
  return "no error";
}

// Walks every day number in the calendar. FAIL reports the first day that disagrees and ends the
// test, so one fault does not produce millions of messages.
TEST(FastDecode, AgreesWithIndependentCivilDateForEveryDay) {
  for (int day = MinDateDay; day <= MaxDateDay; ++day) {
    const Ymd expected = CivilFromDays(day + UnixToDelphi);
    Word y, m, d;
    DecodeDateFast(day, y, m, d);
    std::int32_t yi, mi, di;
    DecodeDateInt(day, yi, mi, di);
    if (!(Ymd{y, m, d} == expected) || !(Ymd{yi, mi, di} == expected) ||
        EncodeDateChecked(expected.year, expected.month, expected.day) != day) {
      FAIL() << "day " << day;
    }
  }
}

struct DecodeCase {
  const char* name;
  TDateTime value;
  Ymd date;
};

class Decode : public testing::TestWithParam<DecodeCase> {};

TEST_P(Decode, GivesCivilDate) { EXPECT_EQ(Decoded(GetParam().value), GetParam().date); }

// Day 60 is 28 February 1900, as 1900 has no 29 February. The value -1.25 decodes as day -1, 29
// December 1899, because the integer part is truncated toward zero rather than floored.
INSTANTIATE_TEST_SUITE_P(
    Days, Decode,
    testing::Values(DecodeCase{"day0", 0, {1899, 12, 30}}, DecodeCase{"day2", 2, {1900, 1, 1}},
                    DecodeCase{"day60_1900_not_leap", 60, {1900, 2, 28}},
                    DecodeCase{"day61", 61, {1900, 3, 1}},
                    DecodeCase{"new_year_2012", 40909, {2012, 1, 1}},
                    DecodeCase{"negative_with_time", -1.25, {1899, 12, 29}},
                    DecodeCase{"first_day", MinDateDay, {1, 1, 1}},
                    DecodeCase{"last_day_with_time", MaxDateDay + 0.99, {9999, 12, 31}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SafeDecode, RejectsValuesOutsideTheCalendar) {
  for (double bad : {MinDateDay - 1.0, MaxDateDay + 1.0, std::nan(""), HUGE_VAL, 1e300})
    EXPECT_EQ(ConvertMessage([&] { Decoded(bad); }), "Invalid Date/Time") << bad;
}

TEST(Encode, RejectsInvalidFields) {
  const Ymd bad[] = {{0, 1, 1},     {10000, 1, 1}, {2011, 0, 1},  {2011, 13, 1},
                     {2011, 2, 29}, {2012, 2, 30}, {2012, 4, 31}, {2012, 1, 0}};
  for (const Ymd& b : bad)
    EXPECT_EQ(ConvertMessage([&] { EncodeDateChecked(b.year, b.month, b.day); }),
              "Invalid argument to date encode");
  // 40968 is 1 January 2012, day 40909, plus 59 days: 29 February, rejected above for 2011, is
  // accepted in a leap year.
  EXPECT_EQ(D(2012, 2, 29), 40968);
}

TEST(Time, EncodeDecodeAndErrors) {
  // t is 13:45:30.250 as a day fraction of about 0.573, so -2 - t is about -2.573, and its
  // absolute fraction decodes back to the same time.
  const TDateTime t = SafeEncodeTime(13, 45, 30, 250);
  Word h, n, s, ms;
  SafeDecodeTime(-2 - t, h, n, s, ms); // before day 0 the time of day is the absolute fraction
  EXPECT_EQ(h, 13);
  EXPECT_EQ(n, 45);
  EXPECT_EQ(s, 30);
  EXPECT_EQ(ms, 250);
  SafeDecodeTime(1 - 1e-12, h, n, s, ms); // never rounds up into hour 24
  EXPECT_EQ(h, 23);
  EXPECT_EQ(ConvertMessage([] { SafeEncodeTime(24, 0, 0, 0); }), "Invalid Time");
  EXPECT_EQ(ConvertMessage([] { SafeEncodeTime(0, 0, 60, 0); }), "Invalid Time");
  // The two time encoders raise different messages for out-of-range fields.
  EXPECT_EQ(ConvertMessage([] { EncodeTimeChecked(0, 0, 0, 1000); }),
            "Invalid argument to time encode");
  EXPECT_EQ(ConvertMessage([&] { SafeDecodeTime(std::nan(""), h, n, s, ms); }),
            "Invalid Date/Time");
}

TEST(LeapYears, CenturyRules) {
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_TRUE(IsLeapYear(2012));
  EXPECT_FALSE(IsLeapYear(2100));
  EXPECT_TRUE(IsLeapYear(Word{2400}));
}

TEST(Lengths, DaysLeftAndDayOfYear) {
  EXPECT_EQ(DayOfYear(D(2012, 12, 31)), 366);
  EXPECT_EQ(DaysLeftInYear(D(2011, 12, 31)), 0);
  EXPECT_EQ(DaysLeftInYear(D(2012, 1, 1)), 365);
  EXPECT_EQ(DaysLeftInMonth(D(2012, 2, 29)), 0);
  EXPECT_EQ(DaysLeftInMonth(D(2011, 2, 1)), 27);
  EXPECT_EQ(DaysInMonthOf(2, 1900), 28);
  EXPECT_EQ(DaysInYear(D(1900, 6, 1)), 365);
  EXPECT_EQ(ConvertMessage([] { DaysInMonthOf(13, 2012); }), "Invalid Month");
  // For month 0, EndOfMonthOf reports an invalid month, while StartOfMonthOf reaches the encoder
  // first and reports the encoder's error.
  EXPECT_EQ(ConvertMessage([] { EndOfMonthOf(0, 2012); }), "Invalid Month");
  EXPECT_EQ(ConvertMessage([] { StartOfMonthOf(0, 2012); }), "Invalid argument to date encode");
}

TEST(StartsAndEnds, KeepTimeOnBothSidesOfDayZero) {
  const double sixAm = 0.25;
  EXPECT_EQ(StartOfMonth(D(2012, 5, 30) + sixAm), D(2012, 5, 1) + sixAm);
  EXPECT_EQ(EndOfMonth(D(2012, 2, 10) + sixAm), D(2012, 2, 29) + sixAm);
  // 15 June 1850 06:00 lies before day 0: the time is subtracted from the day number.
  EXPECT_EQ(StartOfMonth(D(1850, 6, 15) - sixAm), D(1850, 6, 1) - sixAm);
  EXPECT_EQ(StartOfWeek(D(2012, 5, 30)), D(2012, 5, 27));    // Wednesday -> Sunday
  EXPECT_EQ(StartOfISOWeek(D(2012, 5, 27)), D(2012, 5, 21)); // Sunday -> Monday before
  // StartOfYear drops the time of day, unlike StartOfMonth and EndOfMonth, which keep 06:00.
  EXPECT_EQ(StartOfYear(D(2012, 5, 30) + sixAm), D(2012, 1, 1));
  EXPECT_EQ(FirstSundayOfYear(2012), D(2012, 1, 1));
  EXPECT_EQ(FirstSundayOfYear(2011), D(2011, 1, 2));
  EXPECT_EQ(FirstMondayOfYear(2012), D(2012, 1, 2));
  EXPECT_EQ(FirstMondayOfYear(2007), D(2007, 1, 1));
}

struct AddCase {
  const char* name;
  double amount;
  TDateTime from;
  TDateTime expected;
};

class AddMonthsCases : public testing::TestWithParam<AddCase> {};

TEST_P(AddMonthsCases, ClipsEndOfMonth) {
  EXPECT_DOUBLE_EQ(AddMonths(GetParam().amount, GetParam().from), GetParam().expected);
}

// AddMonths clips the day to the target month's length, so 31 January goes to 28 or 29 February. A
// fraction of a month adds that fraction of 30 days: 1.5 months from 1 January 2011 is 1 February
// plus 15 days. Before day 0 the time is a subtracted fraction, yet a positive amount still moves
// later: 0.5 from 1 January 1850 gives 16 January.
INSTANTIATE_TEST_SUITE_P(
    Table, AddMonthsCases,
    testing::Values(
        AddCase{"jan31_to_feb_common", 1, D(2011, 1, 31), D(2011, 2, 28)},
        AddCase{"jan31_to_feb_leap", 1, D(2012, 1, 31), D(2012, 2, 29)},
        AddCase{"jan30_to_feb_common", 1, D(2011, 1, 30), D(2011, 2, 28)},
        AddCase{"jan29_leap_kept", 1, D(2012, 1, 29), D(2012, 2, 29)},
        AddCase{"mar31_back_to_feb", -1, D(2011, 3, 31), D(2011, 2, 28)},
        AddCase{"may31_to_june30", 1, D(2011, 5, 31), D(2011, 6, 30)},
        AddCase{"back_13_months", -13, D(2012, 1, 15), D(2010, 12, 15)},
        AddCase{"to_month_zero", -1, D(2012, 1, 15), D(2011, 12, 15)},
        AddCase{"back_12_from_december", -12, D(2012, 12, 15), D(2011, 12, 15)},
        AddCase{"forward_24", 24, D(2012, 12, 15), D(2014, 12, 15)},
        AddCase{"fraction_adds_30_days", 1.5, D(2011, 1, 1), D(2011, 2, 16)},
        AddCase{"keeps_time", 1, D(2012, 1, 15) + 0.75, D(2012, 2, 15) + 0.75},
        AddCase{"keeps_time_before_1900", 1, D(1850, 1, 15) - 0.75, D(1850, 2, 15) - 0.75},
        AddCase{"fraction_before_1900_moves_forward", 0.5, D(1850, 1, 1), D(1850, 1, 16)}),
    [](const auto& info) { return std::string(info.param.name); });

class AddYearsCases : public testing::TestWithParam<AddCase> {};

TEST_P(AddYearsCases, KeepsLeapDayRule) {
  EXPECT_NEAR(AddYears(GetParam().amount, GetParam().from), GetParam().expected, 1e-9);
}

// A fractional year counts 365.25 days per year, so half a year from 1 January 2011 is 182 whole
// days to 2 July plus 0.625 day. Going 200 years back from 06:00 lands before day 0, where the
// same 06:00 is written as minus 0.25.
INSTANTIATE_TEST_SUITE_P(
    Table, AddYearsCases,
    testing::Values(AddCase{"leap_day_plus_1y", 1, D(2012, 2, 29), D(2013, 2, 28)},
                    AddCase{"leap_day_plus_4y", 4, D(2012, 2, 29), D(2016, 2, 29)},
                    AddCase{"half_year_is_182_625_days", 0.5, D(2011, 1, 1), D(2011, 7, 2) + 0.625},
                    AddCase{"back_across_day_zero", -200, D(2012, 5, 30) + 0.25,
                            D(1812, 5, 30) - 0.25}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Adding, SpansCrossDayZeroOnTheTimeLine) {
  // 29 December 1899 06:00 plus two days is 31 December 1899 06:00.
  EXPECT_DOUBLE_EQ(AddDays(2, -1.25), 1.25);
  // 0.25 is 30 December 06:00, and 12 hours earlier is 29 December 18:00, which is day -1 with
  // 0.75 subtracted.
  EXPECT_DOUBLE_EQ(AddHrs(-12, 0.25), -1.75);
  EXPECT_DOUBLE_EQ(SubtractDays(1, D(2012, 3, 1)), D(2012, 2, 29));
  EXPECT_DOUBLE_EQ(AddWeeks(1, D(2012, 12, 28)), D(2013, 1, 4));
  // Quarters and semesters clip like months: 30 November plus three months is 28 February 2013,
  // and 31 August minus six months is 29 February 2012.
  EXPECT_DOUBLE_EQ(AddQuarters(1, D(2012, 11, 30)), D(2013, 2, 28));
  EXPECT_DOUBLE_EQ(SubtractSemesters(1, D(2012, 8, 31)), D(2012, 2, 29));
  EXPECT_NEAR(AddMins(90, D(2012, 1, 1)), D(2012, 1, 1) + 1.5 / 24, 1e-12);
  EXPECT_NEAR(AddSecs(86400, D(2012, 1, 1)), D(2012, 1, 2), 1e-12);
}

TEST(Adding, PastTheCalendarRaisesTheEncodeError) {
  // The unary + turns each capture-less lambda into a plain function pointer so the braced list
  // has a single element type. Each call pushes the date past year 9999 or before year 1, or
  // passes an amount of 1e300 or NaN, and must fail in the encoder.
  for (auto call :
       {+[] { AddMonths(1, D(9999, 12, 1)); }, +[] { AddYears(-1, D(1, 6, 1)); },
        +[] { AddMonths(1e300, D(2012, 1, 1)); }, +[] { AddYears(std::nan(""), D(2012, 1, 1)); }})
    EXPECT_EQ(ConvertMessage(call), "Invalid argument to date encode");
}

struct IsoCase {
  const char* name;
  TDateTime date;
  int week, year;
};

class IsoWeek : public testing::TestWithParam<IsoCase> {};

TEST_P(IsoWeek, NumberAndYear) {
  int week, year;
  DateToISOWeek(GetParam().date, week, year);
  EXPECT_EQ(week, GetParam().week);
  EXPECT_EQ(year, GetParam().year);
  // The week start found from the number must equal the start of the date's own ISO week, which
  // checks the two functions as inverses.
  EXPECT_EQ(StartOfISOWeekNo(week, year), StartOfISOWeek(GetParam().date));
}

// Rows cross year boundaries: Friday 1 January 2010 belongs to week 53 of 2009, while Monday 31
// December 2012 is week 1 of 2013. The calendar's last day is in week 52 of 9999.
INSTANTIATE_TEST_SUITE_P(Table, IsoWeek,
                         testing::Values(IsoCase{"friday_jan1_2010", D(2010, 1, 1), 53, 2009},
                                         IsoCase{"monday_dec31_2012", D(2012, 12, 31), 1, 2013},
                                         IsoCase{"sunday_jan3_2010", D(2010, 1, 3), 53, 2009},
                                         IsoCase{"monday_jan4_2010", D(2010, 1, 4), 1, 2010},
                                         IsoCase{"dec29_2008", D(2008, 12, 29), 1, 2009},
                                         IsoCase{"thursday_jan1_2015", D(2015, 1, 1), 1, 2015},
                                         IsoCase{"dec31_2015_week53", D(2015, 12, 31), 53, 2015},
                                         IsoCase{"mid_year", D(2012, 5, 30), 22, 2012},
                                         IsoCase{"last_day", D(9999, 12, 31), 52, 9999}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IsoWeek, WeeksInYear) {
  EXPECT_EQ(ISOWeeksInYear(2004), 53);
  EXPECT_EQ(ISOWeeksInYear(2020), 53);
  EXPECT_EQ(ISOWeeksInYear(2015), 53);
  EXPECT_EQ(ISOWeeksInYear(2012), 52);
  EXPECT_EQ(ISOWeeksInYear(2009), 53);
}

TEST(IsoWeek, AdjacentDaysNeverSkipOrRepeatAWeek) {
  int prevWeek, prevYear;
  DateToISOWeek(D(1600, 1, 1), prevWeek, prevYear);
  // From 1600 to the last day, each Monday, ISO day 1, must start the next week. It may start week
  // 1 of the next year only when the previous year's final week, ISOWeeksInYear, has just ended.
  // Every other day keeps the previous week and year, and ASSERT stops at the first break.
  for (int day = DayNumber(D(1600, 1, 2)); day <= MaxDateDay; ++day) {
    int week, year;
    DateToISOWeek(day, week, year);
    if (ISODayOfWeek(day) == 1) {
      const bool next = (week == prevWeek + 1 && year == prevYear) ||
                        (week == 1 && year == prevYear + 1 && prevWeek == ISOWeeksInYear(prevYear));
      ASSERT_TRUE(next) << day;
    } else {
      ASSERT_TRUE(week == prevWeek && year == prevYear) << day;
    }
    prevWeek = week;
    prevYear = year;
  }
}

// WeekNo counts Sunday-started weeks, with week 1 being the week that holds 1 January, so its
// first days may lie in the previous year. The loop checks StartOfWeekNo as the inverse of WeekNo
// for every day from 2010 to 2013.
TEST(SundayWeeks, WeekNoAndItsInverse) {
  EXPECT_EQ(WeekNo(D(2012, 1, 1)), 1); // 1 January 2012 was a Sunday
  EXPECT_EQ(WeekNo(D(2012, 1, 7)), 1);
  EXPECT_EQ(WeekNo(D(2012, 1, 8)), 2);
  EXPECT_EQ(WeekNo(D(2011, 1, 1)), 1); // a Saturday: week 1 is one day long
  EXPECT_EQ(WeekNo(D(2011, 1, 2)), 2);
  EXPECT_EQ(StartOfWeekNo(2, 2011), D(2011, 1, 2));
  EXPECT_EQ(StartOfWeekNo(1, 2011), D(2010, 12, 26));
  EXPECT_EQ(StartOfWeekNo(1, 2012), D(2012, 1, 1));
  for (int day = DayNumber(D(2010, 1, 1)); day <= DayNumber(D(2013, 12, 31)); ++day)
    ASSERT_EQ(StartOfWeekNo(WeekNo(day), YearOf(day)), StartOfWeek(day)) << day;
}

TEST(Weekdays, DowConversions) {
  EXPECT_EQ(DayOfWeek(D(1, 1, 1)), 2); // 1 January 0001 was a Monday
  EXPECT_EQ(ISODayOfWeek(D(2012, 5, 27)), 7);
  // DayOfWeek counts Sunday as 1, so DOWToISODOW moves Sunday to 7 and Monday from 2 to 1; values
  // outside 1 to 7 raise.
  EXPECT_EQ(DOWToISODOW(1), 7);
  EXPECT_EQ(DOWToISODOW(2), 1);
  for (int bad : {0, 8, -1})
    EXPECT_EQ(ConvertMessage([&] { DOWToISODOW(bad); }), "Invalid Day of the Week");
}

struct NthCase {
  const char* name;
  // Zero-based occurrence: 0 is the first such weekday and 3 the fourth. dow uses DayOfWeek
  // numbering, so 2 is Monday and 5 Thursday.
  unsigned n;
  int dow, month, year;
  TDateTime expected;
};

class NthDow : public testing::TestWithParam<NthCase> {};

TEST_P(NthDow, FindsTheDay) {
  const auto& c = GetParam();
  EXPECT_EQ(NthDOWOfMonth(c.n, c.dow, c.month, c.year), c.expected);
}

// May 2012 has four Mondays, so n = 4 gives the last, 28 May. n = 9 in February 2012 gives 29
// February, the fifth Wednesday, so a count past the end gives the last occurrence.
INSTANTIATE_TEST_SUITE_P(
    Table, NthDow,
    testing::Values(NthCase{"thanksgiving_2012", 3, 5, 11, 2012, D(2012, 11, 22)},
                    NthCase{"memorial_day_2012", 4, 2, 5, 2012, D(2012, 5, 28)},
                    NthCase{"labor_day_2012", 0, 2, 9, 2012, D(2012, 9, 3)},
                    NthCase{"columbus_day_2012", 1, 2, 10, 2012, D(2012, 10, 8)},
                    NthCase{"first_is_day_one", 0, 4, 2, 2012, D(2012, 2, 1)},
                    NthCase{"last_is_month_end", 9, 4, 2, 2012, D(2012, 2, 29)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NthDow, DayOfWeekIsCheckedBeforeMonth) {
  EXPECT_EQ(ConvertMessage([] { NthDOWOfMonth(0, 0, 13, 2012); }), "Invalid Day of the Week");
  EXPECT_EQ(ConvertMessage([] { NthDOWOfMonth(0, 8, 5, 2012); }), "Invalid Day of the Week");
  EXPECT_EQ(ConvertMessage([] { NthDOWOfMonth(0, 2, 13, 2012); }), "Invalid Month");
}

TEST(Comparison, MillisecondTolerance) {
  const double ms = 1.0 / 86400000;
  const TDateTime noon = D(2012, 5, 30) + 0.5;
  // Half a millisecond apart counts as the same and 2 ms apart does not, so the tolerance lies
  // between those two.
  EXPECT_TRUE(SameDateTime(noon, noon + 0.5 * ms));
  EXPECT_FALSE(SameDateTime(noon, noon + 2 * ms));
  EXPECT_FALSE(SameDateTime(noon, noon + 1));
  EXPECT_TRUE(SameDate(noon, D(2012, 5, 30)));
  EXPECT_TRUE(DatesDiffer(noon, noon + 1));
}

TEST(FileTime, EpochAndRoundTrip) {
  // -109205 and the earlier -200000 both map to file time 0, and 0 maps back to -109205. Round
  // trips then hold to 1e-9 day on both sides of day 0.
  EXPECT_EQ(DateTimeToFileTime(-109205), 0u);
  EXPECT_EQ(DateTimeToFileTime(-200000), 0u);
  EXPECT_EQ(FileTimeToDateTime(0), -109205);
  const TDateTime moment = D(2012, 5, 30) + 0.5;
  EXPECT_NEAR(FileTimeToDateTime(DateTimeToFileTime(moment)), moment, 1e-9);
  const TDateTime old = D(1700, 3, 1) - 0.25;
  EXPECT_NEAR(FileTimeToDateTime(DateTimeToFileTime(old)), old, 1e-9);
}

// Fixture for tests that write the global working-day settings directly. TearDown restores the
// non-working days and all three holiday flags so later tests start from the defaults.
class WorkingDays : public testing::Test {
protected:
  void SetUp() override { EasterChristmasHolidays = true; }
  void TearDown() override {
    NonWorkingDays = DefaultNonWorkingDays();
    EasterChristmasHolidays = true;
    EasterSaturdayHoliday = true;
    EasterMondayHoliday = true;
  }

  // Reference count that steps one day at a time from start to end inclusive, adding 1 for each
  // working day. Arguments come end first, matching WorkingDaysBetween.
  static int Stepping(TDateTime end, TDateTime start) {
    int count = 0;
    for (TDateTime d = start; d <= end; d += 1)
      count += IsWorkingDay(d);
    return count;
  }
};

TEST_F(WorkingDays, HolidaysAndWeekends) {
  EXPECT_FALSE(IsWorkingDay(D(2012, 4, 6)));   // Good Friday
  EXPECT_FALSE(IsWorkingDay(D(2012, 12, 25))); // Christmas Day
  EXPECT_FALSE(IsWorkingDay(D(2012, 4, 9)));   // Easter Monday
  EasterMondayHoliday = false;
  EXPECT_TRUE(IsWorkingDay(D(2012, 4, 9)));
  EasterChristmasHolidays = false;
  EXPECT_TRUE(IsWorkingDay(D(2012, 4, 6)));
  EXPECT_FALSE(IsWorkingDay(D(2012, 4, 7))); // Saturday
}

TEST_F(WorkingDays, CountsBothEnds) {
  // Monday 21 to Friday 25 May 2012 gives 5 with both ends counted. When the end comes before the
  // start the result is 0, and a single working day counts as 1.
  EXPECT_EQ(WorkingDaysBetween(D(2012, 5, 25), D(2012, 5, 21)), 5);
  EXPECT_EQ(WorkingDaysBetween(D(2012, 5, 21), D(2012, 5, 25)), 0);
  EXPECT_EQ(WorkingDaysBetween(D(2012, 5, 21), D(2012, 5, 21)), 1);
}

TEST_F(WorkingDays, WholeWeekCountMatchesSteppingDayByDay) {
  const TDateTime starts[] = {D(2011, 12, 20), D(1899, 12, 1), D(2012, 4, 5)};
  // Compares WorkingDaysBetween with day-by-day stepping for spans of 1 to 1001 days, with
  // holidays on and off. The start dates give spans that cross day 0, Christmas and Easter, and
  // the comparison is repeated with a single non-working weekday.
  for (bool holidays : {true, false}) {
    EasterChristmasHolidays = holidays;
    for (TDateTime start : starts)
      for (int length : {0, 1, 6, 7, 8, 30, 400, 1000})
        EXPECT_EQ(WorkingDaysBetween(start + length, start), Stepping(start + length, start))
            << start << "+" << length;
  }
  NonWorkingDays.reset();
  NonWorkingDays.set(6); // Friday only
  EXPECT_EQ(WorkingDaysBetween(D(2013, 1, 31), D(2011, 1, 1)),
            Stepping(D(2013, 1, 31), D(2011, 1, 1)));
}

} // namespace
