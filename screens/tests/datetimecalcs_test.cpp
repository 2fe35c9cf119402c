/*
 * Checks a screen that measures the span between two moments, each a day number plus a time of day
 * as a fraction of a day, under a clock pinned to 30 May 2012 14:30 and default English formats.
 * ProcessDateTimeCalcs turns a DateTimeCalcsInput into one text per row of DateTimeCalcsRows, and
 * GetLogInfo joins the subject with the rows whose log boxes are checked. EnterDateTimeCalcsField
 * and EnterDateTimeCalcsYMDHM go the other way: they move whichever moment is not fixed and clamp
 * it into the working date range. Presets, the opening state and Clear read the pinned clock, so
 * any test that re-pins it or changes the format settings restores them for the tests after it.
 */
#include "DateTimeCalcs.h"

#include "Clock.h"
#include "FormatSettings.h"
#include "QAVKITDateTime.h"
#include "WorkingDateRange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// English day-month-year with "/", the clock on Wednesday 30 May 2012 at 14:30.
class EnglishDatesPinnedClock : public ::testing::Environment {
public:
  // Runs once before any test, and every expected text below assumes these settings and this
  // moment.
  void SetUp() override {
    CurrentFormatSettings() = FormatSettings{};
    // 14.5 / 24 is 0.6041…, which is 14:30, so "now" is Today at 14:30.
    PinClock(Today + 14.5 / 24);
  }
  // Unpins the clock after the last test.
  void TearDown() override { PinClock(std::nullopt); }
  // Kept public so the tests that pin their own moment can re-pin the clock to Today + 14.5 / 24
  // afterwards.
  static constexpr TDateTime Today = 41059; // 30 May 2012
};

// Held in a namespace-scope constant so registration happens during static initialisation, before
// the test runner starts; googletest takes ownership of the environment.
const auto* const Environment = ::testing::AddGlobalTestEnvironment(new EnglishDatesPinnedClock);

// Gives the day number of a calendar date; the tests add Time() to it where they need one combined
// moment.
TDateTime Date(int y, int m, int d) { return EncodeDateChecked(y, m, d); }
// Gives the time of day as a fraction of 1440 minutes: Time(6, 0) is 360 / 1440 = 0.25 and
// Time(23, 59) is 1439 / 1440.
double Time(int h, int n) { return (h * 60 + n) / 1440.0; }

// Looks up a row by field name; at() throws std::out_of_range if the index falls outside the
// texts.
std::string Text(const ScreenOutput& out, std::string_view field) {
  return out.Texts.at(RowIndex(DateTimeCalcsRows, field));
}

// Every box the screen shows checked: the five year-to-minute fields share the hidden row's.
LogStates EveryLogBox() {
  // Holds one flag per row, in DateTimeCalcsRows order, which is the shape GetLogInfo takes.
  LogStates states;
  // A row is flagged only if it names a log box, so rows with an empty LogBox stay false even
  // here.
  for (const ResultRow& row : DateTimeCalcsRows)
    states.push_back(!row.LogBox.empty());
  return states;
}

const NumberPreferences Defaults{};                   // 2 decimals, thousands, no trimming
// OneDaySixHoursTrimmedPlain shows the effect: 30.00 becomes "30", and 0.178571… keeps its six
// places.
const NumberPreferences TrimmedPlain{6, true, false}; // 6 decimals trimmed, no grouping
// Under this setting the expected texts group digits in twos after the last three, as in
// 30,68,037.00.
const NumberPreferences Lakh{2, false, true, true};

// These aliases keep the case tables short.
constexpr FixedDate First = FixedDate::First;
constexpr FixedDate Second = FixedDate::Second;

// ---- Process ------------------------------------------------------------------------------

struct ProcessCase {
  // Used as the test-name suffix and, through PrintTo, in failure messages.
  const char* Name;
  DateTimeCalcsInput Input;
  NumberPreferences Prefs;
  // Pairs each row name with its expected text; rows not listed are not checked for that case.
  std::vector<std::pair<std::string, std::string>> Fields;
};

// Lets googletest print a failing parameter by its name rather than as raw bytes.
void PrintTo(const ProcessCase& c, std::ostream* os) { *os << c.Name; }

class DateTimeProcess : public ::testing::TestWithParam<ProcessCase> {};

TEST_P(DateTimeProcess, ShowsFields) {
  const ProcessCase& c = GetParam();
  // The output depends on the input, the preferences and the global format settings set by the
  // environment.
  const ScreenOutput out = ProcessDateTimeCalcs(c.Input, c.Prefs);
  // Uses ASSERT rather than EXPECT because, with a different row count, the Text lookups below
  // could throw.
  ASSERT_EQ(out.Texts.size(), DateTimeCalcsRows.size());
  // This screen reports no check box states of its own.
  EXPECT_TRUE(out.CheckBoxes.empty());
  // Streams the field name into the failure message so a wrong row is named.
  for (const auto& [field, text] : c.Fields)
    EXPECT_EQ(Text(out, field), text) << field;
}

// Worked spans: 1 Jan 00:00 to 2 Jan 06:00 is 1.25 days, 1.25 / 7 = 0.1786 weeks, 30 hours and
// 1,800 minutes. February 2012 from the 1st to the 29th at 23:59 is 28 × 1440 + 1439 = 41,759
// minutes. Going backwards, only the leading non-zero component of the split carries the minus
// sign: -5.5 hours shows hours -5 and minutes 30, and -2.25 days shows days -2 and hours 6. The
// whole working range is 3,068,037 days less one minute, so its 73,632,888 hours less 1/60 round
// to 7,36,32,887.98.
INSTANTIATE_TEST_SUITE_P(
    Spans, DateTimeProcess,
    ::testing::Values(
        ProcessCase{"OneDaySixHours",
                    {Date(2012, 1, 1), 0, Date(2012, 1, 2), Time(6, 0)},
                    Defaults,
                    {{"ExactDaysApart", "1.25"},
                     {"ExactWeeksApart", "0.18"},
                     {"HoursApart", "30.00"},
                     {"MinutesApart", "1,800.00"},
                     {"YMDYears", "0"},
                     {"YMDMonths", "0"},
                     {"YMDDays", "1"},
                     {"YMDHrs", "6"},
                     {"YMDMins", "0"},
                     {"YMD", "0 years 0 months 1 days 6 hours 0 mins"},
                     {"DDDHHMM", "1:06:00"}}},
        ProcessCase{"OneDaySixHoursTrimmedPlain",
                    {Date(2012, 1, 1), 0, Date(2012, 1, 2), Time(6, 0)},
                    TrimmedPlain,
                    {{"ExactDaysApart", "1.25"},
                     {"ExactWeeksApart", "0.178571"},
                     {"HoursApart", "30"},
                     {"MinutesApart", "1800"}}},
        ProcessCase{"LeapFebruaryWholeMonth",
                    {Date(2012, 2, 1), 0, Date(2012, 2, 29), Time(23, 59)},
                    Defaults,
                    {{"MinutesApart", "41,759.00"},
                     {"YMD", "0 years 0 months 28 days 23 hours 59 mins"},
                     {"DDDHHMM", "28:23:59"}}},
        ProcessCase{"EndTimeBeforeStartTime",
                    {Date(2012, 1, 1), Time(18, 0), Date(2012, 1, 3), Time(6, 0)},
                    Defaults,
                    {{"ExactDaysApart", "1.50"},
                     {"YMD", "0 years 0 months 1 days 12 hours 0 mins"},
                     {"DDDHHMM", "1:12:00"}}},
        ProcessCase{"BackwardUnderADay",
                    {Date(2012, 1, 2), Time(6, 0), Date(2012, 1, 2), Time(0, 30)},
                    Defaults,
                    {{"ExactDaysApart", "-0.23"},
                     {"HoursApart", "-5.50"},
                     {"MinutesApart", "-330.00"},
                     {"YMDHrs", "-5"},
                     {"YMDMins", "30"},
                     {"DDDHHMM", "-0:05:30"}}},
        ProcessCase{"BackwardOverADay",
                    {Date(2012, 1, 3), Time(6, 0), Date(2012, 1, 1), 0},
                    Defaults,
                    {{"ExactDaysApart", "-2.25"},
                     {"YMDDays", "-2"},
                     {"YMDHrs", "6"},
                     {"DDDHHMM", "-2:06:00"}}},
        ProcessCase{"SameMoment",
                    {Date(2012, 1, 3), Time(6, 0), Date(2012, 1, 3), Time(6, 0)},
                    Defaults,
                    {{"ExactDaysApart", "0.00"}, {"DDDHHMM", "0:00:00"}}},
        // 29 December 1899 06:00 is -1.25: its time of day is subtracted from the day.
        ProcessCase{"AcrossDayZero",
                    {-1, Time(6, 0), 0, 0},
                    Defaults,
                    {{"ExactDaysApart", "0.75"},
                     {"HoursApart", "18.00"},
                     {"YMD", "0 years 0 months 0 days 18 hours 0 mins"},
                     {"DDDHHMM", "0:18:00"}}},
        ProcessCase{"WholeWorkingRangeLakh",
                    {MinWorkingDate, 0, MaxWorkingDate, Time(23, 59)},
                    Lakh,
                    {{"ExactDaysApart", "30,68,037.00"},
                     {"ExactWeeksApart", "4,38,291.00"},
                     {"HoursApart", "7,36,32,887.98"},
                     {"MinutesApart", "4,41,79,73,279.00"},
                     {"YMDYears", "8,399"},
                     {"DDDHHMM", "3068036:23:59"}}}),
    [](const auto& info) { return std::string(info.param.Name); });

// The DDD:HH:MM text takes its separator from the current format settings rather than always using
// a colon.
TEST(DateTimeProcess, FollowsTheTimeSeparator) {
  // This global change would reach every later test, so it is undone right after the call, before
  // anything that could throw.
  CurrentFormatSettings().TimeSeparator = ".";
  const ScreenOutput out =
      ProcessDateTimeCalcs({Date(2012, 1, 1), 0, Date(2012, 1, 13), Time(5, 30)}, Defaults);
  CurrentFormatSettings() = FormatSettings{};
  // 1 Jan 00:00 to 13 Jan 05:30 is 12 days 5 hours 30 minutes, shown as 12.05.30.
  EXPECT_EQ(Text(out, "DDDHHMM"), "12.05.30");
}

// ---- The calculation line -----------------------------------------------------------------

TEST(DateTimeLog, NoBoxesByDesignAndEveryBoxInLogOrder) {
  // Uses the same span as OneDaySixHours, so the logged values match that case's texts.
  const ScreenOutput out =
      ProcessDateTimeCalcs({Date(2012, 1, 1), 0, Date(2012, 1, 2), Time(6, 0)}, Defaults);
  // The designed states check no box, which leaves only the subject: both moments in the pinned
  // d/m/y format, followed by two spaces.
  EXPECT_EQ(GetLogInfo(out, DateTimeCalcsRows, DesignedLogStates(DateTimeCalcsRows)),
            "01/01/2012 00:00 to 02/01/2012 06:00  ");
  // With every box checked, the labelled values follow the subject in this order: days, hours,
  // weeks, minutes, then the two split forms; the five year-to-minute rows add no entries of their
  // own.
  EXPECT_EQ(GetLogInfo(out, DateTimeCalcsRows, EveryLogBox()),
            "01/01/2012 00:00 to 02/01/2012 06:00   Exact Days Apart: 1.25 Hours Apart: 30.00"
            " Exact Weeks Apart: 0.18 Minutes Apart: 1,800.00"
            " YMD-HM Apart: 0 years 0 months 1 days 6 hours 0 mins DDD:HH:MM Apart: 1:06:00");
}

// ---- Reverse entry ------------------------------------------------------------------------

struct Moment {
  // Day number of the moment.
  TDateTime Date;
  // Time of day as a fraction of a day; every case here stays within 0 to below 1.
  double Time;
};

// One typed entry: the field named by Field receives Typed, while Current holds both moments and
// which one is fixed.
struct EntryCase {
  const char* Name;
  DateTimeCalcsInput Current;
  const char* Field;
  // Raw text as a user would type it, including thousands separators ("1,530") and exponents
  // ("1e9").
  const char* Typed;
  Moment Start; // expected
  Moment End;
};

void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.Name; }

// Dates must match exactly; times are compared in milliseconds because arithmetic in fractions of
// a day can leave rounding error.
void ExpectMoment(TDateTime date, double time, const Moment& expected) {
  // Compares exactly so that a clamped or carried day must land on the precise day number.
  EXPECT_EQ(date, expected.Date);
  // Within a millisecond: a hair before the minute would show the minute before.
  EXPECT_NEAR(time * 86400000, expected.Time * 86400000, 0.5);
}

class DateTimeEntry : public ::testing::TestWithParam<EntryCase> {};

// Besides the two moments, an entry must not change which side is fixed.
TEST_P(DateTimeEntry, MovesTheOtherMoment) {
  const EntryCase& c = GetParam();
  // Entries use the default two-decimal preferences, which matters when the typed text equals what
  // the field already shows.
  const DateTimeCalcsInput moved = EnterDateTimeCalcsField(c.Field, c.Typed, c.Current, Defaults);
  ExpectMoment(moved.StartDate, moved.StartTime, c.Start);
  ExpectMoment(moved.EndDate, moved.EndTime, c.End);
  EXPECT_EQ(moved.Fixed, c.Current.Fixed);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, DateTimeEntry,
    ::testing::Values(
        EntryCase{"HoursSecondFixed",
                  {Date(2012, 3, 1), 0, Date(2012, 3, 3), Time(12, 0), Second},
                  "HoursApart",
                  "36",
                  {Date(2012, 3, 2), 0},
                  {Date(2012, 3, 3), Time(12, 0)}},
        EntryCase{"DaysFirstFixed",
                  {Date(2012, 1, 1), Time(12, 0), Date(2012, 5, 1), 0, First},
                  "ExactDaysApart",
                  "1.5",
                  {Date(2012, 1, 1), Time(12, 0)},
                  {Date(2012, 1, 3), 0}},
        EntryCase{"WeeksSecondFixed",
                  {Date(2012, 1, 1), 0, Date(2012, 5, 30), Time(14, 30), Second},
                  "ExactWeeksApart",
                  "1",
                  {Date(2012, 5, 23), Time(14, 30)},
                  {Date(2012, 5, 30), Time(14, 30)}},
        EntryCase{"MinutesMoveTheDateToo",
                  {Date(2012, 1, 1), Time(10, 0), Date(2012, 5, 1), 0, First},
                  "MinutesApart",
                  "1,530",
                  {Date(2012, 1, 1), Time(10, 0)},
                  {Date(2012, 1, 2), Time(11, 30)}},
        EntryCase{"OneHourIsAWholeMinute",
                  {Date(2012, 1, 1), 0, Date(2012, 5, 1), 0, First},
                  "HoursApart",
                  "1",
                  {Date(2012, 1, 1), 0},
                  {Date(2012, 1, 1), Time(1, 0)}},
        EntryCase{"NegativeHoursFirstFixed",
                  {Date(2012, 1, 1), Time(2, 0), Date(2012, 5, 1), 0, First},
                  "HoursApart",
                  "-3",
                  {Date(2012, 1, 1), Time(2, 0)},
                  {Date(2011, 12, 31), Time(23, 0)}},
        EntryCase{"DaysOntoDayZero",
                  {-1, Time(6, 0), Date(2012, 5, 1), 0, First},
                  "ExactDaysApart",
                  "1",
                  {-1, Time(6, 0)},
                  {0, Time(6, 0)}},
        EntryCase{"HoursBackAcrossDayZero",
                  {Date(2012, 1, 1), 0, 1, Time(6, 0), Second},
                  "HoursApart",
                  "48",
                  {-1, Time(6, 0)},
                  {1, Time(6, 0)}},
        EntryCase{"HoursIntoTheDayBeforeDayZero",
                  {Date(2012, 1, 1), 0, 0, Time(3, 0), Second},
                  "HoursApart",
                  "6",
                  {-1, Time(21, 0)},
                  {0, Time(3, 0)}},
        EntryCase{"DaysPastTheLatestDate",
                  {Date(2012, 1, 1), Time(6, 0), Date(2012, 5, 1), 0, First},
                  "ExactDaysApart",
                  "1e9",
                  {Date(2012, 1, 1), Time(6, 0)},
                  {MaxWorkingDate, 0}},
        EntryCase{"NegativeDaysBeforeTheEarliestDate",
                  {Date(2012, 1, 1), Time(6, 0), Date(2012, 5, 1), 0, First},
                  "ExactDaysApart",
                  "-1e9",
                  {Date(2012, 1, 1), Time(6, 0)},
                  {MinWorkingDate, 0}},
        EntryCase{"HoursBeforeTheEarliestDate",
                  {Date(2012, 1, 1), Time(6, 0), Date(1600, 1, 1), Time(6, 0), Second},
                  "HoursApart",
                  "7",
                  {MinWorkingDate, 0},
                  {Date(1600, 1, 1), Time(6, 0)}},
        EntryCase{"LastDayOfTheRangeKeepsItsTime",
                  {Date(9999, 12, 30), Time(6, 0), Date(2012, 5, 1), 0, First},
                  "HoursApart",
                  "30",
                  {Date(9999, 12, 30), Time(6, 0)},
                  {MaxWorkingDate, Time(12, 0)}},
        // The edit shows 0.01 for 20 minutes; typing what it shows keeps the exact span.
        EntryCase{"ShownTextKeepsTheExactSpan",
                  {Date(2012, 1, 1), 0, Date(2012, 1, 1), Time(0, 20), First},
                  "ExactDaysApart",
                  "0.01",
                  {Date(2012, 1, 1), 0},
                  {Date(2012, 1, 1), Time(0, 20)}},
        EntryCase{"ChangedTextMovesTheEnd",
                  {Date(2012, 1, 1), 0, Date(2012, 1, 1), Time(0, 20), First},
                  "ExactDaysApart",
                  "0.5",
                  {Date(2012, 1, 1), 0},
                  {Date(2012, 1, 1), Time(12, 0)}},
        EntryCase{"HoursComponentKeepsTheOthers",
                  {Date(2012, 1, 1), 0, Date(2012, 1, 2), Time(6, 0), First},
                  "YMDHrs",
                  "5",
                  {Date(2012, 1, 1), 0},
                  {Date(2012, 1, 2), Time(5, 0)}},
        EntryCase{"YearsComponentSecondFixed",
                  {Date(2012, 1, 1), 0, Date(2012, 1, 2), Time(6, 0), Second},
                  "YMDYears",
                  "1",
                  {Date(2011, 1, 1), 0},
                  {Date(2012, 1, 2), Time(6, 0)}},
        EntryCase{"NotTypedIn",
                  {Date(2012, 1, 1), 0, Date(2012, 1, 2), Time(6, 0), First},
                  "DDDHHMM",
                  "5",
                  {Date(2012, 1, 1), 0},
                  {Date(2012, 1, 2), Time(6, 0)}}),
    [](const auto& info) { return std::string(info.param.Name); });

// The subject must show the moved end at exactly 07:00, so the hour entry lands on the minute and
// not a hair before it.
TEST(DateTimeEntry, MovedEndShowsTheTypedHours) {
  const DateTimeCalcsInput moved = EnterDateTimeCalcsField(
      "HoursApart", "7", {Date(2012, 1, 1), 0, Date(2012, 5, 1), 0, First}, Defaults);
  // Subject is the text GetLogInfo starts with when no box is checked.
  EXPECT_EQ(ProcessDateTimeCalcs(moved, Defaults).Subject,
            "01/01/2012 00:00 to 01/01/2012 07:00  ");
}

// A whole YMD-HM span entered at once; components may be negative, and they are 64-bit, with cases
// reaching 9000 years.
struct YMDHMCase {
  const char* Name;
  DateTimeCalcsInput Current;
  std::int64_t Years, Months, Days, Hours, Minutes;
  Moment Moved; // the side that moves
};

void PrintTo(const YMDHMCase& c, std::ostream* os) { *os << c.Name; }

class DateTimeYMDHM : public ::testing::TestWithParam<YMDHMCase> {};

// Whichever side is fixed must come back unchanged, and only the other side is compared with
// Moved.
TEST_P(DateTimeYMDHM, MovesByTheCalendarThenTheClock) {
  const YMDHMCase& c = GetParam();
  // Unlike EnterDateTimeCalcsField, this takes numbers directly, with no text and no preferences.
  const DateTimeCalcsInput moved =
      EnterDateTimeCalcsYMDHM(c.Years, c.Months, c.Days, c.Hours, c.Minutes, c.Current);
  if (c.Current.Fixed == FixedDate::First) {
    ExpectMoment(moved.StartDate, moved.StartTime, {c.Current.StartDate, c.Current.StartTime});
    ExpectMoment(moved.EndDate, moved.EndTime, c.Moved);
  } else {
    ExpectMoment(moved.StartDate, moved.StartTime, c.Moved);
    ExpectMoment(moved.EndDate, moved.EndTime, {c.Current.EndDate, c.Current.EndTime});
  }
}

// Years apply before months, each clipping to the month's end: 29 Feb 2012 plus a year is 28 Feb
// 2013, and a month more is 28 Mar, not 29 Mar. A negative component turns itself and every
// smaller one backwards: 1 day, -2 hours, 30 minutes from 31 Jan 10:00 is 1 Feb 10:00 less 2 h 30
// m, which is 07:30; -1 day, 2 hours, 30 minutes goes back 1 day 2 h 30 m to 30 Jan 07:30. With
// the second side fixed the span is subtracted. Years beyond either end clamp to that edge of the
// working range at 00:00.
INSTANTIATE_TEST_SUITE_P(
    Spans, DateTimeYMDHM,
    ::testing::Values(YMDHMCase{"MonthClipsToItsEnd",
                                {Date(2012, 1, 31), Time(10, 0), 0, 0, First},
                                0,
                                1,
                                0,
                                0,
                                0,
                                {Date(2012, 2, 29), Time(10, 0)}},
                      YMDHMCase{"LeapDayYearThenMonth",
                                {Date(2012, 2, 29), Time(10, 0), 0, 0, First},
                                1,
                                1,
                                0,
                                0,
                                0,
                                {Date(2013, 3, 28), Time(10, 0)}},
                      YMDHMCase{"NegativeHoursCarryToMinutes",
                                {Date(2012, 1, 31), Time(10, 0), 0, 0, First},
                                0,
                                0,
                                1,
                                -2,
                                30,
                                {Date(2012, 2, 1), Time(7, 30)}},
                      YMDHMCase{"NegativeDaysCarryToTheClock",
                                {Date(2012, 1, 31), Time(10, 0), 0, 0, First},
                                0,
                                0,
                                -1,
                                2,
                                30,
                                {Date(2012, 1, 30), Time(7, 30)}},
                      YMDHMCase{"NegativeYearsCarryDown",
                                {Date(2013, 7, 15), Time(10, 0), 0, 0, First},
                                -1,
                                2,
                                0,
                                1,
                                0,
                                {Date(2012, 5, 15), Time(9, 0)}},
                      YMDHMCase{"HoursPastMidnight",
                                {Date(2012, 1, 31), Time(22, 0), 0, 0, First},
                                0,
                                0,
                                0,
                                3,
                                0,
                                {Date(2012, 2, 1), Time(1, 0)}},
                      YMDHMCase{"SecondFixedSubtracts",
                                {0, 0, Date(2012, 5, 30), Time(14, 30), Second},
                                0,
                                0,
                                1,
                                6,
                                0,
                                {Date(2012, 5, 29), Time(8, 30)}},
                      YMDHMCase{"SecondFixedBeforeDayZero",
                                {0, 0, 1, Time(6, 0), Second},
                                0,
                                0,
                                0,
                                12,
                                0,
                                {0, Time(18, 0)}},
                      YMDHMCase{"YearsPastTheCalendar",
                                {Date(2012, 1, 31), Time(22, 0), 0, 0, First},
                                9000,
                                0,
                                0,
                                0,
                                0,
                                {MaxWorkingDate, 0}},
                      YMDHMCase{"YearsBelowTheEarliestDate",
                                {0, 0, Date(2012, 5, 30), Time(14, 30), Second},
                                500,
                                0,
                                0,
                                0,
                                0,
                                {MinWorkingDate, 0}}),
    [](const auto& info) { return std::string(info.param.Name); });

// ---- Presets and Clear --------------------------------------------------------------------

struct PresetCase {
  const char* Name;
  RangePreset Preset;
  // The moment the clock is pinned to for this case, date and time combined.
  TDateTime Now;
  Moment Start;
  Moment End;
};

void PrintTo(const PresetCase& c, std::ostream* os) { *os << c.Name; }

// TearDown re-pins the clock to the environment's moment, since each case pins its own Now.
class DateTimePreset : public ::testing::TestWithParam<PresetCase> {
protected:
  void TearDown() override { PinClock(EnglishDatesPinnedClock::Today + 14.5 / 24); }
};

TEST_P(DateTimePreset, SetsBothMoments) {
  const PresetCase& c = GetParam();
  PinClock(c.Now);
  // Uses distinct times on both sides so SwapDates can show that times travel with their dates,
  // and fixes Second to show that presets leave Fixed alone.
  const DateTimeCalcsInput current{Date(2001, 2, 3), Time(1, 2), Date(2001, 4, 5), Time(3, 4),
                                   Second};
  const DateTimeCalcsInput next = DateTimeCalcsPreset(c.Preset, current);
  ExpectMoment(next.StartDate, next.StartTime, c.Start);
  ExpectMoment(next.EndDate, next.EndTime, c.End);
  // Fixed is carried over from the current input rather than reset to First.
  EXPECT_EQ(next.Fixed, Second);
}

// The month and year presets run from the first day at 00:00 to the last day at 23:59, and the "to
// date" presets end at the pinned moment itself. February 2012 ends on the 29th, and LastMonth and
// NextMonth taken from 30 May give all of April and all of June.
INSTANTIATE_TEST_SUITE_P(Buttons, DateTimePreset,
                         ::testing::Values(PresetCase{"YearToDateEndsNow",
                                                      RangePreset::YearToDate,
                                                      Date(2012, 5, 30) + Time(14, 30),
                                                      {Date(2012, 1, 1), 0},
                                                      {Date(2012, 5, 30), Time(14, 30)}},
                                           PresetCase{"ThisYear",
                                                      RangePreset::ThisYear,
                                                      Date(2012, 5, 30) + Time(14, 30),
                                                      {Date(2012, 1, 1), 0},
                                                      {Date(2012, 12, 31), Time(23, 59)}},
                                           PresetCase{"MonthToDateEndsNow",
                                                      RangePreset::MonthToDate,
                                                      Date(2012, 5, 30) + Time(14, 30),
                                                      {Date(2012, 5, 1), 0},
                                                      {Date(2012, 5, 30), Time(14, 30)}},
                                           PresetCase{"ThisMonthLeapFebruary",
                                                      RangePreset::ThisMonth,
                                                      Date(2012, 2, 10) + Time(9, 0),
                                                      {Date(2012, 2, 1), 0},
                                                      {Date(2012, 2, 29), Time(23, 59)}},
                                           PresetCase{"LastMonth",
                                                      RangePreset::LastMonth,
                                                      Date(2012, 5, 30) + Time(14, 30),
                                                      {Date(2012, 4, 1), 0},
                                                      {Date(2012, 4, 30), Time(23, 59)}},
                                           PresetCase{"NextMonth",
                                                      RangePreset::NextMonth,
                                                      Date(2012, 5, 30) + Time(14, 30),
                                                      {Date(2012, 6, 1), 0},
                                                      {Date(2012, 6, 30), Time(23, 59)}},
                                           PresetCase{"SwapDatesWithTheirTimes",
                                                      RangePreset::SwapDates,
                                                      Date(2012, 5, 30) + Time(14, 30),
                                                      {Date(2001, 4, 5), Time(3, 4)},
                                                      {Date(2001, 2, 3), Time(1, 2)}}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The default-constructed input shows that this preset does not depend on the moments passed in.
TEST(DateTimePreset, ThisMonthOfALeapFebruaryIs41759Minutes) {
  PinClock(Date(2012, 2, 10) + Time(9, 0));
  const DateTimeCalcsInput month = DateTimeCalcsPreset(RangePreset::ThisMonth, {});
  // Re-pins the clock as the fixture's TearDown does, so no later test sees February.
  PinClock(EnglishDatesPinnedClock::Today + 14.5 / 24);
  // Compares exactly: the end time must be precisely 1439/1440, not 23:59 less a rounding error.
  EXPECT_EQ(month.EndTime, 1439.0 / 1440);
  // 28 × 1440 + 1439 = 41,759 minutes, the same as LeapFebruaryWholeMonth.
  EXPECT_EQ(Text(ProcessDateTimeCalcs(month, Defaults), "MinutesApart"), "41,759.00");
}

TEST(DateTimeOpening, YearToDateWithTheFirstDateFixed) {
  // Reads the environment's pinned clock, so year to date ends at 30 May 2012 14:30.
  const DateTimeCalcsInput opening = DateTimeCalcsOpening();
  ExpectMoment(opening.StartDate, opening.StartTime, {Date(2012, 1, 1), 0});
  ExpectMoment(opening.EndDate, opening.EndTime, {Date(2012, 5, 30), Time(14, 30)});
  EXPECT_EQ(opening.Fixed, First);
}

TEST(DateTimeClear, TodayAndNowOnBothSidesEveryLogBoxUnchecked) {
  // Both moments go to the pinned now, while Fixed stays as given.
  const DateTimeCalcsInput cleared =
      ClearDateTimeCalcsInput({Date(2001, 2, 3), Time(1, 2), Date(2001, 4, 5), Time(3, 4), Second});
  ExpectMoment(cleared.StartDate, cleared.StartTime, {Date(2012, 5, 30), Time(14, 30)});
  ExpectMoment(cleared.EndDate, cleared.EndTime, {Date(2012, 5, 30), Time(14, 30)});
  EXPECT_EQ(cleared.Fixed, Second);
  // Clear leaves the log boxes in their designed states, and the designed states check none.
  EXPECT_EQ(DesignedLogStates(DateTimeCalcsRows), LogStates(DateTimeCalcsRows.size(), false));
}

} // namespace
