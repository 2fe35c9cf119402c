/*
 * Tests the date and date-time text readers through parameterised tables. One table holds accepted
 * texts with their expected date and day fraction. Another holds rejected texts with the exact
 * EConvertError message they must raise. A last test covers the strict ISO-only readers, which
 * return an empty result instead of throwing.
 */
#include "InputText.h"

#include "Errors.h"
#include "QAVKITDateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

// The core's format settings stay at their English day-month-year defaults in this program.

namespace {

// Test names may hold only letters, digits and underscores, so dashes and plus signs become
// underscores; "iso-t" becomes "iso_t".
std::string RowName(const char* name) {
  std::string text = name;
  for (char& c : text)
    if (c == '-' || c == '+')
      c = '_';
  return text;
}

struct DateTimeCase {
  const char* name;
  const char* text;
  int year, month, day, hour, minute, second;
};

class DateTimeInputTest : public testing::TestWithParam<DateTimeCase> {};

TEST_P(DateTimeInputTest, ReadsDateAndTimeApart) {
  const DateTimeCase& c = GetParam();
  const DateAndTime read = ReadDateTimeInput(c.text);
  EXPECT_EQ(read.Date, EncodeDateChecked(c.year, c.month, c.day));
  // Time is a fraction of a day. 14:05:09 is 50709 seconds, and 50709/86400 is about 0.5869; the
  // tolerance absorbs floating rounding.
  EXPECT_NEAR(read.Time, (c.hour * 3600 + c.minute * 60 + c.second) / 86400.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, DateTimeInputTest,
    testing::Values(
        DateTimeCase{"iso-t", "2012-05-30T14:05:09", 2012, 5, 30, 14, 5, 9},
        DateTimeCase{"iso-blank-no-seconds", "2012-05-30 14:05", 2012, 5, 30, 14, 5, 0},
        DateTimeCase{"before-1900", "1899-12-29T06:00", 1899, 12, 29, 6, 0, 0},
        DateTimeCase{"locale-date-and-time", "30/05/2012 14:05", 2012, 5, 30, 14, 5, 0},
        DateTimeCase{"blanks-in-date-and-time", "30 May 2012 2:30 pm", 2012, 5, 30, 14, 30, 0},
        DateTimeCase{"iso-date-tolerant-time", "2012-05-30 2:30 pm", 2012, 5, 30, 14, 30, 0}),
    [](const testing::TestParamInfo<DateTimeCase>& info) { return RowName(info.param.name); });

struct RejectCase {
  const char* name;
  const char* text;
  // Picks the reader: true sends the text to ReadDateTimeInput, false to ReadDateInput.
  bool dateTime;
  const char* message;
};

class RejectedInputTest : public testing::TestWithParam<RejectCase> {};

TEST_P(RejectedInputTest, RaisesWithTheText) {
  const RejectCase& c = GetParam();
  try {
    if (c.dateTime)
      ReadDateTimeInput(c.text);
    else
      ReadDateInput(c.text);
    // This is reached only when the reader accepted the text, and every row expects it to fail.
    FAIL() << "read " << c.text;
  } catch (const EConvertError& error) {
    EXPECT_STREQ(error.what(), c.message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RejectedInputTest,
    testing::Values(
        RejectCase{"iso-31-february", "2012-02-31", false, "Invalid Date - 2012-02-31"},
        RejectCase{"iso-year-0", "0000-01-01", false, "Invalid Date - 0000-01-01"},
        RejectCase{"locale-31-february", "31/02/2012", false, "Invalid Date - 31/02/2012"},
        RejectCase{"empty-date", "", false, "Invalid Date - "},
        RejectCase{"blank-date", "  ", false, "Invalid Date -   "},
        RejectCase{"tab-only-date", "\t", false, "Invalid Date - \t"},
        RejectCase{"iso-hour-24", "2012-05-30T24:00", true, "Invalid Date/Time - 2012-05-30T24:00"},
        RejectCase{"date-alone", "2012-05-30", true, "Invalid Date/Time - 2012-05-30"},
        RejectCase{"no-time", "30/05/2012 noon", true, "Invalid Date/Time - 30/05/2012 noon"},
        RejectCase{"year-is-no-time", "30 May 2012", true, "Invalid Date/Time - 30 May 2012"},
        RejectCase{"bad-date-good-time", "31/02/2012 10:00", true,
                   "Invalid Date/Time - 31/02/2012 10:00"},
        RejectCase{"empty-date-time", "", true, "Invalid Date/Time - "}),
    [](const testing::TestParamInfo<RejectCase>& info) { return RowName(info.param.name); });

// Anything but the ISO layout, even a trailing blank, gives a result that tests false. 10:00:30 is
// 36030 seconds into the day.
TEST(IsoInputTest, ClockFormsAreStrict) {
  EXPECT_EQ(ReadIsoDate("2012-05-30"), EncodeDateChecked(2012, 5, 30));
  EXPECT_FALSE(ReadIsoDate("30/05/2012"));
  EXPECT_FALSE(ReadIsoDate("2012-05-30 "));
  EXPECT_FALSE(ReadIsoDateTime("30/05/2012 10:00"));
  ASSERT_TRUE(ReadIsoDateTime("2012-05-30 10:00:30"));
  EXPECT_NEAR(ReadIsoDateTime("2012-05-30 10:00:30")->Time, 36030 / 86400.0, 1e-9);
}

} // namespace
