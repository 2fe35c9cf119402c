/*
 * Checks the Date Range screen through GoogleTest. It covers the span texts ProcessDateRangeCalcs
 * gives for two dates under three sets of number preferences, and the calculation line. It covers
 * EnterDateRangeCalcsField and EnterDateRangeCalcsYMD moving whichever date is not fixed, plus the
 * preset buttons, the opening input and Clear. A global environment fixes the date format and pins
 * the clock at 14:30 on 30 May 2012; the preset fixture repins the clock for each case and
 * restores that time afterwards. Every move past either end of the working range is expected to
 * land on MinWorkingDate or MaxWorkingDate.
 */
#include "DateRangeCalcs.h"

#include "Clock.h"
#include "FormatSettings.h"
#include "QAVKITDateTime.h"
#include "WorkingDateRange.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// English day-month-year with "/", the clock on Wednesday 30 May 2012 at 14:30.
class EnglishDatesPinnedClock : public ::testing::Environment {
public:
  void SetUp() override {
    // Default format settings give the "20/05/2012" form the log lines expect.
    CurrentFormatSettings() = FormatSettings{};
    // 14.5/24 of a day is 14:30, a time of day the opening and Clear cases expect to be dropped
    // from today.
    PinClock(EncodeDateChecked(2012, 5, 30) + 14.5 / 24);
  }
  // Runs after the last test, passing no time where SetUp passed one.
  void TearDown() override { PinClock(std::nullopt); }
};

// GoogleTest owns the environment; the namespace-scope constant registers it during static
// initialisation.
const auto* const Environment = ::testing::AddGlobalTestEnvironment(new EnglishDatesPinnedClock);

TDateTime Date(int y, int m, int d) { return EncodeDateChecked(y, m, d); }

std::string Text(const ScreenOutput& out, std::string_view field) {
  // Reads a field's text at its row position in DateRangeCalcsRows; at() fails with
  // std::out_of_range if Texts is too short.
  return out.Texts.at(RowIndex(DateRangeCalcsRows, field));
}

// Every box the screen shows checked: the three year/month/day fields share the hidden row's.
LogStates EveryLogBox() {
  LogStates states;
  for (const ResultRow& row : DateRangeCalcsRows)
    states.push_back(!row.LogBox.empty());
  return states;
}

// Default preferences group by thousands: "3,068,036".
const NumberPreferences Defaults{};
// Shows integers ungrouped: "-3068036".
const NumberPreferences Plain{2, false, false, false};
// Groups the lakh way, three digits at the right and then twos: "30,68,036".
const NumberPreferences Lakh{2, false, true, true};

// ---- Process ------------------------------------------------------------------------------

struct ProcessCase {
  const char* Name;
  TDateTime Start;
  TDateTime End;
  // Number preferences every integer text of the case is formatted with, YMD parts included.
  NumberPreferences Prefs;
  // Field name and expected text pairs, checked in the listed order.
  std::vector<std::pair<std::string, std::string>> Fields;
};

void PrintTo(const ProcessCase& c, std::ostream* os) { *os << c.Name; }

class DateRangeProcess : public ::testing::TestWithParam<ProcessCase> {};

TEST_P(DateRangeProcess, ShowsFields) {
  const ProcessCase& c = GetParam();
  const ScreenOutput out = ProcessDateRangeCalcs({c.Start, c.End}, c.Prefs);
  // One text per row, the year, month and day rows included.
  ASSERT_EQ(out.Texts.size(), DateRangeCalcsRows.size());
  // The screen reports no check boxes.
  EXPECT_TRUE(out.CheckBoxes.empty());
  // WeekDaysApart is 0 for the same Wednesday but −1 for the same Saturday or for 25 December
  // 2012, a Tuesday; from Thursday 10 May to Sunday 20 May 2012 it counts 6, and −6 backward.
  for (const auto& [field, text] : c.Fields)
    EXPECT_EQ(Text(out, field), text) << field;
}

// Worked examples: 31 January to 1 March 2013 is 29 days, 29/7 truncated to 4 weeks, and 31 under
// both 360-day rules, since the 31st counts as the 30th: 2×30 + (1 − 30) = 31. From 29 February to
// 31 March 2012 the US rule also takes 29 February as a month end, 30 + (30 − 30) = 30, while the
// Euro rule keeps the 29th, 30 + (30 − 29) = 31. A backward span puts the sign on its leading
// nonzero unit: −1 years 2 months. The whole range, 8399 years 11 months 30 days, is 3,024,000 in
// 360-day terms.
INSTANTIATE_TEST_SUITE_P(
    Spans, DateRangeProcess,
    ::testing::Values(
        ProcessCase{"SameWorkingDay",
                    Date(2012, 5, 30),
                    Date(2012, 5, 30),
                    Defaults,
                    {{"DaysApart", "0"},
                     {"WeeksApart", "0"},
                     {"WeekDaysApart", "0"},
                     {"DaysApartUS", "0"},
                     {"DaysApartEuro", "0"},
                     {"YMDYears", "0"},
                     {"YMDMonths", "0"},
                     {"YMDDays", "0"},
                     {"YMD", "0 years 0 months 0 days"}}},
        ProcessCase{"SameSaturday",
                    Date(2012, 6, 2),
                    Date(2012, 6, 2),
                    Defaults,
                    {{"DaysApart", "0"}, {"WeekDaysApart", "-1"}}},
        ProcessCase{"SameChristmasTuesday",
                    Date(2012, 12, 25),
                    Date(2012, 12, 25),
                    Defaults,
                    {{"WeekDaysApart", "-1"}}},
        ProcessCase{"Jan31ToMar1CommonYear",
                    Date(2013, 1, 31),
                    Date(2013, 3, 1),
                    Defaults,
                    {{"DaysApart", "29"},
                     {"WeeksApart", "4"},
                     {"WeekDaysApart", "21"},
                     {"DaysApartUS", "31"},
                     {"DaysApartEuro", "31"},
                     {"YMD", "0 years 1 months 1 days"}}},
        ProcessCase{"MonthEndsTheTwo360Rules",
                    Date(2012, 2, 29),
                    Date(2012, 3, 31),
                    Defaults,
                    {{"DaysApartUS", "30"}, {"DaysApartEuro", "31"}}},
        ProcessCase{"TenDaysForward",
                    Date(2012, 5, 10),
                    Date(2012, 5, 20),
                    Defaults,
                    {{"DaysApart", "10"}, {"WeeksApart", "1"}, {"WeekDaysApart", "6"}}},
        ProcessCase{"TenDaysBackward",
                    Date(2012, 5, 20),
                    Date(2012, 5, 10),
                    Defaults,
                    {{"DaysApart", "-10"},
                     {"WeeksApart", "-1"},
                     {"WeekDaysApart", "-6"},
                     {"DaysApartUS", "-10"},
                     {"YMDYears", "0"},
                     {"YMDMonths", "0"},
                     {"YMDDays", "-10"},
                     {"YMD", "0 years 0 months -10 days"}}},
        ProcessCase{
            "OneYearTwoMonthsBackward",
            Date(2013, 7, 15),
            Date(2012, 5, 15),
            Defaults,
            {{"DaysApart", "-426"}, {"YMDYears", "-1"}, {"YMDMonths", "2"}, {"YMDDays", "0"}}},
        ProcessCase{"TwoMonthsBackward",
                    Date(2012, 7, 15),
                    Date(2012, 5, 12),
                    Defaults,
                    {{"YMDYears", "0"}, {"YMDMonths", "-2"}, {"YMDDays", "3"}}},
        ProcessCase{"WholeWorkingRangeGrouped",
                    MinWorkingDate,
                    MaxWorkingDate,
                    Defaults,
                    {{"DaysApart", "3,068,036"},
                     {"WeeksApart", "438,290"},
                     {"YMDYears", "8,399"},
                     {"YMDMonths", "11"},
                     {"YMDDays", "30"},
                     {"YMD", "8,399 years 11 months 30 days"}}},
        ProcessCase{"WholeWorkingRangeLakh",
                    MinWorkingDate,
                    MaxWorkingDate,
                    Lakh,
                    {{"DaysApart", "30,68,036"}, {"DaysApartUS", "30,24,000"}}},
        ProcessCase{"WholeWorkingRangePlain",
                    MaxWorkingDate,
                    MinWorkingDate,
                    Plain,
                    {{"DaysApart", "-3068036"}, {"YMDYears", "-8399"}}}),
    [](const auto& info) { return std::string(info.param.Name); });

// ---- The calculation line -----------------------------------------------------------------

TEST(DateRangeLog, DesignedEveryAndNoBoxes) {
  // The line joins both dates with " to "; the designed states check Days Apart alone.
  const ScreenOutput out = ProcessDateRangeCalcs({Date(2012, 5, 20), Date(2012, 5, 10)}, Defaults);
  EXPECT_EQ(GetLogInfo(out, DateRangeCalcsRows, DesignedLogStates(DateRangeCalcsRows)),
            "20/05/2012 to 10/05/2012   Days Apart: -10");
  // The year, month and day fields have no box of their own, so the combined YMD Apart entry
  // appears once.
  EXPECT_EQ(GetLogInfo(out, DateRangeCalcsRows, EveryLogBox()),
            "20/05/2012 to 10/05/2012   Days Apart: -10 Weeks Apart: -1 Weeks Days Apart: -6"
            " Days Apart (360/US): -10 Days Apart (360 Euro): -10"
            " YMD Apart: 0 years 0 months -10 days");
  // With no box checked, only the range and its two trailing spaces remain.
  EXPECT_EQ(GetLogInfo(out, DateRangeCalcsRows, LogStates(DateRangeCalcsRows.size(), false)),
            "20/05/2012 to 10/05/2012  ");
}

// ---- Reverse entry ------------------------------------------------------------------------

struct EntryCase {
  const char* Name;
  // Dates and fixed choice before typing; the fixed date stays where it is.
  DateRangeCalcsInput Current;
  const char* Field;
  const char* Typed;
  TDateTime Start; // expected
  TDateTime End;
};

void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.Name; }

class DateRangeEntry : public ::testing::TestWithParam<EntryCase> {};

// NotTypedIn shows that WeekDaysApart takes no input and leaves both dates as they were.
TEST_P(DateRangeEntry, MovesTheOtherDate) {
  const EntryCase& c = GetParam();
  // Typed text is read under the default preferences, so "1,000" in the cases reads as one
  // thousand.
  const DateRangeCalcsInput moved = EnterDateRangeCalcsField(c.Field, c.Typed, c.Current, Defaults);
  EXPECT_EQ(moved.StartDate, c.Start);
  EXPECT_EQ(moved.EndDate, c.End);
  // Entry never changes which date is fixed.
  EXPECT_EQ(moved.Fixed, c.Current.Fixed);
}

constexpr FixedDate First = FixedDate::First;
constexpr FixedDate Second = FixedDate::Second;

// With the first date fixed the end moves forward by the typed amount; with the second fixed the
// start moves back. So 7 days from 1 May gives 8 May, 7 back from 30 May gives 23 May, and −2
// weeks back from 30 May gives 13 June. "1,000" from 1 May 2012 reaches 26 January 2015, and "abc"
// reads as 0. Amounts past either end, or weeks whose day count overflows, stop at the working
// range. A YMD field replaces one unit of the shown span: 0 years 0 months 10 days with 3 months
// typed becomes 1 January to 11 April.
INSTANTIATE_TEST_SUITE_P(Fields, DateRangeEntry,
                         ::testing::Values(EntryCase{"DaysFirstFixed",
                                                     {Date(2012, 5, 1), Date(2012, 5, 30), First},
                                                     "DaysApart",
                                                     "7",
                                                     Date(2012, 5, 1),
                                                     Date(2012, 5, 8)},
                                           EntryCase{"DaysSecondFixed",
                                                     {Date(2012, 5, 1), Date(2012, 5, 30), Second},
                                                     "DaysApart",
                                                     "7",
                                                     Date(2012, 5, 23),
                                                     Date(2012, 5, 30)},
                                           EntryCase{"DaysGroupedText",
                                                     {Date(2012, 5, 1), Date(2012, 5, 30), First},
                                                     "DaysApart",
                                                     "1,000",
                                                     Date(2012, 5, 1),
                                                     Date(2015, 1, 26)},
                                           EntryCase{"DaysUnreadableIsZero",
                                                     {Date(2012, 5, 1), Date(2012, 5, 30), First},
                                                     "DaysApart",
                                                     "abc",
                                                     Date(2012, 5, 1),
                                                     Date(2012, 5, 1)},
                                           EntryCase{"WeeksSecondFixed",
                                                     {Date(2012, 5, 1), Date(2012, 5, 30), Second},
                                                     "WeeksApart",
                                                     "-2",
                                                     Date(2012, 6, 13),
                                                     Date(2012, 5, 30)},
                                           EntryCase{"DaysPastTheLatestDate",
                                                     {Date(2012, 5, 1), Date(2012, 5, 30), First},
                                                     "DaysApart",
                                                     "99999999",
                                                     Date(2012, 5, 1),
                                                     MaxWorkingDate},
                                           EntryCase{"NegativeDaysBeforeTheEarliestDate",
                                                     {Date(2012, 5, 1), Date(2012, 5, 30), First},
                                                     "DaysApart",
                                                     "-99999999",
                                                     Date(2012, 5, 1),
                                                     MinWorkingDate},
                                           EntryCase{"DaysBeforeTheEarliestDate",
                                                     {Date(2012, 5, 1), Date(2012, 5, 30), Second},
                                                     "DaysApart",
                                                     "99999999",
                                                     MinWorkingDate,
                                                     Date(2012, 5, 30)},
                                           EntryCase{"NegativeDaysPastTheLatestDate",
                                                     {Date(2012, 5, 1), Date(2012, 5, 30), Second},
                                                     "DaysApart",
                                                     "-99999999",
                                                     MaxWorkingDate,
                                                     Date(2012, 5, 30)},
                                           EntryCase{"WeeksOverflowingDays",
                                                     {Date(2012, 5, 1), Date(2012, 5, 30), First},
                                                     "WeeksApart",
                                                     "9223372036854775807",
                                                     Date(2012, 5, 1),
                                                     MaxWorkingDate},
                                           EntryCase{"YearsFromLeapDay",
                                                     {Date(2012, 2, 29), Date(2012, 2, 29), First},
                                                     "YMDYears",
                                                     "1",
                                                     Date(2012, 2, 29),
                                                     Date(2013, 2, 28)},
                                           EntryCase{"MonthsKeepTheShownDays",
                                                     {Date(2012, 1, 1), Date(2012, 1, 11), First},
                                                     "YMDMonths",
                                                     "3",
                                                     Date(2012, 1, 1),
                                                     Date(2012, 4, 11)},
                                           EntryCase{"DaysKeepTheShownBackwardYear",
                                                     {Date(2013, 7, 15), Date(2012, 5, 15), First},
                                                     "YMDDays",
                                                     "3",
                                                     Date(2013, 7, 15),
                                                     Date(2012, 5, 12)},
                                           EntryCase{"YearsSecondFixed",
                                                     {Date(2012, 5, 30), Date(2012, 5, 30), Second},
                                                     "YMDYears",
                                                     "-1",
                                                     Date(2013, 5, 30),
                                                     Date(2012, 5, 30)},
                                           EntryCase{"YearsPastTheCalendar",
                                                     {Date(2012, 5, 30), Date(2012, 5, 30), First},
                                                     "YMDYears",
                                                     "20000",
                                                     Date(2012, 5, 30),
                                                     MaxWorkingDate},
                                           EntryCase{"YearsBeforeTheCalendar",
                                                     {Date(2012, 5, 30), Date(2012, 5, 30), Second},
                                                     "YMDYears",
                                                     "9000",
                                                     MinWorkingDate,
                                                     Date(2012, 5, 30)},
                                           EntryCase{"NotTypedIn",
                                                     {Date(2012, 5, 1), Date(2012, 5, 30), First},
                                                     "WeekDaysApart",
                                                     "7",
                                                     Date(2012, 5, 1),
                                                     Date(2012, 5, 30)}),
                         [](const auto& info) { return std::string(info.param.Name); });

struct YMDCase {
  const char* Name;
  // Only the fixed date of this input matters; the cases leave the other one as 0.
  DateRangeCalcsInput Current;
  // Units as typed, of any sign, INT64_MIN included.
  std::int64_t Years, Months, Days;
  TDateTime Moved; // the date that moves
};

void PrintTo(const YMDCase& c, std::ostream* os) { *os << c.Name; }

class DateRangeYMD : public ::testing::TestWithParam<YMDCase> {};

TEST_P(DateRangeYMD, MovesByYearsThenMonthsThenDays) {
  const YMDCase& c = GetParam();
  const DateRangeCalcsInput moved = EnterDateRangeCalcsYMD(c.Years, c.Months, c.Days, c.Current);
  // First date fixed: the end moves from the start. Second date fixed: the start moves from the
  // end and the end stays.
  if (c.Current.Fixed == FixedDate::First) {
    EXPECT_EQ(moved.StartDate, c.Current.StartDate);
    EXPECT_EQ(moved.EndDate, c.Moved);
  } else {
    EXPECT_EQ(moved.StartDate, c.Moved);
    EXPECT_EQ(moved.EndDate, c.Current.EndDate);
  }
}

// Units apply in order, years, then months, then days, clipping to the month's last day where
// needed: 31 January 2012 plus a month is 29 February, and plus a day more is 1 March. From the
// first negative unit on, later units count backward whatever their sign. From 15 July 2013, 0,
// −1, 5 gives 10 June, while 1, 0, −5 gives 10 July 2014. With the second date fixed the steps run
// backward: 30 May 2012 less 1 year, 2 months and 3 days is 27 March 2011. INT64_MIN in every unit
// still stops at MinWorkingDate.
INSTANTIATE_TEST_SUITE_P(
    Spans, DateRangeYMD,
    ::testing::Values(
        // The year step clips 29 February first, so the month step starts from the 28th.
        YMDCase{"LeapDayYearThenMonth", {Date(2012, 2, 29), 0, First}, 1, 1, 0, Date(2013, 3, 28)},
        YMDCase{"MonthClipsToItsEnd", {Date(2012, 1, 31), 0, First}, 0, 1, 0, Date(2012, 2, 29)},
        YMDCase{"DaysAfterMonths", {Date(2012, 1, 31), 0, First}, 0, 1, 1, Date(2012, 3, 1)},
        YMDCase{
            "ShownBackwardSpanReturns", {Date(2013, 7, 15), 0, First}, -1, 2, 0, Date(2012, 5, 15)},
        YMDCase{"NegativeYearsCarryToTypedNegativeMonths",
                {Date(2013, 7, 15), 0, First},
                -1,
                -2,
                0,
                Date(2012, 5, 15)},
        YMDCase{"NegativeMonthsCarryToDays",
                {Date(2013, 7, 15), 0, First},
                0,
                -1,
                5,
                Date(2013, 6, 10)},
        YMDCase{"NegativeDaysAlone", {Date(2013, 7, 15), 0, First}, 1, 0, -5, Date(2014, 7, 10)},
        YMDCase{"SecondFixedSubtracts", {0, Date(2012, 5, 30), Second}, 1, 2, 3, Date(2011, 3, 27)},
        YMDCase{
            "SecondFixedBackwardSpan", {0, Date(2012, 5, 15), Second}, -1, 2, 0, Date(2013, 7, 15)},
        YMDCase{"MonthsPastTheCalendar", {Date(9999, 6, 1), 0, First}, 0, 7, 0, MaxWorkingDate},
        YMDCase{
            "DaysBelowTheEarliestDate", {Date(1600, 1, 5), 0, First}, 0, 0, -10, MinWorkingDate},
        YMDCase{
            "YearsBelowTheEarliestDate", {Date(1700, 1, 5), 0, First}, -101, 0, 0, MinWorkingDate},
        YMDCase{"HugeValues",
                {Date(2012, 5, 30), 0, First},
                INT64_MIN,
                INT64_MIN,
                INT64_MIN,
                MinWorkingDate}),
    [](const auto& info) { return std::string(info.param.Name); });

// ---- Presets and Clear --------------------------------------------------------------------

struct PresetCase {
  const char* Name;
  RangePreset Preset;
  // The day pinned for this case; the preset reads today from the clock.
  TDateTime Today;
  TDateTime Start;
  TDateTime End;
};

void PrintTo(const PresetCase& c, std::ostream* os) { *os << c.Name; }

class DateRangePreset : public ::testing::TestWithParam<PresetCase> {
protected:
  // Each case repins the clock, so afterwards the environment's 14:30 on 30 May 2012 is put back
  // for the tests that follow.
  void TearDown() override { PinClock(EncodeDateChecked(2012, 5, 30) + 14.5 / 24); }
};

TEST_P(DateRangePreset, SetsBothDates) {
  const PresetCase& c = GetParam();
  // 18:00 on the case's day, a time of day the presets must drop.
  PinClock(c.Today + 0.75);
  // Dates unrelated to today and the second date fixed, so the checks show which dates a preset
  // replaces and that Fixed is kept.
  const DateRangeCalcsInput current{Date(2001, 2, 3), Date(2001, 4, 5), FixedDate::Second};
  const DateRangeCalcsInput next = DateRangeCalcsPreset(c.Preset, current);
  EXPECT_EQ(next.StartDate, c.Start);
  EXPECT_EQ(next.EndDate, c.End);
  // Every preset in the table keeps the fixed choice.
  EXPECT_EQ(next.Fixed, FixedDate::Second);
}

// Month presets step across year ends, e.g. January 2013 back to December 2012. Stepping past the
// working range puts both dates on the bound: next month after December 9999 gives MaxWorkingDate
// twice, and last month before January 1600 gives MinWorkingDate twice. SwapDates ignores today
// and exchanges the current dates, 3 February and 5 April 2001.
INSTANTIATE_TEST_SUITE_P(
    Buttons, DateRangePreset,
    ::testing::Values(PresetCase{"YearToDate", RangePreset::YearToDate, Date(2012, 5, 30),
                                 Date(2012, 1, 1), Date(2012, 5, 30)},
                      PresetCase{"ThisYear", RangePreset::ThisYear, Date(2012, 5, 30),
                                 Date(2012, 1, 1), Date(2012, 12, 31)},
                      PresetCase{"MonthToDate", RangePreset::MonthToDate, Date(2012, 5, 30),
                                 Date(2012, 5, 1), Date(2012, 5, 30)},
                      PresetCase{"ThisMonthLeapFebruary", RangePreset::ThisMonth, Date(2012, 2, 10),
                                 Date(2012, 2, 1), Date(2012, 2, 29)},
                      PresetCase{"LastMonthOverNewYear", RangePreset::LastMonth, Date(2013, 1, 15),
                                 Date(2012, 12, 1), Date(2012, 12, 31)},
                      PresetCase{"NextMonthOverNewYear", RangePreset::NextMonth, Date(2012, 12, 15),
                                 Date(2013, 1, 1), Date(2013, 1, 31)},
                      PresetCase{"NextMonthAfterTheCalendar", RangePreset::NextMonth,
                                 Date(9999, 12, 15), MaxWorkingDate, MaxWorkingDate},
                      PresetCase{"LastMonthBeforeTheEarliestDate", RangePreset::LastMonth,
                                 Date(1600, 1, 15), MinWorkingDate, MinWorkingDate},
                      PresetCase{"SwapDates", RangePreset::SwapDates, Date(2012, 5, 30),
                                 Date(2001, 4, 5), Date(2001, 2, 3)}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(DateRangeOpening, YearToDateWithTheFirstDateFixed) {
  const DateRangeCalcsInput opening = DateRangeCalcsOpening();
  // The opening input is this year to date from the pinned clock, with the time of day dropped and
  // the first date fixed.
  EXPECT_EQ(opening.StartDate, Date(2012, 1, 1));
  EXPECT_EQ(opening.EndDate, Date(2012, 5, 30));
  EXPECT_EQ(opening.Fixed, FixedDate::First);
}

TEST(DateRangeClear, BothDatesTodayAndTheFixedDateKept) {
  // Clear puts both dates on today and keeps the fixed choice of its input.
  const DateRangeCalcsInput cleared =
      ClearDateRangeCalcsInput({Date(2001, 2, 3), Date(2001, 4, 5), FixedDate::Second});
  EXPECT_EQ(cleared.StartDate, Date(2012, 5, 30));
  EXPECT_EQ(cleared.EndDate, Date(2012, 5, 30));
  EXPECT_EQ(cleared.Fixed, FixedDate::Second);
}

TEST(DateRangeClear, KeepsTheTwo360DayBoxes) {
  // Turns log states into the checked rows' box names in row order, so mismatches print readably.
  const auto checked = [](const LogStates& states) {
    std::vector<std::string_view> boxes;
    for (std::size_t i = 0; i < states.size(); ++i)
      if (states[i])
        boxes.push_back(DateRangeCalcsRows[i].LogBox);
    return boxes;
  };
  using Boxes = std::vector<std::string_view>;
  // From every box checked, Clear keeps Days Apart and both 360-day boxes.
  EXPECT_EQ(checked(ClearDateRangeCalcsLogStates(EveryLogBox())),
            (Boxes{"LogDaysApart", "LogDaysApartUS", "LogDaysApartEuro"}));
  // From no box checked, Clear gives Days Apart alone; in both cases Days Apart ends up checked
  // while the 360-day boxes keep their earlier state.
  EXPECT_EQ(checked(ClearDateRangeCalcsLogStates(LogStates(DateRangeCalcsRows.size(), false))),
            (Boxes{"LogDaysApart"}));
}

} // namespace
