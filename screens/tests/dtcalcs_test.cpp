/*
 * Tests the date/time calculations screen: how one moment (a date plus a day fraction) is shown as
 * each numbering and calendar, and how text typed into a numeric field is read back into a date
 * and a time. ProcessDTCalcs turns a DTCalcsInput into screen texts, GetLogInfo builds the
 * calculation line from those texts, and EnterDTCalcsField goes the other way, so several tests
 * chain entry into processing. All cases rely on the global environment below having pinned the
 * format settings and the clock before any test runs. Entry cases also pin the range rules: typed
 * values outside 1600 to 9999 clamp to an end day, while values outside the whole calendar raise.
 */
#include "DTCalcs.h"

#include "Clock.h"
#include "Errors.h"
#include "FormatSettings.h"
#include "QAVKITDateTime.h"
#include "ResourceTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

// English day-month-year with "/", the clock on 30 May 2012 at 14:30, for the whole program.
class EnglishDatesPinnedClock : public ::testing::Environment {
public:
  // Runs once before the first test of the program. It resets the process-wide format settings so
  // that separators and date order are the same on every machine. It then pins "now" to 14:30,
  // written as 14.5 / 24 of a day, so that tests using today or now give fixed results.
  void SetUp() override {
    CurrentFormatSettings() = FormatSettings{};
    PinClock(EncodeDateChecked(2012, 5, 30) + 14.5 / 24);
  }
  // Passing no value unpins the clock again after the last test.
  void TearDown() override { PinClock(std::nullopt); }
};

// Registering at namespace scope makes gtest own the environment and call SetUp before any test
// runs. The pointer is kept only so that the call happens during static initialisation.
const auto* const Environment = ::testing::AddGlobalTestEnvironment(new EnglishDatesPinnedClock);

// One millisecond as a fraction of a day (24 × 60 × 60 × 1000 = 86,400,000). Time comparisons use
// it as their tolerance because day fractions such as 14.5 / 24 are not exact in binary.
constexpr double OneMSec = 1.0 / 86400000;

// Shorthand used by the cases. TDateTime counts days, so Date(2000, 1, 1) is 36526, as the
// ComputerDate expectations show.
TDateTime Date(int y, int m, int d) { return EncodeDateChecked(y, m, d); }
// Minutes since midnight over the 1440 minutes in a day. For example, Time(18, 0) is 1080 / 1440 =
// 0.75.
double Time(int h, int n) { return (h * 60 + n) / 1440.0; }

// Looks up a row's text by field name. at() throws instead of reading past the end if the index is
// out of range.
std::string Text(const ScreenOutput& out, std::string_view field) {
  return out.Texts.at(RowIndex(DTCalcsRows, field));
}

// These preference sets are reused by the process cases, and the entry cases always pass Defaults.
const NumberPreferences Defaults{};                   // 2 decimals, thousands, no trimming
const NumberPreferences TrimmedPlain{6, true, false}; // 6 decimals trimmed, no grouping
// With this set, JulianDay 2451545 shows as "24,51,545.00": the last three digits form one group
// and the rest are grouped in pairs.
const NumberPreferences Lakh{2, false, true, true};
const NumberPreferences NoDecimals{0, false, true};

// ---- Process ------------------------------------------------------------------------------

struct ProcessCase {
  const char* Name;
  DTCalcsInput Input;
  NumberPreferences Prefs;
  std::vector<std::pair<std::string, std::string>> Fields;
};

// gtest prints a failing parameter with this overload, so a failure names the case instead of
// dumping the struct's bytes.
void PrintTo(const ProcessCase& c, std::ostream* os) { *os << c.Name; }

class DTCalcsProcess : public ::testing::TestWithParam<ProcessCase> {};

TEST_P(DTCalcsProcess, ShowsFields) {
  const ProcessCase& c = GetParam();
  const ScreenOutput out = ProcessDTCalcs(c.Input, c.Prefs);
  // Every row must produce a text, so the size is checked before Text() indexes into it. The
  // screen has no checkboxes.
  ASSERT_EQ(out.Texts.size(), DTCalcsRows.size());
  EXPECT_TRUE(out.CheckBoxes.empty());
  for (const auto& [field, text] : c.Fields)
    EXPECT_EQ(Text(out, field), text) << field;
}

// The numbers are tied together by fixed offsets: Julian Day = ComputerDate + 2415018.5, and
// Modified Julian = Julian Day − 2400000.5. Noon on 1 Jan 2000 gives 36526.5, 2451545.0 and
// 51544.5. ANSIDate shows whole days only, so noon and 18:00 on that date both give 145732.
INSTANTIATE_TEST_SUITE_P(
    Moments, DTCalcsProcess,
    ::testing::Values(ProcessCase{"Noon2000",
                                  {Date(2000, 1, 1), Time(12, 0)},
                                  Defaults,
                                  {{"ComputerDate", "36,526.50"},
                                   {"JulianDay", "2,451,545.00"},
                                   {"ModifiedJulian", "51,544.50"},
                                   {"JulianDate", "19 Dec 1999 12:00"},
                                   {"ANSIDate", "145,732.00"},
                                   {"MuslimDate", "24 Ramadaan 1420 12:00"},
                                   {"JewishDate", "23 Tevet 5760 12:00"}}},
                      ProcessCase{"Midnight2000",
                                  {Date(2000, 1, 1), 0},
                                  Defaults,
                                  {{"ComputerDate", "36,526.00"},
                                   {"JulianDay", "2,451,544.50"},
                                   {"ModifiedJulian", "51,544.00"},
                                   {"JulianDate", "19 Dec 1999 00:00"}}},
                      // Before the epoch the time is subtracted: 29 December 1899 06:00 is -1.25.
                      ProcessCase{"MorningBeforeEpoch",
                                  {Date(1899, 12, 29), Time(6, 0)},
                                  Defaults,
                                  {{"ComputerDate", "-1.25"},
                                   {"JulianDay", "2,415,017.75"},
                                   {"ModifiedJulian", "15,017.25"},
                                   {"JulianDate", "17 Dec 1899 06:00"},
                                   {"ANSIDate", "109,205.00"},
                                   {"MuslimDate", "25 Sha'baan 1317 06:00"},
                                   {"JewishDate", "27 Tevet 5660 06:00"}}},
                      ProcessCase{"FirstWorkingDayEvening",
                                  {Date(1600, 1, 1), Time(18, 0)},
                                  TrimmedPlain,
                                  {{"ComputerDate", "-109571.75"},
                                   {"JulianDay", "2305448.25"},
                                   {"ModifiedJulian", "-94552.25"},
                                   {"ANSIDate", "-365"}}},
                      ProcessCase{"TrimmedWithoutGrouping",
                                  {Date(2000, 1, 1), Time(18, 0)},
                                  TrimmedPlain,
                                  {{"ComputerDate", "36526.75"},
                                   {"JulianDay", "2451545.25"},
                                   {"ModifiedJulian", "51544.75"},
                                   {"ANSIDate", "145732"}}},
                      ProcessCase{"LakhGrouping",
                                  {Date(2000, 1, 1), Time(12, 0)},
                                  Lakh,
                                  {{"JulianDay", "24,51,545.00"}, {"ANSIDate", "1,45,732.00"}}},
                      ProcessCase{"NoDecimalsRound",
                                  {Date(2000, 1, 1), Time(18, 0)},
                                  NoDecimals,
                                  {{"ComputerDate", "36,527"}, {"JulianDay", "2,451,545"}}},
                      ProcessCase{"BeforeTheMuslimEra",
                                  {Date(100, 1, 1), Time(9, 5)},
                                  Defaults,
                                  {{"MuslimDate", " 09:05"}, {"JulianDate", "3 Jan 100 09:05"}}}),
    [](const auto& info) { return std::string(info.param.Name); });

// ---- The calculation line -----------------------------------------------------------------

TEST(DTCalcsLog, SubjectIsTheDateAloneAndHiddenRowsFollowLogOrder) {
  // The subject of the calculation line is the date followed by two spaces, with no time.
  const ScreenOutput out = ProcessDTCalcs({Date(2000, 1, 1), Time(12, 0)}, Defaults);
  // No row is logged by design, so the designed boxes give the subject alone.
  EXPECT_EQ(GetLogInfo(out, DTCalcsRows, DesignedLogStates(DTCalcsRows)), "01/01/2000  ");
  // With every box checked, the rows appear in log order, each with its own label and leading
  // space.
  EXPECT_EQ(GetLogInfo(out, DTCalcsRows, AllLogStates(DTCalcsRows)),
            "01/01/2000   Delphi Date: 36,526.50 Julian Day: 2,451,545.00"
            " Modified Julian: 51,544.50 ANSI Date: 145,732.00"
            " Muslim Date: 24 Ramadaan 1420 12:00 Jewish Date: 23 Tevet 5760 12:00"
            " Julian Date: 19 Dec 1999 12:00");
}

TEST(DTCalcsClear, TodayKeepsTheTime) {
  // Clearing replaces the date with the pinned today and keeps the time already entered.
  const DTCalcsInput cleared = ClearDTCalcsInput({Date(1999, 3, 4), Time(7, 45)});
  EXPECT_EQ(cleared.StartDate, Date(2012, 5, 30));
  EXPECT_EQ(cleared.StartTime, Time(7, 45));
  const LogStates designed = DesignedLogStates(DTCalcsRows);
  // Not one row's log box is checked by design, which is why the designed calculation line holds
  // only the subject.
  EXPECT_EQ(std::count(designed.begin(), designed.end(), true), 0);
}

TEST(DTCalcsClear, NowSetsDateAndTime) {
  const DTCalcsInput now = DTCalcsInputNow();
  EXPECT_EQ(now.StartDate, Date(2012, 5, 30));
  // A near comparison, because the pinned 14.5 / 24 may differ from Time(14, 30) in the last bits.
  EXPECT_NEAR(now.StartTime, Time(14, 30), OneMSec);
}

// ---- Reverse entry ------------------------------------------------------------------------

struct EntryCase {
  const char* Name;
  DTCalcsInput Current;
  const char* Field;
  const char* Typed;
  TDateTime ExpectedDate;
  double ExpectedTime;
};

void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.Name; }

class DTCalcsEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(DTCalcsEntry, SetsDateAndTime) {
  const EntryCase& c = GetParam();
  // Current is the input the field was typed over. Most cases ignore it, but a hidden field
  // returns it unchanged.
  const DTCalcsInput entered = EnterDTCalcsField(c.Field, c.Typed, c.Current, Defaults);
  EXPECT_EQ(entered.StartDate, c.ExpectedDate);
  // The date must match exactly, since it is a whole day number. The time is a fraction and gets
  // one millisecond of tolerance.
  EXPECT_NEAR(entered.StartTime, c.ExpectedTime, OneMSec);
}

// Matches the pinned clock, so the hidden-field case can show that nothing changed.
const DTCalcsInput Today{Date(2012, 5, 30), Time(14, 30)};

// Fractions map to time of day: ModifiedJulian 51544.3 is 0.3 of a day = 7.2 hours = 07:12. Values
// within 1600-01-01 to 9999-12-31 keep their time, so −109571.25 is the first day at 06:00. Values
// beyond either end clamp to that end day at midnight, including 1e400, which overflows a double.
INSTANTIATE_TEST_SUITE_P(
    TypedFields, DTCalcsEntry,
    ::testing::Values(
        EntryCase{"JulianDayQuarter", Today, "JulianDay", "2451545.25", Date(2000, 1, 1),
                  Time(18, 0)},
        EntryCase{"JulianDayMidnight", Today, "JulianDay", "2451544.5", Date(2000, 1, 1), 0},
        EntryCase{"ComputerDateFraction", Today, "ComputerDate", "36526.75", Date(2000, 1, 1),
                  Time(18, 0)},
        EntryCase{"ModifiedJulianFraction", Today, "ModifiedJulian", "51544.3", Date(2000, 1, 1),
                  Time(7, 12)},
        EntryCase{"ComputerDateBeforeEpoch", Today, "ComputerDate", "-1.25", Date(1899, 12, 29),
                  Time(6, 0)},
        EntryCase{"JulianDayBeforeEpoch", Today, "JulianDay", "2415017.75", Date(1899, 12, 29),
                  Time(6, 0)},
        EntryCase{"FirstDayKeepsItsTime", Today, "ComputerDate", "-109571.25", Date(1600, 1, 1),
                  Time(6, 0)},
        EntryCase{"BelowRangeGivesFirstDayMidnight", Today, "ComputerDate", "-109572.5",
                  Date(1600, 1, 1), 0},
        EntryCase{"JulianDayYear1599Clamps", Today, "JulianDay", "2305447.25", Date(1600, 1, 1), 0},
        EntryCase{"LastDayKeepsItsTime", Today, "ComputerDate", "2958465.75", Date(9999, 12, 31),
                  Time(18, 0)},
        EntryCase{"AboveRangeGivesLastDayMidnight", Today, "ComputerDate", "3000000.5",
                  Date(9999, 12, 31), 0},
        EntryCase{"OverflowingNumberGivesLastDay", Today, "ComputerDate", "1e400",
                  Date(9999, 12, 31), 0},
        EntryCase{"GroupedText", Today, "ComputerDate", "36,526.50", Date(2000, 1, 1), Time(12, 0)},
        EntryCase{"HiddenFieldTakesNoInput", Today, "ANSIDate", "1", Date(2012, 5, 30),
                  Time(14, 30)}),
    [](const auto& info) { return std::string(info.param.Name); });

// A field left as it shows keeps the moment to the millisecond; retyping the same number
// without grouping reads the rounded text.
TEST(DTCalcsEntry, UnchangedTextKeepsFullPrecision) {
  // 0.123456789 of a day is finer than the two decimals shown, so the test can tell whether the
  // typed text or the stored value was used.
  const DTCalcsInput current{Date(2000, 1, 1), 0.123456789};
  const std::string shown = Text(ProcessDTCalcs(current, Defaults), "ComputerDate");
  ASSERT_EQ(shown, "36,526.12");
  // Each numeric field's own displayed text, entered back unchanged, must return the exact stored
  // moment.
  for (const char* field : {"ComputerDate", "JulianDay", "ModifiedJulian"}) {
    const std::string text = Text(ProcessDTCalcs(current, Defaults), field);
    const DTCalcsInput left = EnterDTCalcsField(field, text, current, Defaults);
    EXPECT_EQ(left.StartDate, current.StartDate) << field;
    EXPECT_NEAR(left.StartTime, current.StartTime, OneMSec) << field;
  }
  // The same number typed without grouping is read as text: 36526.12 gives a time of exactly 0.12
  // of a day.
  const DTCalcsInput retyped = EnterDTCalcsField("ComputerDate", "36526.12", current, Defaults);
  EXPECT_NEAR(retyped.StartTime, 0.12, OneMSec);
}

TEST(DTCalcsEntry, TypedJulianDayRecomputesTheOtherFields) {
  // Entering 2451545.25 sets 1 Jan 2000 at 18:00, which later fields then show.
  const DTCalcsInput input = EnterDTCalcsField("JulianDay", "2451545.25", Today, Defaults);
  const ScreenOutput out = ProcessDTCalcs(input, Defaults);
  EXPECT_EQ(out.Subject, "01/01/2000  ");
  EXPECT_EQ(Text(out, "ComputerDate"), "36,526.75");
  EXPECT_EQ(Text(out, "JulianDate"), "19 Dec 1999 18:00");
}

struct EntryErrorCase {
  const char* Name;
  const char* Field;
  const char* Typed;
  ResText Message;
};

void PrintTo(const EntryErrorCase& c, std::ostream* os) { *os << c.Name; }

class DTCalcsEntryError : public ::testing::TestWithParam<EntryErrorCase> {};

TEST_P(DTCalcsEntryError, RaisesBeforeClamping) {
  const EntryErrorCase& c = GetParam();
  // If no exception is thrown, FAIL marks the test failed. An exception of any other type escapes
  // the catch, and gtest reports it as a failure too.
  try {
    EnterDTCalcsField(c.Field, c.Typed, Today, Defaults);
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    // The message must be the resource text the case names, so the error kind is part of what is
    // tested.
    EXPECT_EQ(e.what(), ResourceText(c.Message));
  }
}

// These values lie before year 1 or after 9999, outside the whole calendar. The error is raised
// instead of clamping to 1600 or 9999 as the entry cases do. Too-early values report InvalidDate,
// and too-late ones report InvalidDateEncode.
INSTANTIATE_TEST_SUITE_P(
    OutsideCalendar, DTCalcsEntryError,
    ::testing::Values(
        EntryErrorCase{"JulianDayZero", "JulianDay", "0", ResText::InvalidDate},
        EntryErrorCase{"JulianDayBeforeYear1", "JulianDay", "1721000.5", ResText::InvalidDate},
        EntryErrorCase{"JulianDayAfter9999", "JulianDay", "6000000.5", ResText::InvalidDateEncode},
        EntryErrorCase{"ModifiedJulianBeforeYear1", "ModifiedJulian", "-2400001",
                       ResText::InvalidDate},
        EntryErrorCase{"ModifiedJulianAfter9999", "ModifiedJulian", "4000000.25",
                       ResText::InvalidDateEncode}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
