/*
 * Tests the time zones screen, which shows one moment as a date and time in a "From" zone and in a
 * "To" zone. ConvertFromRow fills the To row from the From row, ConvertToRow does the reverse, and
 * ProcessTimeZones and ShowTimeZones turn the input into screen texts and log lines. Zones come
 * from TimeZoneOfKey, which reads the fixture database that the global environment writes before
 * any test runs. The clock and the system zone are pinned too, so the expected results do not
 * depend on the machine. Conversions that leave years 1 to 9999 must raise EConvertError.
 */
#include "TimeZones.h"

#include "../../core/tests/FixtureDatabase.h"
#include "../../core/tests/TZifBuilder.h"
#include "Clock.h"
#include "Errors.h"
#include "FormatSettings.h"
#include "QAVKITDateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

namespace {

// Zones whose rules the tests pin in a database of their own, whatever the system's tzdata
// says; English day-month-year with "/", the clock on Wednesday 30 May 2012 at 14:30 in London.
class PinnedZonesAndClock : public ::testing::Environment {
public:
  // A new fixture database is created for each test program run. Each zone is a TZif file whose
  // only rules come from its POSIX TZ footer. For example, "EST5EDT,M3.2.0,M11.1.0" is UTC−5, with
  // summer time from the second Sunday of March to the first Sunday of November. Because there are
  // no transition tables, these rules also hold in 1700 or 1899.
  void SetUp() override {
    Database = std::make_unique<FixtureDatabase>();
    Zone("America/New_York", "EST5EDT,M3.2.0,M11.1.0");
    Zone("Europe/London", "GMT0BST,M3.5.0/1,M10.5.0");
    Zone("Australia/Sydney", "AEST-10AEDT,M10.1.0,M4.1.0/3");
    Zone("Asia/Kolkata", "IST-5:30");
    Zone("Africa/Lagos", "WAT-1");
    // Sets TZ to London so that the opening rows use London as the local system zone.
    setenv("TZ", "Europe/London", 1);
    CurrentFormatSettings() = FormatSettings{};
    // Uses the class's own static Date, since the namespace helper is declared further down.
    PinClock(Date(2012, 5, 30) + 14.5 / 24);
  }
  void TearDown() override {
    PinClock(std::nullopt);
    // Destroying the database after the clock is unpinned ends the fixture's lifetime with the
    // tests.
    Database.reset();
  }
  static TDateTime Date(int y, int m, int d) { return EncodeDateChecked(y, m, d); }

private:
  // Static, because SetUp writes through the static Database pointer.
  static void Zone(const std::string& key, const std::string& rule) {
    TZifFixture file;
    file.footer = rule;
    Database->Write(key, file.Bytes());
  }
  static inline std::unique_ptr<FixtureDatabase> Database;
};

const auto* const Environment = ::testing::AddGlobalTestEnvironment(new PinnedZonesAndClock);

// Forwards to the static member, so the case tables can build dates during static initialisation.
TDateTime Date(int y, int m, int d) { return PinnedZonesAndClock::Date(y, m, d); }
double Time(int h, int n) { return (h * 60 + n) / 1440.0; }

std::string Text(const ScreenOutput& out, std::string_view field) {
  return out.Texts.at(RowIndex(TimeZonesRows, field));
}

// Both rows start with the same date and time. A test then converts one row into the other.
TimeZonesInput Rows(const std::string& from, const std::string& to, TDateTime date, double time) {
  TimeZonesInput input;
  input.FromZone = TimeZoneOfKey(from);
  input.ToZone = TimeZoneOfKey(to);
  input.FromDate = input.ToDate = date;
  input.FromTime = input.ToTime = time;
  return input;
}

// ---- Process: the "To" row from the "From" row ---------------------------------------------

struct ConvertCase {
  const char* Name;
  const char* FromZone;
  const char* ToZone;
  TDateTime FromDate;
  double FromTime;
  const char* ToDate;
  const char* ToTime;
};

void PrintTo(const ConvertCase& c, std::ostream* os) { *os << c.Name; }

class TimeZonesProcess : public ::testing::TestWithParam<ConvertCase> {};

TEST_P(TimeZonesProcess, ShowsTheMomentInTheToZone) {
  const ConvertCase& c = GetParam();
  const TimeZonesInput input = Rows(c.FromZone, c.ToZone, c.FromDate, c.FromTime);
  const ScreenOutput out = ProcessTimeZones(input, {});
  ASSERT_EQ(out.Texts.size(), TimeZonesRows.size());
  EXPECT_EQ(Text(out, "ToDate"), c.ToDate);
  EXPECT_EQ(Text(out, "ToTime"), c.ToTime);
  // Processing only fills the To row, so the From date must match what plain showing gives.
  EXPECT_EQ(Text(out, "FromDate"), ShowTimeZones(input, {}).Texts[1]) << "From row unchanged";
  EXPECT_TRUE(out.Subject.empty());
  EXPECT_TRUE(out.CheckBoxes.empty());
}

// Offsets follow the footer rules. On 20 March 2012, New York has entered summer time (11 March)
// but London has not (25 March), so 12:00 GMT is 08:00 EDT. A Sydney summer noon (UTC+11) is 01:00
// GMT. Kolkata 00:15 (UTC+5:30) is 18:45 the day before. Cases around 30 Dec 1899, day zero, check
// that crossing between negative and positive day values keeps the moment.
INSTANTIATE_TEST_SUITE_P(
    Zones, TimeZonesProcess,
    ::testing::Values(ConvertCase{"SameZone", "America/New_York", "America/New_York",
                                  Date(2012, 5, 30), Time(14, 5), "30/05/2012", "14:05"},
                      ConvertCase{"HourAheadLateEveningKeepsDate", "Africa/Lagos", "Europe/London",
                                  Date(2012, 1, 10), Time(23, 30), "10/01/2012", "22:30"},
                      ConvertCase{"HourAheadAfterMidnightGoesBack", "Africa/Lagos", "Europe/London",
                                  Date(2012, 1, 10), Time(0, 30), "09/01/2012", "23:30"},
                      ConvertCase{"LandsOnMidnight", "Africa/Lagos", "Europe/London",
                                  Date(1900, 1, 1), Time(1, 0), "01/01/1900", "00:00"},
                      ConvertCase{"BothInDaylightSaving", "Europe/London", "America/New_York",
                                  Date(2012, 7, 1), Time(12, 0), "01/07/2012", "07:00"},
                      ConvertCase{"NeitherInDaylightSaving", "Europe/London", "America/New_York",
                                  Date(2012, 1, 1), Time(12, 0), "01/01/2012", "07:00"},
                      ConvertCase{"OnlyTargetInDaylightSaving", "Europe/London", "America/New_York",
                                  Date(2012, 3, 20), Time(12, 0), "20/03/2012", "08:00"},
                      ConvertCase{"SouthernSummer", "Australia/Sydney", "Europe/London",
                                  Date(2012, 1, 1), Time(12, 0), "01/01/2012", "01:00"},
                      ConvertCase{"SouthernWinter", "Australia/Sydney", "Europe/London",
                                  Date(2012, 7, 1), Time(12, 0), "01/07/2012", "03:00"},
                      ConvertCase{"HalfHourZone", "Asia/Kolkata", "Europe/London",
                                  Date(2012, 1, 30), Time(0, 15), "29/01/2012", "18:45"},
                      ConvertCase{"BeforeDayZero", "Europe/London", "America/New_York",
                                  Date(1899, 12, 29), Time(6, 0), "29/12/1899", "01:00"},
                      ConvertCase{"BackAcrossDayZero", "Europe/London", "America/New_York",
                                  Date(1899, 12, 30), Time(3, 0), "29/12/1899", "22:00"},
                      ConvertCase{"ForwardAcrossDayZero", "America/New_York", "Europe/London",
                                  Date(1899, 12, 29), Time(22, 0), "30/12/1899", "03:00"},
                      ConvertCase{"LandsOnMidnightBeforeDayZero", "Africa/Lagos", "Europe/London",
                                  Date(1750, 12, 31), Time(1, 0), "31/12/1750", "00:00"},
                      ConvertCase{"EastwardBeforeDayZero", "Europe/London", "Asia/Kolkata",
                                  Date(1800, 1, 1), Time(21, 0), "02/01/1800", "02:30"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(TimeZonesConversion, KeepsTheMomentToTheMillisecond) {
  TimeZonesInput input = Rows("Europe/London", "Asia/Kolkata", Date(1700, 6, 1), 0);
  // 14:05:09.25 in seconds over a day. It is not a whole minute, so any rounding in the conversion
  // would show.
  input.FromTime = (14 * 3600 + 5 * 60 + 9.25) / 86400.0;
  const TimeZonesInput to = ConvertFromRow(input);
  EXPECT_EQ(to.ToDate, Date(1700, 6, 1));
  // In June, London is on BST (+1) and Kolkata on +5:30, so the To row is 4:30 later, at
  // 18:35:09.25. Converting back must return the same value to a microsecond.
  EXPECT_NEAR(to.ToTime * 86400, 18 * 3600 + 35 * 60 + 9.25, 1e-6);
  const TimeZonesInput back = ConvertToRow(to);
  EXPECT_EQ(back.FromDate, input.FromDate);
  EXPECT_NEAR(back.FromTime * 86400, input.FromTime * 86400, 1e-6);
}

// ---- ProcessTo: the "From" row from the "To" row ------------------------------------------

TEST(TimeZonesProcessTo, ConvertsTheToRowBackAndKeepsIt) {
  TimeZonesInput input = Rows("Europe/London", "America/New_York", Date(2000, 1, 1), 0);
  input.ToDate = Date(2012, 5, 30);
  input.ToTime = Time(20, 0);
  // 20:00 EDT on 30 May is midnight UTC, which is 01:00 BST on 31 May in London. The To row itself
  // is kept.
  const TimeZonesInput from = ConvertToRow(input);
  const ScreenOutput out = ShowTimeZones(from, {});
  EXPECT_EQ(Text(out, "FromDate"), "31/05/2012");
  EXPECT_EQ(Text(out, "FromTime"), "01:00");
  EXPECT_EQ(Text(out, "ToDate"), "30/05/2012");
  EXPECT_EQ(Text(out, "ToTime"), "20:00");
}

// ---- Typing into the rows' edits ----------------------------------------------------------

struct TypedDateCase {
  const char* Name;
  const char* Typed;
  TDateTime Date;
};

void PrintTo(const TypedDateCase& c, std::ostream* os) { *os << c.Name; }

class TimeZonesTypedDate : public ::testing::TestWithParam<TypedDateCase> {};

TEST_P(TimeZonesTypedDate, ReadsAsTheScreensDateEdits) {
  EXPECT_EQ(ReadDateText(GetParam().Typed, TimeZonesDateEditSettings(), true), GetParam().Date);
}

// Two-digit years below 50 fall in the 2000s, and 50 and above in the 1900s. A date without a year
// takes this year, unless that date lies after the pinned 30 May 2012; then it takes last year.
INSTANTIATE_TEST_SUITE_P(
    Texts, TimeZonesTypedDate,
    ::testing::Values(TypedDateCase{"TwoDigitYearBelowCutOff", "1/1/49", Date(2049, 1, 1)},
                      TypedDateCase{"TwoDigitYearAtCutOff", "1/1/50", Date(1950, 1, 1)},
                      TypedDateCase{"NoYearLaterThanTodayIsLastYear", "31/12", Date(2011, 12, 31)},
                      TypedDateCase{"NoYearEarlierIsThisYear", "1/3", Date(2012, 3, 1)}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(TimeZonesTypedTime, TakesLettersAndDesignators) {
  const TimeEditSettings settings = TimeZonesTimeEditSettings();
  // The time edit accepts letters, so "pm" can be typed, and "2:30 pm" reads as 14:30. A
  // non-existent day such as 31 February raises.
  EXPECT_TRUE(TimeEditAcceptsChar("p", settings));
  EXPECT_NEAR(ReadTimeText("2:30 pm", settings, true), Time(14, 30), 1e-9);
  EXPECT_THROW(ReadDateText("31/02/2012", TimeZonesDateEditSettings(), true), EConvertError);
}

// ---- Failures ------------------------------------------------------------------------------

struct FailureCase {
  const char* Name;
  const char* FromZone;
  const char* ToZone;
  TDateTime Date;
  double Time;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.Name; }

class TimeZonesOutOfCalendar : public ::testing::TestWithParam<FailureCase> {};

TEST_P(TimeZonesOutOfCalendar, RaisesAndLeavesTheTargetRow) {
  const FailureCase& c = GetParam();
  TimeZonesInput input = Rows(c.FromZone, c.ToZone, c.Date, c.Time);
  try {
    // 23:30 on 9999-12-31 in London is 00:30 on 1 January 10000 in Lagos, past the last day. The
    // result is discarded because only the exception is checked.
    ConvertFromRow(input);
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "Invalid Date/Time");
  }
  // Once the zones are swapped, the To row, which holds the same date and time, is the one
  // converted. It must fail the same way.
  std::swap(input.FromZone, input.ToZone);
  EXPECT_THROW(ConvertToRow(input), EConvertError);
}

// New York 21:00 EST on the last day is 02:00 UTC in year 10000. Lagos at 00:30 on 1 Jan year 1 is
// before the first day in UTC.
INSTANTIATE_TEST_SUITE_P(
    Ends, TimeZonesOutOfCalendar,
    ::testing::Values(FailureCase{"PastLastDay", "Europe/London", "Africa/Lagos",
                                  Date(9999, 12, 31), Time(23, 30)},
                      FailureCase{"PastLastDayWithDaylightRule", "America/New_York",
                                  "Europe/London", Date(9999, 12, 31), Time(21, 0)},
                      FailureCase{"BeforeFirstDay", "Africa/Lagos", "Europe/London", Date(1, 1, 1),
                                  Time(0, 30)}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(TimeZoneOfKey, UnknownZoneRaisesEmptyNameIsNoZone) {
  try {
    TimeZoneOfKey("Mars/Olympus_Mons");
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "Invalid Time Zone - Mars/Olympus_Mons");
  }
  // Keys shaped like file paths are rejected in the same way as unknown names.
  EXPECT_THROW(TimeZoneOfKey("../../etc/passwd"), EConvertError);
  // An empty key gives a default zone value, and conversion treats it as GMT: midnight then shows
  // as 01:00 in Lagos.
  EXPECT_EQ(TimeZoneOfKey(""), TQAVTimeZoneInfo{});
  const TimeZonesInput gmt = ConvertFromRow(Rows("", "Africa/Lagos", Date(2012, 1, 1), 0));
  EXPECT_NEAR(gmt.ToTime, Time(1, 0), 1e-9);
}

// ---- Opening and the calculation line ----------------------------------------------------

TEST(TimeZonesOpening, BothRowsTheLocalClockInTheSystemZone) {
  // Both rows open with the pinned clock in the system zone. The label shows London's +00:00 even
  // though 30 May falls in summer time.
  const ScreenOutput out = ProcessTimeZones(TimeZonesOpening(), {});
  EXPECT_EQ(Text(out, "FromDT"), "(GMT+00:00) Europe/London 30/05/2012 14:30");
  EXPECT_EQ(Text(out, "ToDT"), "(GMT+00:00) Europe/London 30/05/2012 14:30");
}

struct LogCase {
  const char* Name;
  bool From;
  bool To;
  const char* Line;
};

void PrintTo(const LogCase& c, std::ostream* os) { *os << c.Name; }

class TimeZonesLog : public ::testing::TestWithParam<LogCase> {};

TEST_P(TimeZonesLog, JoinsTheCheckedRows) {
  const LogCase& c = GetParam();
  // Starts from the designed boxes and sets only the two boxes under test.
  LogStates logged = DesignedLogStates(TimeZonesRows);
  logged[RowIndex(TimeZonesRows, "FromDT")] = c.From;
  logged[RowIndex(TimeZonesRows, "ToDT")] = c.To;
  // 14:05 BST is 13:05 UTC, which is 23:05 in Sydney at UTC+10 in May.
  const ScreenOutput out = ProcessTimeZones(
      Rows("Europe/London", "Australia/Sydney", Date(2012, 5, 30), Time(14, 5)), {});
  EXPECT_EQ(TimeZonesLogInfo(out, logged), c.Line);
}

// Checked rows are joined with " - ". If neither row is checked, the line is empty, since this
// screen has no subject.
INSTANTIATE_TEST_SUITE_P(
    Boxes, TimeZonesLog,
    ::testing::Values(
        LogCase{"FromOnly", true, false, "From: (GMT+00:00) Europe/London 30/05/2012 14:05"},
        LogCase{"ToOnly", false, true, "To: (GMT+10:00) Australia/Sydney 30/05/2012 23:05"},
        LogCase{"Both", true, true,
                "From: (GMT+00:00) Europe/London 30/05/2012 14:05 - To: (GMT+10:00) "
                "Australia/Sydney 30/05/2012 23:05"},
        LogCase{"Neither", false, false, ""}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(TimeZonesLogBoxes, DesignedAndEveryBox) {
  const ScreenOutput out =
      ProcessTimeZones(Rows("Asia/Kolkata", "Europe/London", Date(2012, 5, 30), Time(9, 0)), {});
  // By design only the From row is logged. Kolkata 09:00 is 03:30 UTC, shown as 04:30 BST in
  // London.
  EXPECT_EQ(TimeZonesLogInfo(out, DesignedLogStates(TimeZonesRows)),
            "From: (GMT+05:30) Asia/Kolkata 30/05/2012 09:00");
  EXPECT_EQ(TimeZonesLogInfo(out, AllLogStates(TimeZonesRows)),
            "From: (GMT+05:30) Asia/Kolkata 30/05/2012 09:00 - To: (GMT+00:00) Europe/London "
            "30/05/2012 04:30");
}

} // namespace
