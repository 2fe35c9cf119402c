/*
 * Checks the Date Calculations screen through GoogleTest. It covers the texts ProcessDateCalcs
 * gives for one date, the calculation line GetLogInfo builds from them, and the opening date. It
 * also covers EnterDateCalcsField turning a typed field back into the start date, including the
 * typed values it clamps and those it rejects with EConvertError. One global environment fixes the
 * date format and the clock before any test runs, so "today" and every date text are the same on
 * each run. Parameterised tables hold the cases, and each case is printed and named by its Name.
 */
#include "DateCalcs.h"

#include "Clock.h"
#include "Errors.h"
#include "FormatSettings.h"
#include "QAVKITDateTime.h"
#include "ResourceTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>

namespace {

// English day-month-year with "/", the clock on 30 May 2012 at noon, for the whole program.
class EnglishDatesPinnedClock : public ::testing::Environment {
public:
  // Runs once before the first test. Default format settings give the day/month/year form with "/"
  // that the log lines expect ("30/05/2012"). The clock is pinned at 30 May 2012 plus 0.5 day,
  // that is noon, so DateCalcsInputToday has a time of day it must drop.
  void SetUp() override {
    CurrentFormatSettings() = FormatSettings{};
    PinClock(EncodeDateChecked(2012, 5, 30) + 0.5);
  }
  // Runs once after the last test, passing no time where SetUp passed one.
  void TearDown() override { PinClock(std::nullopt); }
};

// GoogleTest takes ownership of the environment. Holding the returned pointer in a namespace-scope
// constant makes the registration happen during static initialisation, before the tests start.
const auto* const Environment = ::testing::AddGlobalTestEnvironment(new EnglishDatesPinnedClock);

TDateTime Date(int y, int m, int d) { return EncodeDateChecked(y, m, d); }

// Finds the row by its name in DateCalcsRows and reads the text at that position. at() throws
// std::out_of_range, failing the test, if the index is past the end of Texts.
std::string Text(const ScreenOutput& out, std::string_view field) {
  return out.Texts.at(RowIndex(DateCalcsRows, field));
}

// ---- Process ------------------------------------------------------------------------------

struct ProcessCase {
  const char* Name;
  // The whole input: the DateCalcsInput is built from this one date.
  TDateTime Date;
  // Expected state of the screen's single check box, "LeapYearCB".
  bool Leap;
  std::map<std::string, std::string> Fields; // the fields this case is about
};

// Lets GoogleTest print a case by its name in failure messages instead of dumping its bytes.
void PrintTo(const ProcessCase& c, std::ostream* os) { *os << c.Name; }

class DateCalcsProcess : public ::testing::TestWithParam<ProcessCase> {};

TEST_P(DateCalcsProcess, ShowsFields) {
  const ProcessCase& c = GetParam();
  const ScreenOutput out = ProcessDateCalcs({c.Date}, NumberPreferences{});
  // ASSERT stops the test if the text count is wrong, since the field lookups below index Texts by
  // row position.
  ASSERT_EQ(out.Texts.size(), DateCalcsRows.size());
  // The screen must report exactly one check box.
  ASSERT_EQ(out.CheckBoxes.size(), 1u);
  EXPECT_EQ(out.CheckBoxes[0].first, "LeapYearCB");
  EXPECT_EQ(out.CheckBoxes[0].second, c.Leap);
  // Only the fields listed for a case are compared; the streamed field name tells which one
  // differed.
  for (const auto& [field, text] : c.Fields)
    EXPECT_EQ(Text(out, field), text) << field;
}

// Worked example, MidYear2012: day of year 151 is 31+29+31+30+30 in leap 2012, days left is
// 366−151 = 215, and 31−30 = 1 day is left in May. ComputerDate counts days from 30 December 1899:
// the Epoch case gives 0 and the day before gives −1. FirstCalendarDay shows that year 1 gives an
// empty Muslim date. The last argument names each instance after its case's Name, so names must
// stay unique and use only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Dates, DateCalcsProcess,
    ::testing::Values(
        ProcessCase{"MidYear2012",
                    Date(2012, 5, 30),
                    true,
                    {{"DayOfYear", "151"},
                     {"DaysLeft", "215"},
                     {"DaysLeftMonth", "1"},
                     {"DigitStr", "20120530"},
                     {"ISOWeekStr", "2012-W22-3"},
                     {"AccessStr", "#05/30/2012#"},
                     {"SQLStr", "{ d '2012-05-30' }"},
                     {"StarSign", "Gemini"},
                     {"ComputerDate", "41059"},
                     {"JulianDay", "2456078"},
                     {"ModifiedJulian", "56077"},
                     {"ANSIDate", "150265"},
                     {"MuslimDate", "9 Rajab 1433"},
                     {"JewishDate", "9 Siwan 5772"},
                     {"JulianDate", "17 May 2012"}}},
        ProcessCase{"LeapYearEnd",
                    Date(2012, 12, 31),
                    true,
                    {{"DayOfYear", "366"},
                     {"DaysLeft", "0"},
                     {"DaysLeftMonth", "0"},
                     {"ISOWeekStr", "2013-W01-1"}}},
        ProcessCase{"CommonYearEnd",
                    Date(2013, 12, 31),
                    false,
                    {{"DayOfYear", "365"}, {"DaysLeft", "0"}, {"DaysLeftMonth", "0"}}},
        ProcessCase{"LeapDay",
                    Date(2012, 2, 29),
                    true,
                    {{"DayOfYear", "60"}, {"DaysLeft", "306"}, {"DaysLeftMonth", "0"}}},
        ProcessCase{"Epoch",
                    Date(1899, 12, 30),
                    false,
                    {{"ComputerDate", "0"}, {"JulianDay", "2415019"}, {"ModifiedJulian", "15018"}}},
        // The noon of a day before the epoch lies below its midnight value; adding half a day
        // would land on the next day.
        ProcessCase{"DayBeforeEpoch",
                    Date(1899, 12, 29),
                    false,
                    {{"ComputerDate", "-1"},
                     {"JulianDay", "2415018"},
                     {"ModifiedJulian", "15017"},
                     {"JulianDate", "17 Dec 1899"}}},
        ProcessCase{"NineteenthCentury",
                    Date(1800, 1, 1),
                    false,
                    {{"ComputerDate", "-36522"},
                     {"JulianDay", "2378497"},
                     {"ModifiedJulian", "-21504"},
                     {"JulianDate", "21 Dec 1799"}}},
        ProcessCase{"FirstWorkingDay",
                    Date(1600, 1, 1),
                    true,
                    {{"ComputerDate", "-109571"},
                     {"ANSIDate", "-365"},
                     {"ISOWeekStr", "1599-W52-6"},
                     {"JulianDay", "2305448"}}},
        ProcessCase{"LastDay",
                    Date(9999, 12, 31),
                    false,
                    {{"ComputerDate", "2958465"},
                     {"JulianDay", "5373484"},
                     {"ANSIDate", "3067671"},
                     {"DigitStr", "99991231"}}},
        ProcessCase{"GregorianReform",
                    Date(1582, 10, 15),
                    false,
                    {{"JulianDay", "2299161"},
                     {"ModifiedJulian", "-100840"},
                     {"JulianDate", "5 Oct 1582"}}},
        // Before the reform the Modified Julian Day reads the numbers as a Julian date, ten days
        // later, while the Julian Day stays proleptic Gregorian.
        ProcessCase{"DayBeforeReform",
                    Date(1582, 10, 14),
                    false,
                    {{"JulianDay", "2299160"}, {"ModifiedJulian", "-100831"}}},
        ProcessCase{"Year1200",
                    Date(1200, 3, 1),
                    true,
                    {{"JulianDay", "2159411"},
                     {"ModifiedJulian", "-240583"},
                     {"JulianDate", "23 Feb 1200"}}},
        ProcessCase{"FirstCalendarDay",
                    Date(1, 1, 1),
                    false,
                    {{"DigitStr", "00010101"}, {"MuslimDate", ""}, {"JulianDate", "3 Jan 1"}}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Both values are whole-day texts, so from the Gregorian reform on they differ by exactly 2400001,
// e.g. 2456078 − 56077 for 30 May 2012. Dates before the reform are left out: DayBeforeReform
// gives 2299160 − (−100831) = 2399991, ten days short, because the modified value reads those
// numbers as a Julian date.
TEST(DateCalcsProcess, JulianDayIsModifiedJulianPlus2400001FromTheReform) {
  for (TDateTime date : {Date(1582, 10, 15), Date(1600, 1, 1), Date(1858, 11, 17),
                         Date(1899, 12, 29), Date(2000, 1, 1), Date(9999, 12, 31)}) {
    const ScreenOutput out = ProcessDateCalcs({date}, NumberPreferences{});
    // std::stoll needs the ungrouped digits these fields show; DigitStr in the message identifies
    // the date that failed.
    EXPECT_EQ(std::stoll(Text(out, "JulianDay")) - std::stoll(Text(out, "ModifiedJulian")), 2400001)
        << Text(out, "DigitStr");
  }
}

TEST(DateCalcsProcess, NumberPreferencesLeaveTheIntegerFieldsPlain) {
  // Non-default preferences with every flag set; the integer fields must still match the plain
  // texts of MidYear2012.
  const NumberPreferences grouped{6, true, true, true};
  const ScreenOutput out = ProcessDateCalcs({Date(2012, 5, 30)}, grouped);
  EXPECT_EQ(Text(out, "JulianDay"), "2456078");
  EXPECT_EQ(Text(out, "ANSIDate"), "150265");
}

// ---- The calculation line -----------------------------------------------------------------

TEST(DateCalcsLog, DesignedAllAndNoBoxes) {
  const ScreenOutput out = ProcessDateCalcs({Date(2012, 5, 30)}, NumberPreferences{});
  // The line is the date in the current format, two spaces, then each checked row's label and
  // text. The designed states check Day of Year alone.
  EXPECT_EQ(GetLogInfo(out, DateCalcsRows, DesignedLogStates(DateCalcsRows)),
            "30/05/2012   Day of Year: 151");
  // With no box checked, only the date and its two trailing spaces remain.
  EXPECT_EQ(GetLogInfo(out, DateCalcsRows, LogStates(DateCalcsRows.size(), false)), "30/05/2012  ");
  // Entries follow the row table's order, and each one adds a single leading space, giving the
  // three spaces after the date.
  EXPECT_EQ(GetLogInfo(out, DateCalcsRows, AllLogStates(DateCalcsRows)),
            "30/05/2012   Day of Year: 151 Days Left in Year: 215 Days Left in Month: 1"
            " Digit Str: 20120530 ISO Week Str: 2012-W22-3 MSAccess Str: #05/30/2012#"
            " SQL Str: { d '2012-05-30' } Star Sign: Gemini Delphi Date: 41059"
            " Julian Day: 2456078 Modified Julian: 56077 ANSI Date: 150265"
            " Muslim Date: 9 Rajab 1433 Jewish Date: 9 Siwan 5772 Julian Date: 17 May 2012");
}

TEST(DateCalcsLog, EmptyMuslimDateKeepsItsLabel) {
  // Year 1 has no Muslim date, the same empty text as in FirstCalendarDay.
  const ScreenOutput out = ProcessDateCalcs({Date(1, 1, 1)}, NumberPreferences{});
  // LogStates is sized to the row table and indexed by row position, so RowIndex picks the two
  // boxes to check.
  LogStates logged(DateCalcsRows.size(), false);
  logged[RowIndex(DateCalcsRows, "MuslimDate")] = true;
  logged[RowIndex(DateCalcsRows, "JulianDate")] = true;
  // The empty value still keeps its label, which leaves two spaces before the next label.
  EXPECT_EQ(GetLogInfo(out, DateCalcsRows, logged),
            "01/01/0001   Muslim Date:  Julian Date: 3 Jan 1");
}

TEST(DateCalcsClear, TodayAndFirstBoxAlone) {
  // Today comes from the clock pinned at noon, yet the expected value is midnight, so the time of
  // day is dropped.
  EXPECT_EQ(DateCalcsInputToday().StartDate, Date(2012, 5, 30));
  const LogStates designed = DesignedLogStates(DateCalcsRows);
  EXPECT_TRUE(designed[RowIndex(DateCalcsRows, "DayOfYear")]);
  // The designed log states check exactly one box.
  EXPECT_EQ(std::count(designed.begin(), designed.end(), true), 1);
}

// ---- Reverse entry ------------------------------------------------------------------------

struct EntryCase {
  const char* Name;
  // Start date before typing; DayOfYear, DaysLeft and DaysLeftMonth work within its year or month.
  TDateTime Current;
  const char* Field;
  // Raw text as typed, grouping commas and unreadable text included.
  const char* Typed;
  // Start date expected after the entry.
  TDateTime Expected;
};

void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.Name; }

class DateCalcsEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(DateCalcsEntry, SetsDate) {
  const EntryCase& c = GetParam();
  // Only StartDate is compared.
  EXPECT_EQ(EnterDateCalcsField(c.Field, c.Typed, {c.Current}).StartDate, c.Expected);
}

// Worked example, DayOfYear100: in 2013, 31+28+31 = 90 days run to 31 March, so day 100 is 10
// April. Day numbers past the year's end clamp to 31 December, and zero or less to 1 January.
// DaysLeft counts back from the year's end: 365 left in leap 2012 is 1 January. DaysLeftMonth
// counts back from the month's end: 10 left in July is the 21st. ComputerDate, JulianDay and
// ANSIDate clamp into 1 January 1600 to 31 December 9999 even beyond 32 bits. "36,526" reads
// grouped and "abc" reads as 0. DigitStr takes no input.
INSTANTIATE_TEST_SUITE_P(
    TypedFields, DateCalcsEntry,
    ::testing::Values(
        EntryCase{"DayOfYear100", Date(2013, 6, 15), "DayOfYear", "100", Date(2013, 4, 10)},
        EntryCase{"DayOfYear400CommonYear", Date(2013, 6, 15), "DayOfYear", "400",
                  Date(2013, 12, 31)},
        EntryCase{"DayOfYear366CommonYear", Date(2013, 6, 15), "DayOfYear", "366",
                  Date(2013, 12, 31)},
        EntryCase{"DayOfYear366LeapYear", Date(2012, 6, 15), "DayOfYear", "366",
                  Date(2012, 12, 31)},
        EntryCase{"DayOfYearZero", Date(2013, 6, 15), "DayOfYear", "0", Date(2013, 1, 1)},
        EntryCase{"DayOfYearNegative", Date(2013, 6, 15), "DayOfYear", "-5", Date(2013, 1, 1)},
        EntryCase{"DayOfYearBeforeEpoch", Date(1700, 6, 15), "DayOfYear", "32", Date(1700, 2, 1)},
        EntryCase{"DaysLeftZero", Date(2013, 6, 15), "DaysLeft", "0", Date(2013, 12, 31)},
        EntryCase{"DaysLeftTooManyCommonYear", Date(2013, 6, 15), "DaysLeft", "400",
                  Date(2013, 1, 1)},
        EntryCase{"DaysLeft365LeapYear", Date(2012, 6, 15), "DaysLeft", "365", Date(2012, 1, 1)},
        EntryCase{"DaysLeftNegative", Date(2012, 6, 15), "DaysLeft", "-3", Date(2012, 12, 31)},
        EntryCase{"DaysLeftMonthTooMany", Date(2012, 2, 10), "DaysLeftMonth", "99",
                  Date(2012, 2, 1)},
        EntryCase{"DaysLeftMonthZeroLeapFebruary", Date(2012, 2, 10), "DaysLeftMonth", "0",
                  Date(2012, 2, 29)},
        EntryCase{"DaysLeftMonthTen", Date(1750, 7, 4), "DaysLeftMonth", "10", Date(1750, 7, 21)},
        EntryCase{"ComputerDateZero", Date(2012, 5, 30), "ComputerDate", "0", Date(1899, 12, 30)},
        EntryCase{"ComputerDateBelowRange", Date(2012, 5, 30), "ComputerDate", "-200000",
                  Date(1600, 1, 1)},
        EntryCase{"ComputerDateAboveRange", Date(2012, 5, 30), "ComputerDate", "3000000",
                  Date(9999, 12, 31)},
        EntryCase{"ComputerDateBeyond32Bits", Date(2012, 5, 30), "ComputerDate", "99999999999",
                  Date(9999, 12, 31)},
        EntryCase{"ComputerDateBelow32Bits", Date(2012, 5, 30), "ComputerDate", "-99999999999",
                  Date(1600, 1, 1)},
        EntryCase{"ComputerDateGrouped", Date(2012, 5, 30), "ComputerDate", "36,526",
                  Date(2000, 1, 1)},
        EntryCase{"ComputerDateUnreadableReadsZero", Date(2012, 5, 30), "ComputerDate", "abc",
                  Date(1899, 12, 30)},
        EntryCase{"JulianDay2000", Date(2012, 5, 30), "JulianDay", "2451545", Date(2000, 1, 1)},
        EntryCase{"JulianDayBeforeEpoch", Date(2012, 5, 30), "JulianDay", "2415018",
                  Date(1899, 12, 29)},
        EntryCase{"JulianDayYear1500", Date(2012, 5, 30), "JulianDay", "2268933", Date(1600, 1, 1)},
        EntryCase{"ModifiedJulian2000", Date(2012, 5, 30), "ModifiedJulian", "51544",
                  Date(2000, 1, 1)},
        EntryCase{"ModifiedJulianNegative", Date(2012, 5, 30), "ModifiedJulian", "-21504",
                  Date(1800, 1, 1)},
        EntryCase{"ANSIDateOne", Date(2012, 5, 30), "ANSIDate", "1", Date(1601, 1, 1)},
        EntryCase{"ANSIDateBelowRange", Date(2012, 5, 30), "ANSIDate", "-1000000",
                  Date(1600, 1, 1)},
        EntryCase{"ANSIDateAboveRange", Date(2012, 5, 30), "ANSIDate", "9999999",
                  Date(9999, 12, 31)},
        EntryCase{"ANSIDateBeyond32Bits", Date(2012, 5, 30), "ANSIDate", "9999999999999",
                  Date(9999, 12, 31)},
        EntryCase{"TextFieldTakesNoInput", Date(2012, 5, 30), "DigitStr", "20000101",
                  Date(2012, 5, 30)}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(DateCalcsEntry, TypedJulianDayRecomputesModifiedJulian) {
  // Julian Day 2451545 is 1 January 2000, and processing the new input gives 2451545 − 2400001 =
  // 51544, so both texts follow from the date the entry set.
  const DateCalcsInput input = EnterDateCalcsField("JulianDay", "2451545", {Date(2012, 5, 30)});
  EXPECT_EQ(Text(ProcessDateCalcs(input, NumberPreferences{}), "ModifiedJulian"), "51544");
}

struct EntryErrorCase {
  const char* Name;
  const char* Field;
  const char* Typed;
  // Resource text that the error message must equal.
  ResText Message;
};

void PrintTo(const EntryErrorCase& c, std::ostream* os) { *os << c.Name; }

class DateCalcsEntryError : public ::testing::TestWithParam<EntryErrorCase> {};

TEST_P(DateCalcsEntryError, RaisesBeforeClamping) {
  const EntryErrorCase& c = GetParam();
  try {
    EnterDateCalcsField(c.Field, c.Typed, {Date(2012, 5, 30)});
    // Reached only when nothing was thrown; any other exception type escapes the catch and
    // GoogleTest reports it as a failure too.
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    // The message is compared with the resource text, not just the exception type.
    EXPECT_EQ(e.what(), ResourceText(c.Message));
  }
}

// Values outside the calendar raise rather than clamp. Julian Day 0 and 1000000 fall before year 1
// and give InvalidDate, while 6000000 and the twenty-digit value fall after 9999 and give
// InvalidDateEncode. Modified Julian −2400001 is Julian Day 0 by the 2400001 offset, so it takes
// the same message.
INSTANTIATE_TEST_SUITE_P(
    OutsideCalendar, DateCalcsEntryError,
    ::testing::Values(
        EntryErrorCase{"JulianDayZero", "JulianDay", "0", ResText::InvalidDate},
        EntryErrorCase{"JulianDayBeforeYear1", "JulianDay", "1000000", ResText::InvalidDate},
        EntryErrorCase{"JulianDayAfter9999", "JulianDay", "6000000", ResText::InvalidDateEncode},
        EntryErrorCase{"JulianDayHuge", "JulianDay", "99999999999999999999",
                       ResText::InvalidDateEncode},
        EntryErrorCase{"ModifiedJulianBeforeYear1", "ModifiedJulian", "-2400001",
                       ResText::InvalidDate},
        EntryErrorCase{"ModifiedJulianAfter9999", "ModifiedJulian", "4000000",
                       ResText::InvalidDateEncode}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
