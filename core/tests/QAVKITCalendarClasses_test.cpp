/*
 * Tests the year objects: the base year, the Christian, Jewish and national years. Each named day
 * comes in three forms: as text, as year, month, day and weekday, and as a date value. NAMED_DAY
 * bundles the three member pointers so one table row checks all forms through ExpectForms. A
 * global environment fixes the locale before any test, because every text depends on the current
 * format settings. Further tests cover the Julian switch, text options, extreme years, the null
 * state and its change event, and moving by years under a pinned clock.
 */
#include "Clock.h"
#include "Errors.h"
#include "FormatSettings.h"
#include "QAVKITCalendarClasses.h"
#include "QAVKITDateTime.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

// An English day-month-year locale for every test of this program.
class EnglishDayMonthYear : public testing::Environment {
public:
  // All settings return to their defaults first and only the short date format is then set, so the
  // texts below are checked against one known locale.
  void SetUp() override {
    CurrentFormatSettings() = FormatSettings{};
    CurrentFormatSettings().ShortDateFormat = "dd/mm/yyyy";
  }
};
// Registering at namespace scope adds the environment before any test runs. googletest takes
// ownership of the object, and the pointer is kept only so the call has somewhere to go.
const auto* const englishLocale = testing::AddGlobalTestEnvironment(new EnglishDayMonthYear);

// Checked encoding raises on an impossible date, so a wrong table row fails instead of shifting a
// day.
TDateTime Date(int y, int m, int d) { return EncodeDateChecked(y, m, d); }

// One named day as the AsYMD methods fill it. dow counts 1 = Sunday .. 7 = Saturday, as in the
// rows below (Tuesday 3, Saturday 7).
struct YMDW {
  int year;
  int month;
  int day;
  int dow;
};

// The three forms of one named day.
template <class Year> struct NamedDay {
  // Pointers to the three const members of Year that give one named day, called through .* on a
  // Year object.
  std::string (Year::*text)() const;
  void (Year::*ymd)(int&, int&, int&, int&) const;
  TDateTime (Year::*dateTime)() const;
};

// Zero-initialized so a field the method leaves unset shows as 0.
template <class Year> YMDW AsYMD(const Year& y, const NamedDay<Year>& day) {
  YMDW r{};
  (y.*day.ymd)(r.year, r.month, r.day, r.dow);
  return r;
}

// Token pasting builds the two companion names. NAMED_DAY(TQAVChristianYear, Epiphany) takes
// &TQAVChristianYear::Epiphany, ::EpiphanyAsYMD and ::EpiphanyAsDateTime, so a named day lacking
// either form does not compile.
#define NAMED_DAY(Class, Name)                                                                     \
  NamedDay<Class> { &Class::Name, &Class::Name##AsYMD, &Class::Name##AsDateTime }

// One table row: the named day, its expected text, its fields and its date value.
template <class Year> struct DayCase {
  const char* name;
  NamedDay<Year> day;
  const char* text;
  YMDW ymd;
  TDateTime dateTime;
};

// Compares field by field so a failure names the field that differs.
template <class Year> void ExpectForms(const Year& y, const DayCase<Year>& c) {
  EXPECT_EQ((y.*c.day.text)(), c.text);
  const YMDW ymd = AsYMD(y, c.day);
  EXPECT_EQ(ymd.year, c.ymd.year);
  EXPECT_EQ(ymd.month, c.ymd.month);
  EXPECT_EQ(ymd.day, c.ymd.day);
  EXPECT_EQ(ymd.dow, c.ymd.dow);
  EXPECT_EQ((y.*c.day.dateTime)(), c.dateTime);
}

// Names each instantiated case after its name field; being generic, one lambda serves every table.
auto CaseName = [](const auto& info) { return std::string(info.param.name); };

// ---- Christian year ------------------------------------------------------------------------

using ChristianCase = DayCase<TQAVChristianYear>;

class Christian2012 : public testing::TestWithParam<ChristianCase> {};

// All three forms are read from one object for 2012, built afresh for each row.
TEST_P(Christian2012, GivesEachFeastInItsThreeForms) {
  const TQAVChristianYear year(2012);
  ExpectForms(year, GetParam());
}

// The movable feasts sit at fixed distances from Easter, 8 April: Good Friday 2 days and Ash
// Wednesday 46 days before, Ascension 39 and Pentecost 49 days after. 30 November 2012 was a
// Friday, and the first Sunday after it is 2 December.
INSTANTIATE_TEST_SUITE_P(Feasts, Christian2012,
                         testing::Values(ChristianCase{"christmas",
                                                       NAMED_DAY(TQAVChristianYear, ChristmasDay),
                                                       "Tue 25 Dec 2012",
                                                       {2012, 12, 25, 3},
                                                       Date(2012, 12, 25)},
                                         ChristianCase{"epiphany",
                                                       NAMED_DAY(TQAVChristianYear, Epiphany),
                                                       "Fri 6 Jan 2012",
                                                       {2012, 1, 6, 6},
                                                       Date(2012, 1, 6)},
                                         ChristianCase{"easter",
                                                       NAMED_DAY(TQAVChristianYear, EasterSunday),
                                                       "Sun 8 Apr 2012",
                                                       {2012, 4, 8, 1},
                                                       Date(2012, 4, 8)},
                                         ChristianCase{"good_friday",
                                                       NAMED_DAY(TQAVChristianYear, GoodFriday),
                                                       "Fri 6 Apr 2012",
                                                       {2012, 4, 6, 6},
                                                       Date(2012, 4, 6)},
                                         ChristianCase{"maundy_thursday",
                                                       NAMED_DAY(TQAVChristianYear, MaundyThursday),
                                                       "Thu 5 Apr 2012",
                                                       {2012, 4, 5, 5},
                                                       Date(2012, 4, 5)},
                                         ChristianCase{"ash_wednesday",
                                                       NAMED_DAY(TQAVChristianYear, AshWednesday),
                                                       "Wed 22 Feb 2012",
                                                       {2012, 2, 22, 4},
                                                       Date(2012, 2, 22)},
                                         ChristianCase{"ascension",
                                                       NAMED_DAY(TQAVChristianYear, AscensionDay),
                                                       "Thu 17 May 2012",
                                                       {2012, 5, 17, 5},
                                                       Date(2012, 5, 17)},
                                         ChristianCase{"pentecost",
                                                       NAMED_DAY(TQAVChristianYear, Pentecost),
                                                       "Sun 27 May 2012",
                                                       {2012, 5, 27, 1},
                                                       Date(2012, 5, 27)},
                                         ChristianCase{"advent_after_30_nov",
                                                       NAMED_DAY(TQAVChristianYear, AdventStart),
                                                       "Sun 2 Dec 2012",
                                                       {2012, 12, 2, 1},
                                                       Date(2012, 12, 2)},
                                         ChristianCase{"reformation",
                                                       NAMED_DAY(TQAVChristianYear, ReformationDay),
                                                       "Wed 31 Oct 2012",
                                                       {2012, 10, 31, 4},
                                                       Date(2012, 10, 31)},
                                         ChristianCase{"all_saints",
                                                       NAMED_DAY(TQAVChristianYear, AllSaintsDay),
                                                       "Thu 1 Nov 2012",
                                                       {2012, 11, 1, 5},
                                                       Date(2012, 11, 1)}),
                         CaseName);

class Christian2012Julian : public testing::TestWithParam<ChristianCase> {};

// The Orthodox dates in the Julian calendar; AsDateTime stays the Gregorian feast.
TEST_P(Christian2012Julian, ShowsJulianDatesAndGregorianDateValues) {
  // The Julian switch changes the text and the fields; the date value stays the Gregorian feast.
  TQAVChristianYear year(2012);
  year.SetUseGregorian(false);
  ExpectForms(year, GetParam());
}

// Julian 2 April 2012 is Gregorian 15 April, yet the date value stays the Western 8 April. Julian
// 25 December 2012 is Gregorian 7 January 2013, a Monday, while the date value stays Gregorian 25
// December.
INSTANTIATE_TEST_SUITE_P(Feasts, Christian2012Julian,
                         testing::Values(ChristianCase{"easter",
                                                       NAMED_DAY(TQAVChristianYear, EasterSunday),
                                                       "Sun 2 Apr 2012",
                                                       {2012, 4, 2, 1},
                                                       Date(2012, 4, 8)},
                                         ChristianCase{"good_friday",
                                                       NAMED_DAY(TQAVChristianYear, GoodFriday),
                                                       "Fri 31 Mar 2012",
                                                       {2012, 3, 31, 6},
                                                       Date(2012, 4, 6)},
                                         ChristianCase{"christmas_on_a_julian_monday",
                                                       NAMED_DAY(TQAVChristianYear, ChristmasDay),
                                                       "Mon 25 Dec 2012",
                                                       {2012, 12, 25, 2},
                                                       Date(2012, 12, 25)},
                                         ChristianCase{"advent_from_julian_30_nov",
                                                       NAMED_DAY(TQAVChristianYear, AdventStart),
                                                       "Sun 3 Dec 2012",
                                                       {2012, 12, 3, 1},
                                                       Date(2012, 12, 2)}),
                         CaseName);

struct EasterYearCase {
  const char* name;
  int year;
  const char* easter;
};

class ChristianEaster : public testing::TestWithParam<EasterYearCase> {};

// Changing the year must recompute Easter rather than keep 2012's.
TEST_P(ChristianEaster, IsRecomputedWhenTheYearChanges) {
  TQAVChristianYear year(2012);
  year.SetYear(GetParam().year);
  EXPECT_EQ(year.EasterSunday(), GetParam().easter);
  // A default-constructed object starts null, and setting its text gives it the year.
  TQAVChristianYear byText;
  byText.SetAsString(std::to_string(GetParam().year));
  EXPECT_EQ(byText.EasterSunday(), GetParam().easter);
}

INSTANTIATE_TEST_SUITE_P(Years, ChristianEaster,
                         testing::Values(EasterYearCase{"y2000", 2000, "Sun 23 Apr 2000"},
                                         EasterYearCase{"earliest_1818", 1818, "Sun 22 Mar 1818"},
                                         EasterYearCase{"earliest_2285", 2285, "Sun 22 Mar 2285"}),
                         CaseName);

// Years far outside the computus range still give texts (of no calendar meaning) without
// failing; the date value forms raise the encode error.
TEST(YearObjects, SurviveExtremeYears) {
  // INT_MIN and INT_MAX probe overflow in the year arithmetic. The texts must come back without
  // throwing in both calendars.
  for (const int y : {INT_MIN, -999999, 99999, INT_MAX}) {
    TQAVChristianYear christian(y);
    TQAVJewishYear jewish(y);
    for (const bool gregorian : {true, false}) {
      christian.SetUseGregorian(gregorian);
      jewish.SetUseGregorian(gregorian);
      // The + only joins the strings, so every text method runs inside one check.
      EXPECT_NO_THROW(christian.EasterSunday() + christian.Pentecost() +
                      christian.AdventStart() + christian.ChristmasDay() + christian.FirstMonday())
          << y;
      EXPECT_NO_THROW(jewish.Passover() + jewish.RoshHashanah() + jewish.YomKippur() +
                      jewish.Hanukkah())
          << y;
    }
    // The date-value forms must raise for every one of these years.
    EXPECT_THROW(christian.EasterSundayAsDateTime(), EConvertError) << y;
    EXPECT_THROW(jewish.HanukkahAsDateTime(), EConvertError) << y;
  }
}

TEST(ChristianYear, RaisesForDateValuesOutsideTheCalendar) {
  // Astronomical year -43 is 44 BC, since year 0 is 1 BC.
  const TQAVChristianYear year(-43);
  EXPECT_EQ(year.GetAsString(), "44 BC");
  // substr(4) drops the weekday and its blank, leaving only the date to check.
  EXPECT_EQ(year.ChristmasDay().substr(4), "25 Dec 44 BC");
  try {
    year.ChristmasDayAsDateTime();
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "Invalid argument to date encode");
  }
  // Year 10000 lies past the last date value.
  EXPECT_THROW(TQAVChristianYear(10000).EasterSundayAsDateTime(), EConvertError);
}

// ---- Text options --------------------------------------------------------------------------

struct TextCase {
  const char* name;
  // Each row's captureless lambda converts to this function pointer and sets options on the year
  // before it is read.
  void (*configure)(TQAVYear&);
  const char* yearText;
  const char* christmas;
};

class DateTextOptions : public testing::TestWithParam<TextCase> {};

TEST_P(DateTextOptions, ShapeTheYearAndDateTexts) {
  TQAVChristianYear year(2012);
  GetParam().configure(year);
  EXPECT_EQ(year.GetAsString(), GetParam().yearText);
  EXPECT_EQ(year.ChristmasDay(), GetParam().christmas);
}

INSTANTIATE_TEST_SUITE_P(
    Options, DateTextOptions,
    testing::Values(
        TextCase{"defaults", [](TQAVYear&) {}, "2012", "Tue 25 Dec 2012"},
        TextCase{"era_bcad", [](TQAVYear& y) { y.SetEraAbbrev(TEraAbbrev::eaBCAD); }, "2012AD",
                 "Tue 25 Dec 2012AD"},
        TextCase{"custom_era",
                 [](TQAVYear& y) {
                   y.SetEraAbbrev(TEraAbbrev::eaCustom);
                   y.SetCustomCE(" A.D.");
                 },
                 "2012 A.D.", "Tue 25 Dec 2012 A.D."},
        TextCase{"custom_suffix_unused_by_other_styles",
                 [](TQAVYear& y) { y.SetCustomCE(" A.D."); }, "2012", "Tue 25 Dec 2012"},
        TextCase{"month_first", [](TQAVYear& y) { y.SetDateOrder(TQAVUniDateOrder::eudMDY); },
                 "2012", "Tue Dec 25, 2012"},
        TextCase{"long_names",
                 [](TQAVYear& y) {
                   y.SetLongMonth(true);
                   y.SetLongDOW(true);
                 },
                 "2012", "Tuesday 25 December 2012"},
        TextCase{"no_weekday", [](TQAVYear& y) { y.SetInclDOW(false); }, "2012", "25 Dec 2012"}),
    CaseName);

// ---- Base year: first days, leap years, null state -----------------------------------------

struct FirstMondayCase {
  const char* name;
  int year;
  int firstMonday;
};

class FirstMondays : public testing::TestWithParam<FirstMondayCase> {};

TEST_P(FirstMondays, FallInTheFirstWeek) {
  TQAVYear year(GetParam().year);
  // FirstMondayDate gives only the January day. 1 January 2012 was a Sunday, so the first Monday
  // is the 2nd; 2013 began on a Tuesday, so its first Monday is the 7th.
  EXPECT_EQ(year.FirstMondayDate(), GetParam().firstMonday);
  int y, m, d, dow;
  year.FirstMondayAsYMD(y, m, d, dow);
  EXPECT_EQ(y, GetParam().year);
  EXPECT_EQ(m, 1);
  EXPECT_EQ(d, GetParam().firstMonday);
  // 2 is Monday in the 1 = Sunday count.
  EXPECT_EQ(dow, 2);
  EXPECT_EQ(year.FirstMondayAsDateTime(), Date(GetParam().year, 1, GetParam().firstMonday));
}

INSTANTIATE_TEST_SUITE_P(Years, FirstMondays,
                         testing::Values(FirstMondayCase{"sunday_start_2012", 2012, 2},
                                         FirstMondayCase{"monday_start_2007", 2007, 1},
                                         FirstMondayCase{"tuesday_start_2013", 2013, 7}),
                         CaseName);

// The first Monday's text keeps the locale's order whatever the object's date order.
TEST(TQAVYear, WritesTheFirstMondayInTheLocaleOrder) {
  TQAVYear year(2012);
  year.SetDateOrder(TQAVUniDateOrder::eudMDY);
  EXPECT_EQ(year.FirstMonday(), "Mon 2 Jan 2012");
  // Leaving out the weekday still applies to the first Monday's text.
  year.SetInclDOW(false);
  EXPECT_EQ(year.FirstMonday(), "2 Jan 2012");
}

TEST(TQAVYear, GivesTheFirstAndLastDays) {
  const TQAVYear year(2012);
  EXPECT_EQ(year.FirstDay(), "Sun 1 Jan 2012");
  EXPECT_EQ(year.LastDay(), "Mon 31 Dec 2012");
  int y, m, d, dow;
  year.LastDayAsYMD(y, m, d, dow);
  // Packs the three fields into one number, 20121231, so one check covers them.
  EXPECT_EQ(y * 10000 + m * 100 + d, 20121231);
  EXPECT_EQ(dow, 2);
  EXPECT_EQ(year.FirstDayAsDateTime(), Date(2012, 1, 1));
  EXPECT_EQ(year.LastDayAsDateTime(), Date(2012, 12, 31));
}

TEST(TQAVYear, CountsLeapYearsInItsCalendar) {
  // 1900 is divisible by 100 but not by 400: a common year in the Gregorian calendar, a leap year
  // in the Julian one.
  TQAVYear year(1900);
  EXPECT_FALSE(year.IsLeapYear());
  EXPECT_EQ(year.DaysInYear(), 365);
  year.SetUseGregorian(false);
  EXPECT_TRUE(year.IsLeapYear());
  EXPECT_EQ(year.DaysInYear(), 366);
  // 1 January 1900 was a Monday; Julian 1 January 1900 a Saturday.
  EXPECT_EQ(year.Date2DOW(1, 1), 7);
}

// Each test gets a fresh, null year. events counts calls of the OnNullChange handler, which also
// checks that the sender is this fixture's object.
class NullState : public testing::Test {
protected:
  TQAVYear year;
  int events = 0;
  void SetUp() override {
    year.SetOnNullChange([this](TQAVYear& sender) {
      EXPECT_EQ(&sender, &year);
      ++events;
    });
  }
};

TEST_F(NullState, StartsNullWithTheNullText) {
  EXPECT_TRUE(year.GetNull());
  // While null, GetYear reports the NullYear marker.
  EXPECT_EQ(year.GetYear(), TQAVYear::NullYear);
  EXPECT_EQ(year.GetAsString(), "");
  // SetNullStr changes only the text shown while the year is null.
  year.SetNullStr("<empty>");
  EXPECT_EQ(year.GetAsString(), "<empty>");
}

TEST_F(NullState, EndsByTextWithoutAnEvent) {
  // Leaving the null state by text fires no event, as events stays 0.
  year.SetAsString("44 BC");
  EXPECT_FALSE(year.GetNull());
  EXPECT_EQ(year.GetYear(), -43);
  EXPECT_EQ(year.GetAsString(), "44 BC");
  EXPECT_EQ(events, 0);
}

TEST_F(NullState, ReturnsOnlyBySetNullWhichRaisesTheEventOnce) {
  year.SetYear(2012);
  year.SetNull(true);
  // A second SetNull(true) changes nothing and fires nothing, so the count stays 1.
  year.SetNull(true);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(year.GetYear(), TQAVYear::NullYear);
  // Clearing the null flag brings back the year held before, 2012, and fires the event again.
  year.SetNull(false);
  EXPECT_EQ(events, 2);
  EXPECT_EQ(year.GetYear(), 2012);
}

// Typing the text the object had before it was nulled sets the year again.
TEST_F(NullState, EndsWhenTheOldTextIsSetAgain) {
  year.SetAsString("2012");
  year.SetNull(true);
  // The same text as before nulling still ends the null state, and so does SetYear with the same
  // year.
  year.SetAsString("2012");
  EXPECT_FALSE(year.GetNull());
  EXPECT_EQ(year.GetYear(), 2012);
  year.SetNull(true);
  year.SetYear(2012);
  EXPECT_FALSE(year.GetNull());
}

TEST(TQAVYear, MovesByYearsAndToTheCurrentYear) {
  // Pinning the clock at noon of 30 May 2012 makes Now give 2012. The pin is released at the end
  // with std::nullopt.
  PinClock(Date(2012, 5, 30) + 0.5);
  TQAVYear year;
  year.Now();
  EXPECT_EQ(year.GetYear(), 2012);
  // 2012 - 2012 is year 0, written "1 BC".
  year.AddYears(-2012);
  EXPECT_EQ(year.GetAsString(), "1 BC");
  // After this the year is INT_MIN + 1. The next 10 years stop at INT_MIN instead of wrapping to a
  // large positive year.
  year.AddYears(-2147483647);
  year.AddYears(-10);
  EXPECT_EQ(year.GetYear(), -2147483647 - 1);
  PinClock(std::nullopt);
}

// ---- Jewish year ---------------------------------------------------------------------------

using JewishCase = DayCase<TQAVJewishYear>;

class Jewish2012AtSunset : public testing::TestWithParam<JewishCase> {};

TEST_P(Jewish2012AtSunset, GivesTheEveningBeforeEachFestival) {
  TQAVJewishYear year(2012);
  // With sunset dates each festival is given as the evening it begins, one day before the festival
  // day shown by the next test.
  year.SetSunsetDate(true);
  ExpectForms(year, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Festivals, Jewish2012AtSunset,
                         testing::Values(JewishCase{"passover",
                                                    NAMED_DAY(TQAVJewishYear, Passover),
                                                    "Fri 6 Apr 2012",
                                                    {2012, 4, 6, 6},
                                                    Date(2012, 4, 6)},
                                         JewishCase{"rosh_hashanah",
                                                    NAMED_DAY(TQAVJewishYear, RoshHashanah),
                                                    "Sun 16 Sep 2012",
                                                    {2012, 9, 16, 1},
                                                    Date(2012, 9, 16)},
                                         JewishCase{"yom_kippur",
                                                    NAMED_DAY(TQAVJewishYear, YomKippur),
                                                    "Tue 25 Sep 2012",
                                                    {2012, 9, 25, 3},
                                                    Date(2012, 9, 25)},
                                         JewishCase{"hanukkah",
                                                    NAMED_DAY(TQAVJewishYear, Hanukkah),
                                                    "Sat 8 Dec 2012",
                                                    {2012, 12, 8, 7},
                                                    Date(2012, 12, 8)}),
                         CaseName);

TEST(JewishYear, GivesTheFestivalDayItselfWithoutSunset) {
  const TQAVJewishYear year(2012);
  EXPECT_EQ(year.Passover(), "Sat 7 Apr 2012");
  EXPECT_EQ(year.RoshHashanah(), "Mon 17 Sep 2012");
  EXPECT_EQ(year.YomKippur(), "Wed 26 Sep 2012");
  EXPECT_EQ(year.Hanukkah(), "Sun 9 Dec 2012");
}

TEST(JewishYear, ShowsFestivalsInTheJulianCalendar) {
  TQAVJewishYear year(2012);
  year.SetUseGregorian(false);
  // The Julian text of Passover is 25 March, thirteen days before Gregorian 7 April, which
  // AsDateTime still gives.
  EXPECT_EQ(year.Passover(), "Sat 25 Mar 2012");
  EXPECT_EQ(year.PassoverAsDateTime(), Date(2012, 4, 7));
}

// Hanukkah of 3031 begins on 1 January 3032: every form gives that day, not 1 January 3031.
TEST(JewishYear, ShowsAFestivalOfTheNextYearWithItsOwnYear) {
  // The festival's own year, 3032, must be carried into every form rather than the object's year.
  TQAVJewishYear year(3031);
  EXPECT_EQ(year.Hanukkah(), "Sun 1 Jan 3032");
  int y, m, d, dow;
  year.HanukkahAsYMD(y, m, d, dow);
  EXPECT_EQ(y * 10000 + m * 100 + d, 30320101);
  EXPECT_EQ(dow, 1);
  EXPECT_EQ(year.HanukkahAsDateTime(), Date(3032, 1, 1));
  year.SetSunsetDate(true);
  // At sunset the evening before falls back into 3031.
  EXPECT_EQ(year.Hanukkah(), "Sat 31 Dec 3031");
}

// ---- National year -------------------------------------------------------------------------

using NationalCase = DayCase<TQAVNationalYear>;

class National2012 : public testing::TestWithParam<NationalCase> {};

TEST_P(National2012, GivesEachDayInItsThreeForms) {
  TQAVNationalYear year(2012);
  year.SetUseGregorian(false); // always Gregorian
  ExpectForms(year, GetParam());
}

// Rows mix fixed dates with weekday rules: first Monday of September, last Monday of May, fourth
// Thursday of November and second Monday of October.
INSTANTIATE_TEST_SUITE_P(
    Days, National2012,
    testing::Values(NationalCase{"australia_day",
                                 NAMED_DAY(TQAVNationalYear, AustraliaDay),
                                 "Thu 26 Jan 2012",
                                 {2012, 1, 26, 5},
                                 Date(2012, 1, 26)},
                    NationalCase{"anzac_day",
                                 NAMED_DAY(TQAVNationalYear, ANZACDay),
                                 "Wed 25 Apr 2012",
                                 {2012, 4, 25, 4},
                                 Date(2012, 4, 25)},
                    NationalCase{"canada_day",
                                 NAMED_DAY(TQAVNationalYear, CanadaDay),
                                 "Sun 1 Jul 2012",
                                 {2012, 7, 1, 1},
                                 Date(2012, 7, 1)},
                    NationalCase{"independence_day",
                                 NAMED_DAY(TQAVNationalYear, IndependenceDayUS),
                                 "Wed 4 Jul 2012",
                                 {2012, 7, 4, 4},
                                 Date(2012, 7, 4)},
                    NationalCase{"halloween",
                                 NAMED_DAY(TQAVNationalYear, Halloween),
                                 "Wed 31 Oct 2012",
                                 {2012, 10, 31, 4},
                                 Date(2012, 10, 31)},
                    NationalCase{"remembrance_day",
                                 NAMED_DAY(TQAVNationalYear, RemembranceDay),
                                 "Sun 11 Nov 2012",
                                 {2012, 11, 11, 1},
                                 Date(2012, 11, 11)},
                    NationalCase{"labor_day",
                                 NAMED_DAY(TQAVNationalYear, LaborDayUS),
                                 "Mon 3 Sep 2012",
                                 {2012, 9, 3, 2},
                                 Date(2012, 9, 3)},
                    NationalCase{"memorial_day",
                                 NAMED_DAY(TQAVNationalYear, MemorialDayUS),
                                 "Mon 28 May 2012",
                                 {2012, 5, 28, 2},
                                 Date(2012, 5, 28)},
                    NationalCase{"thanksgiving_us",
                                 NAMED_DAY(TQAVNationalYear, ThanksgivingDayUS),
                                 "Thu 22 Nov 2012",
                                 {2012, 11, 22, 5},
                                 Date(2012, 11, 22)},
                    NationalCase{"thanksgiving_canada",
                                 NAMED_DAY(TQAVNationalYear, ThanksgivingDayCan),
                                 "Mon 8 Oct 2012",
                                 {2012, 10, 8, 2},
                                 Date(2012, 10, 8)}),
    CaseName);

TEST(NationalYear, RaisesForWeekdayRuledDaysOutsideTheCalendar) {
  const TQAVNationalYear year(10000);
  // Year 10000 has no date value, so a weekday-ruled day raises even as text, while the fixed-date
  // Canada Day still gets its text.
  EXPECT_THROW(year.LaborDayUS(), EConvertError);
  EXPECT_THROW(year.ThanksgivingDayUSAsDateTime(), EConvertError);
  EXPECT_EQ(year.CanadaDay(), "Sat 1 Jul 10000");
}

} // namespace
