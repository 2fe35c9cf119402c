/*
 * Tests the time-zone library against hand-built zones, the installed zone database and a fixture
 * database. Zone records hold a bias in minutes west of GMT, plus daylight and standard change
 * rules. The tests cover conversions in both directions, the bias at a moment, the yearly change
 * moments, bias and rule texts, look-ups by name, and loading whole databases. Hand-built zones
 * keep conversion results independent of the installed tzdata, and the process is pinned to New
 * York so the system zone is known. Tests that touch shared state (format settings,
 * BlankZeroResults, the pinned clock) put it back before the next test.
 */
#include "QAVKITTimeZones.h"

#include "Clock.h"
#include "ConversionSettings.h"
#include "Errors.h"
#include "FixtureDatabase.h"
#include "FormatSettings.h"
#include "QAVKITDateTime.h"
#include "TZifBuilder.h"
#include "TimeZoneRecord.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <ctime>
#include <set>

namespace {

// The whole program runs in New York, so that the system's zone is known.
const bool tzPinned = [] {
  // Runs during static initialisation, before any test body. tzset makes the C library re-read TZ,
  // so localtime and the library's current-zone functions both see New York.
  setenv("TZ", "America/New_York", 1);
  tzset();
  return true;
}();

TDateTime At(int y, int mo, int d, int h, int mi = 0, int s = 0) {
  // Builds a date-time at millisecond zero by adding the encoded time of day to the day number of
  // the encoded date.
  return ComposeDateTime(DayNumber(EncodeDateChecked(y, mo, d)), EncodeTimeChecked(h, mi, s, 0));
}

// Zones built by hand, so that the results do not move with the installed tzdata.
TQAVTimeZoneInfo UsEastern() {
  // TSystemTime rules read {year flag, month, weekday with 0 as Sunday, occurrence, hour, minute,
  // second, millisecond}. Bias 300 puts standard time five hours behind GMT, and DaylightBias -60
  // makes the daylight total 240, so local noon in July is 16:00 GMT.
  TQAVTimeZoneInfo z;
  z.KeyName = "Test/Eastern";
  z.Bias = 300;
  z.StandardName = "EST";
  z.DaylightName = "EDT";
  z.DaylightBias = -60;
  z.DaylightDate = {0, 3, 0, 2, 2, 0, 0, 0};  // 2nd Sunday of March 02:00
  z.StandardDate = {0, 11, 0, 1, 2, 0, 0, 0}; // 1st Sunday of November 02:00
  z.UseDaylightTime = true;
  return z;
}

TQAVTimeZoneInfo Southern() {
  // Daylight starts in October and ends in April, so the daylight span wraps over new year. Bias
  // -600 is ten hours ahead of GMT, and -660 applies in daylight time.
  TQAVTimeZoneInfo z;
  z.KeyName = "Test/Southern";
  z.Bias = -600;
  z.StandardName = "AEST";
  z.DaylightName = "AEDT";
  z.DaylightBias = -60;
  z.DaylightDate = {0, 10, 0, 1, 2, 0, 0, 0}; // 1st Sunday of October 02:00
  z.StandardDate = {0, 4, 0, 1, 3, 0, 0, 0};  // 1st Sunday of April 03:00
  z.UseDaylightTime = true;
  return z;
}

TQAVTimeZoneInfo NoDaylight() {
  // Only the bias and standard name are set. The tests below treat this zone as having no daylight
  // time, so -330 (five and a half hours ahead) applies all year.
  TQAVTimeZoneInfo z;
  z.KeyName = "Test/India";
  z.Bias = -330;
  z.StandardName = "IST";
  return z;
}

// Compares date-times to the millisecond, printing them readably on failure.
::testing::AssertionResult SameMoment(TDateTime actual, TDateTime expected) {
  // Compares linear values rather than raw date-times, with a tolerance of half a millisecond
  // expressed in days (0.5 / 86400000). Values that fall in the same millisecond therefore pass,
  // including dates before 1899.
  if (std::abs(DateTimeToLinear(actual) - DateTimeToLinear(expected)) < 0.5 / 86400000)
    return ::testing::AssertionSuccess();
  // The failure message prints both values as GMT texts with bias 0.
  return ::testing::AssertionFailure()
         << DateTimeToGMTStr(0, actual) << " instead of " << DateTimeToGMTStr(0, expected);
}

// ---- Conversions ---------------------------------------------------------------------------

enum class Direction { LocalToGMT, GMTToLocal };

// One row of the conversion table; name becomes the gtest case name through the generator below.
struct ConversionCase {
  const char* name;
  TQAVTimeZoneInfo (*zone)();
  Direction direction;
  TDateTime input;
  TDateTime expected;
};

class Conversions : public testing::TestWithParam<ConversionCase> {};

TEST_P(Conversions, Convert) {
  const ConversionCase& c = GetParam();
  const TDateTime result = c.direction == Direction::LocalToGMT ? LocalToGMT(c.zone(), c.input)
                                                                : GMTToLocal(c.zone(), c.input);
  EXPECT_TRUE(SameMoment(result, c.expected));
}

// Each expected value follows local + total bias = GMT; us_summer_to_gmt is 12:00 + 240 min =
// 16:00. The change-day rows fix which side is chosen. 02:00 on the spring day still counts as
// standard (+300 gives 07:00). 01:30 in the repeated November hour is read as daylight (+240 gives
// 05:30). Both GMT passes of that hour, 05:30 and 06:30, come back as local 01:30.
INSTANTIATE_TEST_SUITE_P(
    Zones, Conversions,
    testing::Values(
        ConversionCase{"us_summer_to_gmt", UsEastern, Direction::LocalToGMT, At(2012, 7, 1, 12),
                       At(2012, 7, 1, 16)},
        ConversionCase{"us_winter_to_gmt", UsEastern, Direction::LocalToGMT, At(2012, 1, 1, 12),
                       At(2012, 1, 1, 17)},
        ConversionCase{"us_summer_from_gmt", UsEastern, Direction::GMTToLocal, At(2012, 7, 1, 16),
                       At(2012, 7, 1, 12)},
        ConversionCase{"us_evening_into_next_year", UsEastern, Direction::LocalToGMT,
                       At(2012, 12, 31, 22), At(2013, 1, 1, 3)},
        ConversionCase{"us_before_1899_into_next_year", UsEastern, Direction::LocalToGMT,
                       At(1850, 12, 31, 22), At(1851, 1, 1, 3)},
        ConversionCase{"us_before_1899_summer", UsEastern, Direction::GMTToLocal,
                       At(1850, 7, 1, 3, 30), At(1850, 6, 30, 23, 30)},
        ConversionCase{"us_skipped_hour_start_is_still_standard", UsEastern, Direction::LocalToGMT,
                       At(2012, 3, 11, 2), At(2012, 3, 11, 7)},
        ConversionCase{"us_repeated_hour_taken_as_daylight", UsEastern, Direction::LocalToGMT,
                       At(2012, 11, 4, 1, 30), At(2012, 11, 4, 5, 30)},
        ConversionCase{"us_gmt_just_before_spring_change", UsEastern, Direction::GMTToLocal,
                       At(2012, 3, 11, 6, 59), At(2012, 3, 11, 1, 59)},
        ConversionCase{"us_gmt_at_spring_change", UsEastern, Direction::GMTToLocal,
                       At(2012, 3, 11, 7), At(2012, 3, 11, 3)},
        ConversionCase{"us_gmt_first_pass_of_repeated_hour", UsEastern, Direction::GMTToLocal,
                       At(2012, 11, 4, 5, 30), At(2012, 11, 4, 1, 30)},
        ConversionCase{"us_gmt_second_pass_of_repeated_hour", UsEastern, Direction::GMTToLocal,
                       At(2012, 11, 4, 6, 30), At(2012, 11, 4, 1, 30)},
        ConversionCase{"southern_summer_to_gmt", Southern, Direction::LocalToGMT,
                       At(2012, 1, 1, 12), At(2012, 1, 1, 1)},
        ConversionCase{"southern_winter_to_gmt", Southern, Direction::LocalToGMT,
                       At(2012, 7, 1, 12), At(2012, 7, 1, 2)},
        ConversionCase{"southern_new_year_from_gmt", Southern, Direction::GMTToLocal,
                       At(2011, 12, 31, 13), At(2012, 1, 1, 0)},
        ConversionCase{"southern_gmt_second_pass_of_repeated_hour", Southern, Direction::GMTToLocal,
                       At(2012, 3, 31, 16, 30), At(2012, 4, 1, 2, 30)},
        ConversionCase{"no_daylight_to_gmt", NoDaylight, Direction::LocalToGMT, At(2012, 7, 1, 12),
                       At(2012, 7, 1, 6, 30)},
        ConversionCase{"no_daylight_from_gmt", NoDaylight, Direction::GMTToLocal,
                       At(2012, 1, 1, 20), At(2012, 1, 2, 1, 30)}),
    [](const auto& info) { return std::string(info.param.name); });

// Every local time of a year converts to itself, except inside the hour the clock skips.
class SelfConversion : public testing::TestWithParam<TQAVTimeZoneInfo (*)()> {};

// Converts each quarter hour of 2012 (366 days × 96) from a zone to itself and expects the input
// back. For daylight zones the hour starting at daylightStart is skipped, since those local times
// never occur on the clock. Every other quarter, including the repeated autumn hour, must
// round-trip.
TEST_P(SelfConversion, ReturnsTheInputOutsideTheSkippedHour) {
  const TQAVTimeZoneInfo zone = GetParam()();
  TDateTime standardStart, daylightStart;
  // Only the daylight start is used. For NoDaylight the skip check is bypassed through
  // UseDaylightTime.
  DSTStartEnd(zone, 2012, standardStart, daylightStart);
  const double skippedFrom = DateTimeToLinear(daylightStart);
  for (int quarter = 0; quarter < 366 * 96; ++quarter) {
    const TDateTime local = At(2012, 1, 1, 0) + quarter / 96.0;
    const double linear = DateTimeToLinear(local);
    if (zone.UseDaylightTime && linear >= skippedFrom && linear < skippedFrom + 1.0 / 24)
      continue;
    ASSERT_TRUE(SameMoment(ConvertTimeZone(zone, zone, local), local));
  }
}

INSTANTIATE_TEST_SUITE_P(Zones, SelfConversion, testing::Values(UsEastern, Southern, NoDaylight));

TEST(ConvertTimeZone, BetweenHemispheres) {
  // July 12:00 EDT is 16:00 GMT, which is 02:00 the next day at +10. January 12:00 EST is 17:00
  // GMT, which is 04:00 the next day at the southern daylight +11. That southern 04:00 is 17:00
  // GMT on 1 January, and adding 5:30 gives 22:30.
  EXPECT_TRUE(
      SameMoment(ConvertTimeZone(UsEastern(), Southern(), At(2012, 7, 1, 12)), At(2012, 7, 2, 2)));
  EXPECT_TRUE(
      SameMoment(ConvertTimeZone(UsEastern(), Southern(), At(2012, 1, 1, 12)), At(2012, 1, 2, 4)));
  EXPECT_TRUE(SameMoment(ConvertTimeZone(Southern(), NoDaylight(), At(2012, 1, 2, 4)),
                         At(2012, 1, 1, 22, 30)));
}

// bias is the total in minutes west, which is Bias plus DaylightBias while daylight time is in
// force.
struct BiasCase {
  const char* name;
  TQAVTimeZoneInfo (*zone)();
  TDateTime local;
  int bias;
};

class BiasAt : public testing::TestWithParam<BiasCase> {};

TEST_P(BiasAt, TotalBias) {
  EXPECT_EQ(TZBiasAt(GetParam().zone(), GetParam().local), GetParam().bias);
}

// The change-day rows mark the boundaries. One second after 02:00 on the spring day is already
// daylight (240), and one second before 02:00 on the November day still is. 02:00 itself is
// standard again (300).
INSTANTIATE_TEST_SUITE_P(
    Zones, BiasAt,
    testing::Values(BiasCase{"us_summer", UsEastern, At(2012, 7, 1, 12), 240},
                    BiasCase{"us_winter", UsEastern, At(2012, 1, 1, 12), 300},
                    BiasCase{"us_just_after_start", UsEastern, At(2012, 3, 11, 2, 0, 1), 240},
                    BiasCase{"us_just_before_end", UsEastern, At(2012, 11, 4, 1, 59, 59), 240},
                    BiasCase{"us_at_end", UsEastern, At(2012, 11, 4, 2), 300},
                    BiasCase{"southern_summer", Southern, At(2012, 1, 1, 12), -660},
                    BiasCase{"southern_winter", Southern, At(2012, 7, 1, 12), -600},
                    BiasCase{"no_daylight", NoDaylight, At(2012, 7, 1, 12), -330}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Conversions, OutOfRangeDateRaisesInsteadOfCrashing) {
  // Values with no calendar date (NaN, 1e300, and two days past MaxDateDay) must raise
  // EConvertError from each of the three entry points.
  EXPECT_THROW(LocalToGMT(UsEastern(), std::nan("")), EConvertError);
  EXPECT_THROW(GMTToLocal(UsEastern(), 1e300), EConvertError);
  EXPECT_THROW(TZBiasAt(Southern(), MaxDateDay + 2.0), EConvertError);
}

// ---- Transition moments --------------------------------------------------------------------

struct TransitionCase {
  const char* name;
  // A DaylightDate rule placed into the US zone; the test reads back only daylightStart for year.
  TSystemTime rule;
  int year;
  TDateTime expected;
};

class Transitions : public testing::TestWithParam<TransitionCase> {};

TEST_P(Transitions, DaylightStartOfYear) {
  TQAVTimeZoneInfo zone = UsEastern();
  zone.DaylightDate = GetParam().rule;
  TDateTime standardStart, daylightStart;
  DSTStartEnd(zone, GetParam().year, standardStart, daylightStart);
  EXPECT_TRUE(SameMoment(daylightStart, GetParam().expected));
}

// Occurrence 5 means the last such weekday. September 2012 has five Sundays, so it picks the 30th,
// while October 2012 has four and falls back to the 28th. With FixedDateRuleYear in the first
// field, the fourth field is a day of the month, so 22 March applies even in 1850, and the 500 ms
// field adds half a second.
INSTANTIATE_TEST_SUITE_P(
    Rules, Transitions,
    testing::Values(
        TransitionCase{
            "second_sunday_march_2012", {0, 3, 0, 2, 2, 0, 0, 0}, 2012, At(2012, 3, 11, 2)},
        TransitionCase{"last_sunday_of_5", {0, 9, 0, 5, 1, 0, 0, 0}, 2012, At(2012, 9, 30, 1)},
        TransitionCase{"last_sunday_of_4", {0, 10, 0, 5, 3, 0, 0, 0}, 2012, At(2012, 10, 28, 3)},
        TransitionCase{"fourth_friday", {0, 3, 5, 4, 2, 0, 0, 0}, 2013, At(2013, 3, 22, 2)},
        TransitionCase{
            "first_sunday_on_the_1st", {0, 4, 0, 1, 3, 0, 0, 0}, 2012, At(2012, 4, 1, 3)},
        TransitionCase{
            "fixed_date_any_year",
            {FixedDateRuleYear, 3, 0, 22, 0, 30, 15, 500},
            1850,
            LinearToDateTime(DateTimeToLinear(At(1850, 3, 22, 0, 30, 15)) + 0.5 / 86400)},
        TransitionCase{
            "time_with_seconds", {0, 3, 0, 2, 2, 15, 30, 0}, 2012, At(2012, 3, 11, 2, 15, 30)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DSTStartEnd, WithoutDaylightSavingSpansTheYear) {
  // Without daylight time, the standard start is the first moment of the year and the daylight
  // start its last millisecond, so the whole year reads as standard.
  TDateTime standardStart, daylightStart;
  DSTStartEnd(NoDaylight(), 2012, standardStart, daylightStart);
  EXPECT_TRUE(SameMoment(standardStart, At(2012, 1, 1, 0)));
  EXPECT_TRUE(SameMoment(daylightStart, At(2012, 12, 31, 23, 59, 59) + 0.999 / 86400));
}

TEST(DSTStartEnd, UsRuleGivesBothMoments) {
  // standardStart is when standard time resumes (November) and daylightStart is when daylight time
  // begins (March). The names follow what starts, not calendar order.
  TDateTime standardStart, daylightStart;
  DSTStartEnd(UsEastern(), 2012, standardStart, daylightStart);
  EXPECT_TRUE(SameMoment(standardStart, At(2012, 11, 4, 2)));
  EXPECT_TRUE(SameMoment(daylightStart, At(2012, 3, 11, 2)));
}

struct BadRuleCase {
  const char* name;
  TSystemTime rule;
  const char* message;
};

class BadRules : public testing::TestWithParam<BadRuleCase> {};

TEST_P(BadRules, RaiseTheEncodeError) {
  TQAVTimeZoneInfo zone = UsEastern();
  zone.StandardDate = GetParam().rule;
  TDateTime standardStart, daylightStart;
  // Each broken StandardDate must surface as EConvertError carrying the encoder's message. FAIL
  // runs only if DSTStartEnd returns normally.
  try {
    DSTStartEnd(zone, 2013, standardStart, daylightStart);
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), GetParam().message);
  }
}

// 29 February is rejected because the test year 2013 is a common year. Hour 24, weekday 7 and
// month 13 are out of range, and each reports its own message.
INSTANTIATE_TEST_SUITE_P(
    Rules, BadRules,
    testing::Values(BadRuleCase{"29_february_in_common_year",
                                {FixedDateRuleYear, 2, 0, 29, 2, 0, 0, 0},
                                "Invalid argument to date encode"},
                    BadRuleCase{
                        "hour_24", {0, 11, 0, 1, 24, 0, 0, 0}, "Invalid argument to time encode"},
                    BadRuleCase{"weekday_7", {0, 11, 7, 1, 2, 0, 0, 0}, "Invalid Day of the Week"},
                    BadRuleCase{"month_13", {0, 13, 0, 1, 2, 0, 0, 0}, "Invalid Month"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Texts ---------------------------------------------------------------------------------

struct BiasTextCase {
  const char* name;
  int minutes;
  const char* text;
};

class BiasTexts : public testing::TestWithParam<BiasTextCase> {};

// BiasToStr flips the sign because bias counts minutes west: 300 reads (-0500) and -570 reads
// (+0930). INT_MIN is negated without overflow: 2147483648 minutes are 35791394 hours and 8
// minutes, printed as the hours followed by two-digit minutes.
TEST_P(BiasTexts, Format) { EXPECT_EQ(BiasToStr(GetParam().minutes), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(Values, BiasTexts,
                         testing::Values(BiasTextCase{"west_is_minus", 300, "(-0500)"},
                                         BiasTextCase{"east_half_hour", -570, "(+0930)"},
                                         BiasTextCase{"zero_is_plus", 0, "(+0000)"},
                                         BiasTextCase{"india", -330, "(+0530)"},
                                         BiasTextCase{"one_hour_west", 60, "(-0100)"},
                                         BiasTextCase{"nepal", -345, "(+0545)"},
                                         BiasTextCase{"most_negative", INT_MIN, "(+3579139408)"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BiasToStr, ZeroStaysVisibleWithBlankZeroResults) {
  // BlankZeroResults is a global switch. It is reset before the assertion so a failing expectation
  // cannot leave it set for later tests, and a zero bias must still print in full.
  BlankZeroResults = true;
  const std::string text = BiasToStr(0);
  BlankZeroResults = false;
  EXPECT_EQ(text, "(+0000)");
}

// Puts German names and a dot time separator in force for one test.
class GermanFormatSettings : public testing::Test {
protected:
  void SetUp() override {
    // Saves the shared settings, then edits them in place through the reference. The name arrays
    // are indexed from 1, with months starting at January and days at Sunday, so 5 is May, 3 is
    // March, 4 is Wednesday and 1 is Sunday.
    saved_ = CurrentFormatSettings();
    FormatSettings& fs = CurrentFormatSettings();
    fs.TimeSeparator = ".";
    fs.ShortMonthNames[5] = "Mai";
    fs.LongMonthNames[3] = "März";
    fs.ShortDayNames[4] = "Mi";
    fs.LongDayNames[1] = "Sonntag";
  }
  // Restores the saved copy so the German names never reach later tests.
  void TearDown() override { CurrentFormatSettings() = saved_; }

private:
  FormatSettings saved_;
};

TEST_F(GermanFormatSettings, LocalGMTTextsUseLocaleNamesAndAlwaysColons) {
  const TDateTime date = At(2012, 5, 30, 14, 5, 9);
  // The local texts take month and day names from the settings but always keep colons.
  // DateTimeToGMTStrDOW stays in English. Bias -600 prints as (+1000).
  EXPECT_EQ(DateTimeToLocalGMTStr(-600, date), "30 Mai 12 14:05:09 (+1000)");
  EXPECT_EQ(DateTimeToLocalGMTStrDOW(-600, date), "Mi, 30 Mai 12 14:05:09 (+1000)");
  EXPECT_EQ(DateTimeToGMTStrDOW(-600, date), "Wed, 30 May 12 14:05:09 (+1000)");
}

TEST_F(GermanFormatSettings, RuleTextUsesLocaleNamesAndTimeSeparator) {
  // Rule texts use both the locale names and the locale time separator, unlike the date texts
  // above.
  EXPECT_EQ(TZRuleStr({0, 3, 0, 2, 2, 0, 0, 0}), "2nd Sonntag of März at 02.00.00");
}

struct GMTTextCase {
  const char* name;
  int bias;
  TDateTime date;
  const char* text;
  const char* textDOW;
};

class GMTTexts : public testing::TestWithParam<GMTTextCase> {};

TEST_P(GMTTexts, Format) {
  EXPECT_EQ(DateTimeToGMTStr(GetParam().bias, GetParam().date), GetParam().text);
  EXPECT_EQ(DateTimeToGMTStrDOW(GetParam().bias, GetParam().date), GetParam().textDOW);
}

// Years print with two digits and fields are zero-padded. The 0.9 seconds are dropped, not
// rounded, so the last second of 2000 stays in 2000. -1.25, before day 0, reads as 29 Dec 99 at
// 06:00.
INSTANTIATE_TEST_SUITE_P(
    Dates, GMTTexts,
    testing::Values(GMTTextCase{"sydney", -600, At(2012, 5, 30, 14, 5, 9),
                                "30 May 12 14:05:09 (+1000)", "Wed, 30 May 12 14:05:09 (+1000)"},
                    GMTTextCase{"padded_fields", 300, At(2009, 1, 5, 3, 4, 5),
                                "05 Jan 09 03:04:05 (-0500)", "Mon, 05 Jan 09 03:04:05 (-0500)"},
                    GMTTextCase{"milliseconds_dropped", 0,
                                At(2000, 12, 31, 23, 59, 59) + 0.9 / 86400,
                                "31 Dec 00 23:59:59 (+0000)", "Sun, 31 Dec 00 23:59:59 (+0000)"},
                    GMTTextCase{"before_day_0", 0, -1.25, "29 Dec 99 06:00:00 (+0000)",
                                "Fri, 29 Dec 99 06:00:00 (+0000)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GMTTexts, DateOutsideTheCalendarRaises) {
  // A value far outside the calendar, and NaN, raise instead of formatting.
  EXPECT_THROW(DateTimeToGMTStr(0, 1e9), EConvertError);
  EXPECT_THROW(DateTimeToLocalGMTStrDOW(0, std::nan("")), EConvertError);
}

struct RuleTextCase {
  const char* name;
  TSystemTime rule;
  const char* text;
};

class RuleTexts : public testing::TestWithParam<RuleTextCase> {};

TEST_P(RuleTexts, Describe) { EXPECT_EQ(TZRuleStr(GetParam().rule), GetParam().text); }

// Occurrence 5 and occurrence 0 both read as Last. A month, weekday or hour out of range gives an
// empty text instead of raising, unlike DSTStartEnd, so describing any rule never throws.
INSTANTIATE_TEST_SUITE_P(
    Rules, RuleTexts,
    testing::Values(
        RuleTextCase{"second_sunday", {0, 3, 0, 2, 2, 0, 0, 0}, "2nd Sunday of March at 02:00:00"},
        RuleTextCase{"last_sunday", {0, 3, 0, 5, 2, 0, 0, 0}, "Last Sunday of March at 02:00:00"},
        RuleTextCase{
            "first_saturday", {0, 10, 6, 1, 23, 30, 15, 0}, "1st Saturday of October at 23:30:15"},
        RuleTextCase{"third_monday", {0, 1, 1, 3, 0, 0, 0, 0}, "3rd Monday of January at 00:00:00"},
        RuleTextCase{
            "fourth_thursday", {0, 11, 4, 4, 2, 0, 0, 0}, "4th Thursday of November at 02:00:00"},
        RuleTextCase{"occurrence_0_reads_last",
                     {0, 11, 4, 0, 2, 0, 0, 0},
                     "Last Thursday of November at 02:00:00"},
        RuleTextCase{
            "fixed_date", {FixedDateRuleYear, 10, 0, 15, 3, 0, 0, 0}, "15 October at 03:00:00"},
        RuleTextCase{"no_rule", {}, ""},
        RuleTextCase{"month_13_is_no_rule", {0, 13, 0, 1, 2, 0, 0, 0}, ""},
        RuleTextCase{"weekday_7_is_no_rule", {0, 3, 7, 1, 2, 0, 0, 0}, ""},
        RuleTextCase{"hour_24_is_no_rule", {0, 3, 0, 1, 24, 0, 0, 0}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Look-ups ------------------------------------------------------------------------------

TQAVTimeZoneArray LookupZones() {
  // a and c differ only in key and display name. Searches by standard or daylight name therefore
  // match both, and must return the first index.
  TQAVTimeZoneInfo a = UsEastern();
  a.DisplayName = "(GMT-05:00) Test/Eastern";
  TQAVTimeZoneInfo b = Southern();
  b.DisplayName = "(GMT+10:00) Test/Southern";
  TQAVTimeZoneInfo c = UsEastern();
  c.KeyName = "Test/Eastern2";
  c.DisplayName = "(GMT-05:00) Test/Eastern2";
  return {a, b, c};
}

TEST(FindTZ, ByFieldIgnoringCase) {
  const TQAVTimeZoneArray zones = LookupZones();
  // Matching ignores case but not spaces, so the trailing blank after Test/Eastern misses. An
  // empty name or an empty list gives -1.
  EXPECT_EQ(FindTZByDisplayName(zones, "(gmt+10:00) TEST/southern"), 1);
  EXPECT_EQ(FindTZByKeyName(zones, "test/eastern2"), 2);
  EXPECT_EQ(FindTZByStandardName(zones, "est"), 0);
  EXPECT_EQ(FindTZByDaylightName(zones, "AeDt"), 1);
  EXPECT_EQ(FindTZByKeyName(zones, "Test/Eastern "), -1);
  EXPECT_EQ(FindTZByDisplayName(zones, ""), -1);
  EXPECT_EQ(FindTZByStandardName({}, "EST"), -1);
}

TEST(FindCurrentTimeZone, MatchesBiasAndStandardNameWithCase) {
  TQAVTimeZoneArray zones = LookupZones();
  // No key here matches the system zone, so the match falls back to bias and standard name,
  // compared with case. Lowering zone 0's name to est leaves zone 2 (bias 300, EST) as the New
  // York match. Changing its bias to 360 leaves no match.
  zones[0].StandardName = "est";
  EXPECT_EQ(FindCurrentTimeZone(zones), 2);
  zones[2].Bias = 360;
  EXPECT_EQ(FindCurrentTimeZone(zones), -1);
}

TEST(FindCurrentTimeZone, PrefersTheSystemZoneId) {
  TQAVTimeZoneArray zones;
  LoadTimeZones(zones);
  // With the real database, the index must point at the entry whose key is the system's zone id.
  const int index = FindCurrentTimeZone(zones);
  ASSERT_GE(index, 0);
  EXPECT_EQ(zones[index].KeyName, "America/New_York");
}

// ---- The system's current zone under a pinned clock ----------------------------------------

class PinnedClock : public testing::Test {
protected:
  // Unpins after each test so the real clock is back for the rest of the program.
  void TearDown() override { PinClock(std::nullopt); }
};

TEST_F(PinnedClock, CurrentBiasFollowsNewYorkDaylightSaving) {
  // Pinned moments are New York local times. In July the system bias is 240, so 12:00 local is
  // 16:00 GMT.
  PinClock(At(2012, 7, 1, 12));
  EXPECT_EQ(CurrentGMTBias(), 240);
  EXPECT_EQ(CurrentBiasStr(), "(-0400)");
  EXPECT_TRUE(SameMoment(NowGMT(), At(2012, 7, 1, 16)));
  PinClock(At(2012, 1, 1, 12));
  EXPECT_EQ(CurrentGMTBias(), 300);
  EXPECT_TRUE(SameMoment(NowGMT(), At(2012, 1, 1, 17)));
}

TEST_F(PinnedClock, ZoneBiasNowIsTakenAtTheZonesOwnTime) {
  PinClock(At(2012, 7, 1, 12));
  // Another zone's bias is decided at that zone's local time for the pinned moment. July is
  // southern winter (-600) and January is southern summer (-660).
  EXPECT_EQ(TZCurrentBias(Southern()), -600);
  EXPECT_EQ(TZCurrentBias(UsEastern()), 240);
  PinClock(At(2012, 1, 1, 12));
  EXPECT_EQ(TZCurrentBias(Southern()), -660);
  // 6 October 2012 20:00 in New York is already 7 October 10:00 in the southern zone, after its
  // change to daylight time at 02:00, though the computer's own clock is still before it.
  PinClock(At(2012, 10, 6, 20));
  EXPECT_EQ(TZCurrentBias(Southern()), -660);
}

TEST_F(PinnedClock, RealClockAgreesWithTheCLibrary) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_gmtoff counts seconds east of GMT, so negating it and dividing by 60 gives minutes west,
  // the library's bias convention.
  EXPECT_EQ(CurrentGMTBias(), -local.tm_gmtoff / 60);
}

// ---- Reading the system's database ---------------------------------------------------------

struct RealZoneCase {
  const char* keyName;
  const char* displayName;
  int bias;
  const char* standardName;
  bool useDaylight;
  const char* daylightName;
  int daylightBias;
  TSystemTime daylightDate;
  TSystemTime standardDate;
};

class RealZones : public testing::TestWithParam<RealZoneCase> {};

TEST_P(RealZones, ReadFromTheSystemDatabase) {
  const RealZoneCase& c = GetParam();
  TQAVTimeZoneInfo info;
  ASSERT_TRUE(GetTimeZoneInfo(c.keyName, info));
  EXPECT_EQ(info.KeyName, c.keyName);
  EXPECT_EQ(info.DisplayName, c.displayName);
  EXPECT_EQ(info.Bias, c.bias);
  EXPECT_EQ(info.StandardName, c.standardName);
  // StandardBias is expected to be 0 for every zone, with the standard offset carried entirely in
  // Bias.
  EXPECT_EQ(info.StandardBias, 0);
  EXPECT_EQ(info.UseDaylightTime, c.useDaylight);
  EXPECT_EQ(info.DaylightName, c.daylightName);
  EXPECT_EQ(info.DaylightBias, c.daylightBias);
  EXPECT_EQ(info.DaylightDate, c.daylightDate);
  EXPECT_EQ(info.StandardDate, c.standardDate);
}

// London uses occurrence 5, the last Sunday, at 01:00 in March and 02:00 in October. Kolkata has
// no daylight time, so its daylight name and both rules are empty.
INSTANTIATE_TEST_SUITE_P(
    StableZones, RealZones,
    testing::Values(
        RealZoneCase{"America/New_York",
                     "(GMT-05:00) America/New York",
                     300,
                     "EST",
                     true,
                     "EDT",
                     -60,
                     {0, 3, 0, 2, 2, 0, 0, 0},
                     {0, 11, 0, 1, 2, 0, 0, 0}},
        RealZoneCase{"Australia/Sydney",
                     "(GMT+10:00) Australia/Sydney",
                     -600,
                     "AEST",
                     true,
                     "AEDT",
                     -60,
                     {0, 10, 0, 1, 2, 0, 0, 0},
                     {0, 4, 0, 1, 3, 0, 0, 0}},
        RealZoneCase{"Asia/Kolkata", "(GMT+05:30) Asia/Kolkata", -330, "IST", false, "", 0, {}, {}},
        RealZoneCase{"Europe/London",
                     "(GMT+00:00) Europe/London",
                     0,
                     "GMT",
                     true,
                     "BST",
                     -60,
                     {0, 3, 0, 5, 1, 0, 0, 0},
                     {0, 10, 0, 5, 2, 0, 0, 0}}),
    [](const auto& info) {
      // gtest case names may hold only letters, digits and underscores, so slashes in keys become
      // underscores.
      std::string name = info.param.keyName;
      for (char& ch : name)
        if (ch == '/')
          ch = '_';
      return name;
    });

TEST(RealZones, NewYorkFromTheDatabaseConverts) {
  TQAVTimeZoneInfo newYork, sydney;
  ASSERT_TRUE(GetTimeZoneInfo("America/New_York", newYork));
  ASSERT_TRUE(GetTimeZoneInfo("Australia/Sydney", sydney));
  // Records read from the database must give the same results as the hand-built zones in
  // BetweenHemispheres.
  EXPECT_TRUE(SameMoment(LocalToGMT(newYork, At(2012, 7, 1, 12)), At(2012, 7, 1, 16)));
  EXPECT_TRUE(SameMoment(ConvertTimeZone(newYork, sydney, At(2012, 1, 1, 12)), At(2012, 1, 2, 4)));
}

TEST(GetTimeZoneInfo, UnknownOrEscapingKeyGivesEmptyRecord) {
  // Covers an unknown key, a key that climbs out of the database folder, an empty key and a folder
  // name. The record is prefilled so the test can see it reset to an empty record on failure.
  for (const char* key : {"No/Such_Zone", "../../etc/passwd", "", "America"}) {
    TQAVTimeZoneInfo info = UsEastern();
    EXPECT_FALSE(GetTimeZoneInfo(key, info)) << key;
    EXPECT_EQ(info, TQAVTimeZoneInfo{}) << key;
  }
}

TEST(LoadTimeZones, WholeDatabaseSortedWestToEast) {
  TQAVTimeZoneArray zones;
  LoadTimeZones(zones);
  ASSERT_GT(zones.size(), 300u);
  // Sorted by bias descending, which is west to east: 720 (twelve hours behind GMT) first and -840
  // (fourteen hours ahead) last.
  EXPECT_TRUE(std::is_sorted(zones.begin(), zones.end(),
                             [](const auto& a, const auto& b) { return a.Bias > b.Bias; }));
  EXPECT_EQ(zones.front().Bias, 720);
  EXPECT_EQ(zones.back().Bias, -840);
  std::set<std::string> keys;
  for (const auto& zone : zones) {
    EXPECT_TRUE(keys.insert(zone.KeyName).second) << zone.KeyName;
    EXPECT_NE(zone.DisplayName.find("GMT"), std::string::npos) << zone.KeyName;
    EXPECT_FALSE(zone.StandardName.empty()) << zone.KeyName;
  }
  // Alias keys such as US/Eastern are left out, while Etc/UTC is kept.
  EXPECT_EQ(keys.count("US/Eastern"), 0u);
  EXPECT_EQ(keys.count("Etc/UTC"), 1u);

  std::vector<std::string> names{"kept"};
  // TimeZoneDisplayNames appends to the list rather than replacing it, adding one display name per
  // zone in array order.
  TimeZoneDisplayNames(zones, names);
  ASSERT_EQ(names.size(), zones.size() + 1);
  EXPECT_EQ(names[0], "kept");
  EXPECT_EQ(names[1], zones[0].DisplayName);
}

TEST(LoadTimeZones, SkipsMissingAndBrokenFiles) {
  FixtureDatabase db;
  // While db exists, the loads read this fixture. Its index lists five keys, and only Good/West
  // and Good/East have readable files with valid rules.
  db.Write("tzdata.zi", "Z Good/West -5 - EST\n"
                        "Z Bad/Truncated 0 - X\n"
                        "Z Missing/File 0 - X\n"
                        "Z Bad/Rule 0 - X\n"
                        "Z Good/East 5:30 - IST\n");
  TZifFixture west;
  west.footer = "EST5EDT,M3.2.0,M11.1.0";
  db.Write("Good/West", west.Bytes());
  TZifFixture east;
  east.types = {{19800, false, "IST"}};
  east.footer = "IST-5:30";
  db.Write("Good/East", east.Bytes());
  // A valid file cut to its first 50 bytes.
  db.Write("Bad/Truncated", west.Bytes().substr(0, 50));
  TZifFixture badRule;
  // The rule ends right after the comma, so its end rule is missing.
  badRule.footer = "EST5EDT,M3.2.0,";
  db.Write("Bad/Rule", badRule.Bytes());

  TQAVTimeZoneArray zones;
  LoadTimeZones(zones);
  // Missing and broken files are skipped silently. The survivors come out in bias order, West
  // (300) before East (-330).
  ASSERT_EQ(zones.size(), 2u);
  EXPECT_EQ(zones[0].KeyName, "Good/West");
  EXPECT_EQ(zones[1].KeyName, "Good/East");

  std::vector<std::string> keys;
  GetTimeZoneKeyNames(keys);
  // Key names come from the index alone, so all five are listed even though three have no usable
  // file.
  EXPECT_EQ(keys.size(), 5u);
}

TEST(LoadTimeZones, MissingDatabaseGivesEmptyList) {
  FixtureDatabase db;
  // Both outputs are prefilled so the test can see LoadTimeZones clear the array, and
  // GetTimeZoneKeyNames the list, when the database is absent.
  TQAVTimeZoneArray zones = LookupZones();
  LoadTimeZones(zones);
  EXPECT_TRUE(zones.empty());
  std::vector<std::string> keys{"old"};
  GetTimeZoneKeyNames(keys);
  EXPECT_TRUE(keys.empty());
}

} // namespace
