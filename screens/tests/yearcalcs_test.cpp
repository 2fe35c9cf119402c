/*
 * Tests the year-calculations screen without any widgets. It covers the computed fields, the
 * clamping of years to the spin edit's bounds, the order of dates in the locale, the calculation
 * line, the row table, Clear, and the typed and reverse-entered years. A global environment pins
 * the clock to noon on 30 May 2012 and resets the format settings before any test runs. Tests that
 * change either setting put it back. Most suites are parameterized: each case runs
 * ProcessYearCalcs on one year, looks up rows by field name in YearCalcsRows and compares only the
 * fields that case lists.
 */
#include "YearCalcs.h"

#include "Clock.h"
#include "FormatSettings.h"
#include "QAVKITDateTime.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <ostream>
#include <string>

namespace {

// English day-month-year with "/", the clock on 30 May 2012 at noon, for the whole program.
class EnglishDatesPinnedClock : public ::testing::Environment {
public:
  // The settings are reset before the clock is pinned, so every test starts from the default
  // day-month-year order. The added 0.5 is half a day past the encoded date, which is the noon the
  // class comment gives.
  void SetUp() override {
    CurrentFormatSettings() = FormatSettings{};
    PinClock(EncodeDateChecked(2012, 5, 30) + 0.5);
  }
  // Passing nullopt releases the pinned clock once every test has run.
  void TearDown() override { PinClock(std::nullopt); }
};

// Google Test takes ownership of the environment. The constant exists only so that registration
// happens during static initialisation, before the tests run.
const auto* const Environment = ::testing::AddGlobalTestEnvironment(new EnglishDatesPinnedClock);

// RowIndex turns the field name into a position in the row table. at() throws on a bad index,
// which shows up as a failed test rather than a read past the vector.
std::string Text(const ScreenOutput& out, std::string_view field) {
  return out.Texts.at(RowIndex(YearCalcsRows, field));
}

// Every case uses the default NumberPreferences, so the number texts do not depend on any test's
// preferences.
ScreenOutput Process(int year) { return ProcessYearCalcs({year}, NumberPreferences{}); }

// ---- Process ------------------------------------------------------------------------------

struct ProcessCase {
  const char* Name;
  int Year;
  bool Leap;
  // Fields missing from this map are not compared, so a case only pins the fields it names.
  std::map<std::string, std::string> Fields; // the fields this case is about
};

// Prints only the case name in failure messages, so Google Test does not dump the struct's bytes.
void PrintTo(const ProcessCase& c, std::ostream* os) { *os << c.Name; }

class YearCalcsProcess : public ::testing::TestWithParam<ProcessCase> {};

TEST_P(YearCalcsProcess, ShowsFields) {
  const ProcessCase& c = GetParam();
  const ScreenOutput out = Process(c.Year);
  // These are ASSERTs so the indexing below never runs on vectors of the wrong size. The screen
  // has one row per table entry and exactly one result check box, the leap-year box.
  ASSERT_EQ(out.Texts.size(), YearCalcsRows.size());
  ASSERT_EQ(out.CheckBoxes.size(), 1u);
  EXPECT_EQ(out.CheckBoxes[0].first, "LeapYearCB");
  EXPECT_EQ(out.CheckBoxes[0].second, c.Leap);
  // Streaming the field name shows which of the listed fields differed.
  for (const auto& [field, text] : c.Fields)
    EXPECT_EQ(Text(out, field), text) << field;
}

// The name generator turns each case's Name into the test name. Names must stay unique and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Years, YearCalcsProcess,
    ::testing::Values(
        ProcessCase{"Leap2012EveryField",
                    2012,
                    true,
                    {{"NoDays", "366"},
                     {"RomanYear", "MMXII"},
                     {"FirstDay", "Sun 1 Jan 2012"},
                     {"LastDay", "Mon 31 Dec 2012"},
                     {"FirstMonday", "Mon 2 Jan 2012"},
                     {"AustraliaDay", "Thu 26 Jan 2012"},
                     {"ANZACDay", "Wed 25 Apr 2012"},
                     {"RemembranceDay", "Sun 11 Nov 2012"},
                     {"LaborDayUS", "Mon 3 Sep 2012"},
                     {"IndependenceDayUS", "Wed 4 Jul 2012"},
                     {"CanadaDay", "Sun 1 Jul 2012"},
                     {"ThanksgivingUS", "Thu 22 Nov 2012"},
                     {"ThanksgivingCan", "Mon 8 Oct 2012"},
                     {"Halloween", "Wed 31 Oct 2012"},
                     {"MemorialDayUS", "Mon 28 May 2012"},
                     {"Epiphany", "Fri 6 Jan 2012"},
                     {"AshWednesday", "Wed 22 Feb 2012"},
                     {"MaundyThursday", "Thu 5 Apr 2012"},
                     {"GoodFriday", "Fri 6 Apr 2012"},
                     {"EasterSunday", "Sun 8 Apr 2012"},
                     {"AscensionDay", "Thu 17 May 2012"},
                     {"Pentecost", "Sun 27 May 2012"},
                     {"ReformationDay", "Wed 31 Oct 2012"},
                     {"AllSaintsDay", "Thu 1 Nov 2012"},
                     {"Advent", "Sun 2 Dec 2012"},
                     {"Christmas", "Tue 25 Dec 2012"},
                     {"GoldenNumber", "18"},
                     {"Epact", "6"},
                     {"Passover", "Sunset on Fri 6 Apr 2012"},
                     {"RoshHashanah", "Sunset on Sun 16 Sep 2012"},
                     {"YomKippur", "Sunset on Tue 25 Sep 2012"},
                     {"Hanukkah", "Sunset on Sat 8 Dec 2012"}}},
        ProcessCase{"CommonYear2013",
                    2013,
                    false,
                    {{"NoDays", "365"},
                     {"RomanYear", "MMXIII"},
                     {"FirstDay", "Tue 1 Jan 2013"},
                     {"FirstMonday", "Mon 7 Jan 2013"}}},
        ProcessCase{"FirstMondayOnNewYear2007",
                    2007,
                    false,
                    {{"FirstDay", "Mon 1 Jan 2007"}, {"FirstMonday", "Mon 1 Jan 2007"}}},
        ProcessCase{"CenturyLeap2000",
                    2000,
                    true,
                    {{"NoDays", "366"},
                     {"RomanYear", "MM"},
                     {"EasterSunday", "Sun 23 Apr 2000"},
                     {"AshWednesday", "Wed 8 Mar 2000"},
                     {"Epact", "24"},
                     {"GoldenNumber", "6"}}},
        ProcessCase{"CenturyCommon2100", 2100, false, {{"NoDays", "365"}}},
        ProcessCase{"EarliestEaster1818",
                    1818,
                    false,
                    {{"EasterSunday", "Sun 22 Mar 1818"},
                     {"AshWednesday", "Wed 4 Feb 1818"},
                     {"Advent", "Sun 29 Nov 1818"}}},
        ProcessCase{"EarliestEaster2285", 2285, false, {{"EasterSunday", "Sun 22 Mar 2285"}}},
        // Before the Gregorian reform the screen still counts Gregorian: 1000 is no leap year
        // (Julian it would be) and Easter follows the Gregorian computus.
        ProcessCase{"GregorianBeforeReform1000",
                    1000,
                    false,
                    {{"NoDays", "365"},
                     {"RomanYear", "M"},
                     {"FirstDay", "Wed 1 Jan 1000"},
                     {"EasterSunday", "Sun 30 Mar 1000"},
                     {"Christmas", "Thu 25 Dec 1000"}}},
        ProcessCase{"ReformYear1582",
                    1582,
                    false,
                    {{"NoDays", "365"},
                     {"FirstDay", "Fri 1 Jan 1582"},
                     {"EasterSunday", "Sun 18 Apr 1582"}}},
        ProcessCase{"FirstYear",
                    1,
                    false,
                    {{"RomanYear", "I"},
                     {"FirstDay", "Mon 1 Jan 1"},
                     {"LastDay", "Mon 31 Dec 1"},
                     {"EasterSunday", "Sun 1 Apr 1"}}},
        ProcessCase{"LastYear",
                    9999,
                    false,
                    {{"RomanYear", "MMMMMMMMMCMXCIX"},
                     {"LastDay", "Fri 31 Dec 9999"},
                     {"EasterSunday", "Sun 28 Mar 9999"},
                     {"Advent", "Sun 28 Nov 9999"}}},
        // Rosh Hashanah 5807 falls on 1 October 2046, the festival beginning the evening before.
        ProcessCase{
            "RoshHashanah2046", 2046, false, {{"RoshHashanah", "Sunset on Sun 30 Sep 2046"}}}),
    [](const auto& info) { return std::string(info.param.Name); });

// ---- Clamping to the year spin edit's bounds ----------------------------------------------

struct ClampCase {
  const char* Name;
  int Year;
  // The in-range year: 1 for anything below the range, 9999 for anything above it.
  int Shown;
};

class YearCalcsClamp : public ::testing::TestWithParam<ClampCase> {};

TEST_P(YearCalcsClamp, ProcessesTheClampedYear) {
  const ClampCase& c = GetParam();
  const ScreenOutput out = Process(c.Year);
  // The subject is the year followed by a colon and two blanks. The calculation line begins with
  // it, so the clamped year must show there too.
  EXPECT_EQ(out.Subject, std::to_string(c.Shown) + ":  ");
  // Comparing every text with a run on the in-range year proves the clamp happens before the
  // computation, not only in the subject.
  EXPECT_EQ(out.Texts, Process(c.Shown).Texts);
}

INSTANTIATE_TEST_SUITE_P(OutOfBounds, YearCalcsClamp,
                         ::testing::Values(ClampCase{"YearZero", 0, 1}, ClampCase{"BCYear", -43, 1},
                                           ClampCase{"SmallestInt", INT_MIN, 1},
                                           ClampCase{"AfterLast", 10000, 9999},
                                           ClampCase{"LargestInt", INT_MAX, 9999}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Every year the spin edit can hold fills every field without raising, the late years whose
// Hanukkah begins in January of the next year included.
TEST(YearCalcsRange, EveryYearFillsEveryField) {
  // The clamp cases put DesiredYearMin at 1 and DesiredYearMax at 9999, so this loop processes
  // every year from 1 to 9999.
  for (int year = DesiredYearMin; year <= DesiredYearMax; ++year) {
    const ScreenOutput out = Process(year);
    for (std::size_t i = 0; i < out.Texts.size(); ++i)
      ASSERT_FALSE(out.Texts[i].empty()) << year << " " << YearCalcsRows[i].Field;
  }
}

// ---- Date order of the locale -------------------------------------------------------------

// The year edit and the year objects write their dates in the order of the locale's short
// date format.
class MonthFirstLocale : public ::testing::Test {
protected:
  // Only the short date format changes: the day order becomes month first, and the environment's
  // other settings stay in place.
  void SetUp() override { CurrentFormatSettings().ShortDateFormat = "m/d/yyyy"; }
  // Restores the whole default settings rather than the one field, so later tests see exactly what
  // the environment set.
  void TearDown() override { CurrentFormatSettings() = FormatSettings{}; }
};

TEST_F(MonthFirstLocale, DatesPutTheMonthFirst) {
  const ScreenOutput out = Process(2012);
  // With "m/d/yyyy" the weekday still comes first and a comma separates the year, as in "Sun Jan
  // 1, 2012" against "Sun 1 Jan 2012".
  EXPECT_EQ(Text(out, "FirstDay"), "Sun Jan 1, 2012");
  EXPECT_EQ(Text(out, "FirstMonday"), "Mon Jan 2, 2012");
  EXPECT_EQ(Text(out, "Christmas"), "Tue Dec 25, 2012");
  // The Jewish holidays keep their "Sunset on" prefix and reorder only the date behind it.
  EXPECT_EQ(Text(out, "Passover"), "Sunset on Fri Apr 6, 2012");
  EXPECT_EQ(Text(out, "LaborDayUS"), "Mon Sep 3, 2012");
  // The subject holds just the year, so the date format leaves it unchanged.
  EXPECT_EQ(out.Subject, "2012:  ");
}

// ---- The calculation line -----------------------------------------------------------------

struct LogCase {
  const char* Name;
  int Year;
  // One flag per row, parallel to YearCalcsRows, saying whether that row's log box is checked.
  LogStates Logged;
  std::string Line;
};

void PrintTo(const LogCase& c, std::ostream* os) { *os << c.Name; }

class YearCalcsLog : public ::testing::TestWithParam<LogCase> {};

TEST_P(YearCalcsLog, WritesTheLine) {
  const LogCase& c = GetParam();
  // This calls the free GetLogInfo over the screen output, the rows and the states, not the
  // frame's member of the same name.
  EXPECT_EQ(GetLogInfo(Process(c.Year), YearCalcsRows, c.Logged), c.Line);
}

// With only the designed states, just NoDays is checked, so the line is the subject plus "No.
// Days". With no box checked, only the subject and its two blanks remain.
INSTANTIATE_TEST_SUITE_P(
    Lines, YearCalcsLog,
    ::testing::Values(
        LogCase{"DesignedLeap", 2012, DesignedLogStates(YearCalcsRows), "2012:   No. Days: 366"},
        LogCase{"DesignedCommon", 2013, DesignedLogStates(YearCalcsRows), "2013:   No. Days: 365"},
        LogCase{"NoneChecked", 2012, LogStates(YearCalcsRows.size(), false), "2012:  "},
        // Log order differs from screen order: the hidden lunar numbers come third, the
        // national days last.
        LogCase{"EveryBox", 2012, AllLogStates(YearCalcsRows),
                "2012:   No. Days: 366 Year in Roman: MMXII First Day: Sun 1 Jan 2012 Last Day: "
                "Mon 31 Dec 2012 First Monday: Mon 2 Jan 2012 Golden Number: 18 Epact: 6 "
                "Epiphany: Fri 6 Jan 2012 Ash Wednesday: Wed 22 Feb 2012 Maundy Thursday: Thu 5 "
                "Apr 2012 Good Friday: Fri 6 Apr 2012 Easter Sunday: Sun 8 Apr 2012 "
                "AscensionDay: Thu 17 May 2012 Pentecost: Sun 27 May 2012 Reformation Day: Wed "
                "31 Oct 2012 All Saints Day: Thu 1 Nov 2012 Advent: Sun 2 Dec 2012 Christmas "
                "Day: Tue 25 Dec 2012 Passover: Sunset on Fri 6 Apr 2012 Rosh Hashanah: Sunset "
                "on Sun 16 Sep 2012 Yom Kippur: Sunset on Tue 25 Sep 2012 Hanukkah: Sunset on "
                "Sat 8 Dec 2012 Australia Day: Thu 26 Jan 2012 ANZAC Day: Wed 25 Apr 2012 "
                "Remembrance Day: Sun 11 Nov 2012 Labor Day (US): Mon 3 Sep 2012 Independence "
                "Day (US): Wed 4 Jul 2012 Canada Day: Sun 1 Jul 2012 Thanksgiving (US): Thu 22 "
                "Nov 2012 Thanksgiving (Can): Mon 8 Oct 2012 Halloween: Wed 31 Oct 2012 Memorial "
                "Day (US): Mon 28 May 2012"}),
    [](const auto& info) { return std::string(info.param.Name); });

// ---- Rows, Clear and this year ------------------------------------------------------------

TEST(YearCalcsRows, OnlyTheLunarNumbersAreHidden) {
  // GoldenNumber and Epact are the only rows marked Hidden; every other row must be visible.
  for (const ResultRow& row : YearCalcsRows)
    EXPECT_EQ(row.Hidden, row.Field == "GoldenNumber" || row.Field == "Epact") << row.Field;
}

TEST(YearCalcsRows, ChristmasKeepsItsOwnLogBoxName) {
  // The log box name is not always "Log" plus the field name. Christmas's box is LogChristmasDay,
  // while Epact keeps the plain LogEpact.
  EXPECT_EQ(YearCalcsRows[RowIndex(YearCalcsRows, "Christmas")].LogBox, "LogChristmasDay");
  EXPECT_EQ(YearCalcsRows[RowIndex(YearCalcsRows, "Epact")].LogBox, "LogEpact");
}

// Clear leaves LogNoDays alone checked, the hidden lunar numbers' boxes included.
TEST(YearCalcsClear, ChecksOnlyTheDayCount) {
  // DesignedLogStates is what the frame's Clear puts back, so checking it here covers the state
  // Clear leaves.
  const LogStates states = DesignedLogStates(YearCalcsRows);
  for (std::size_t i = 0; i < YearCalcsRows.size(); ++i)
    EXPECT_EQ(states[i], YearCalcsRows[i].Field == "NoDays") << YearCalcsRows[i].Field;
}

TEST(YearCalcsClear, ResetsToTheCurrentYear) {
  // The current year comes from the pinned clock. 0.999 of a day is still late on 31 Dec 1999, so
  // the year is 1999 and not 2000.
  EXPECT_EQ(YearCalcsInputThisYear().DesiredYear, 2012);
  PinClock(EncodeDateChecked(1999, 12, 31) + 0.999);
  // These are EXPECTs, not ASSERTs, so the clock is re-pinned to the environment's value even when
  // a check fails. Without that, the tests after this one would see 1999.
  EXPECT_EQ(YearCalcsInputThisYear().DesiredYear, 1999);
  PinClock(EncodeDateChecked(2012, 5, 30) + 0.5);
}

// ---- Typed year ---------------------------------------------------------------------------

struct TypedYearCase {
  const char* Name;
  const char* Typed;
  int Year;
};

class YearCalcsTypedYear : public ::testing::TestWithParam<TypedYearCase> {};

TEST_P(YearCalcsTypedYear, ReadsTheEraYearWithinBounds) {
  const TypedYearCase& c = GetParam();
  // The text is read as a year of the Christian era. "99" stays 99 without being widened to a
  // century. BC and BCE years, zero and unreadable text all fall to 1, and 12000 falls to 9999.
  EXPECT_EQ(EnterDesiredYear(c.Typed).DesiredYear, c.Year);
}

INSTANTIATE_TEST_SUITE_P(Typed, YearCalcsTypedYear,
                         ::testing::Values(TypedYearCase{"Plain", "2012", 2012},
                                           TypedYearCase{"WithAD", "2012 AD", 2012},
                                           TypedYearCase{"TwoDigitsStay", "99", 99},
                                           TypedYearCase{"BCBecomesFirst", "44 BC", 1},
                                           TypedYearCase{"BCEBecomesFirst", "1 BCE", 1},
                                           TypedYearCase{"ZeroBecomesFirst", "0", 1},
                                           TypedYearCase{"UnreadableBecomesFirst", "abc", 1},
                                           TypedYearCase{"PastLast", "12000", 9999}),
                         [](const auto& info) { return std::string(info.param.Name); });

// ---- Reverse entry ------------------------------------------------------------------------

struct EntryCase {
  const char* Name;
  const char* Field;
  const char* Typed;
  int Year;          // the year the entry leaves
  const char* Roman; // RomanYear after the recomputation
};

class YearCalcsEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(YearCalcsEntry, SetsTheYearAndRecomputes) {
  const EntryCase& c = GetParam();
  // The entry starts from an input already at 2012. A field that is read-only or unknown returns
  // it unchanged, which the last two cases check.
  const YearCalcsInput input = EnterYearCalcsField(c.Field, c.Typed, {2012});
  EXPECT_EQ(input.DesiredYear, c.Year);
  // Recomputing from the returned input shows the year is not only stored but drives the Roman
  // field and the subject.
  const ScreenOutput out = ProcessYearCalcs(input, NumberPreferences{});
  EXPECT_EQ(Text(out, "RomanYear"), c.Roman);
  EXPECT_EQ(out.Subject, std::to_string(c.Year) + ":  ");
}

// Numerals are read case-blind after leading blanks. Letters that are not numerals are skipped, so
// "ABC" is C, 100. Additive forms such as "IIII" are accepted but shown canonically as IV. An
// empty text gives 0, which is clamped to 1. Ten Ms make 10000, which is clamped to 9999, and the
// much longer string clamps the same way.
INSTANTIATE_TEST_SUITE_P(
    Fields, YearCalcsEntry,
    ::testing::Values(EntryCase{"Canonical", "RomanYear", "MCMXCIX", 1999, "MCMXCIX"},
                      EntryCase{"LowerCase", "RomanYear", "mcmxcix", 1999, "MCMXCIX"},
                      EntryCase{"LeadingBlanks", "RomanYear", "   MDCCLXXVI", 1776, "MDCCLXXVI"},
                      EntryCase{"NonCanonicalShownCanonical", "RomanYear", "IIII", 4, "IV"},
                      EntryCase{"NonNumeralsSkipped", "RomanYear", "ABC", 100, "C"},
                      EntryCase{"EmptyGivesFirstYear", "RomanYear", "", 1, "I"},
                      EntryCase{"PastLastYear", "RomanYear", "MMMMMMMMMM", 9999, "MMMMMMMMMCMXCIX"},
                      EntryCase{"HugeNumeralClamped", "RomanYear",
                                "MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM", 9999,
                                "MMMMMMMMMCMXCIX"},
                      EntryCase{"ReadOnlyFieldIgnored", "NoDays", "400", 2012, "MMXII"},
                      EntryCase{"UnknownFieldIgnored", "NoSuchField", "MCM", 2012, "MMXII"}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
