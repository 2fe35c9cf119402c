/*
 * Checks the date and time text writers against one evening value, 9 March 2012 at 21:05, under
 * the day-first locale. It then tests the BlankZeroResults thresholds near day 0. It also covers
 * values outside the calendar, which raise by default and give empty text when RaiseConvertErrors
 * is off.
 */
#include "DateText.h"

#include "ConversionSettings.h"
#include "TextTestSupport.h"

#include <cmath>

namespace {

const TDateTime Evening = D(2012, 3, 9) + T(21, 5);

TEST(DateTexts, UseTheLocaleFormats) {
  EXPECT_EQ(DateToStrBlank(Evening), "09/03/2012");
  EXPECT_EQ(DateToFormatStr("d mmm yy", Evening), "9 Mar 12");
  EXPECT_EQ(DateTimeToFormatStr("dd hh:nn", Evening), "09 21:05");
  EXPECT_EQ(TimeToStrHM(Evening), "21:05");
  // Hours are not padded and seconds are dropped, so 9:05:59 is written as 9:05 rather than
  // rounded up.
  EXPECT_EQ(TimeToStrHM(D(2012, 3, 9) + T(9, 5, 59)), "9:05");
  EXPECT_EQ(DateTimeToStrBlank(Evening), "09/03/2012 21:05");
}

TEST(DateTexts, TimeSeparatorComesFromTheLocale) {
  ScopedSetting<std::string> separator(CurrentFormatSettings().TimeSeparator, ".");
  EXPECT_EQ(TimeToStrHM(Evening), "21.05");
}

struct BlankRow {
  const char* name;
  TDateTime value;
  bool dateBlank;     // DateToStrBlank, DateToFormatStr: within 1 ms of 0
  bool dateTimeBlank; // DateTimeToFormatStr: within 0.000001 day of 0
};

class BlankZero : public testing::TestWithParam<BlankRow> {};

TEST_P(BlankZero, BlanksOnlyNearZero) {
  const auto& row = GetParam();
  ScopedSetting blank(BlankZeroResults, true);
  EXPECT_EQ(DateToStrBlank(row.value).empty(), row.dateBlank);
  EXPECT_EQ(DateToFormatStr("dd", row.value).empty(), row.dateBlank);
  // DateTimeToStrBlank follows the 1 ms rule of the date writers, not the wider 0.000001-day rule
  // of DateTimeToFormatStr. So 2 ms, about 0.000000023 day, blanks only in the last call.
  EXPECT_EQ(DateTimeToStrBlank(row.value).empty(), row.dateBlank);
  EXPECT_EQ(DateTimeToFormatStr("dd", row.value).empty(), row.dateTimeBlank);
}

INSTANTIATE_TEST_SUITE_P(
    Values, BlankZero,
    testing::Values(BlankRow{"zero", 0.0, true, true},
                    BlankRow{"half_a_millisecond", 0.5 / 86400000, true, true},
                    BlankRow{"below_a_millionth_of_a_day", -0.0000009, false, true},
                    BlankRow{"a_millionth_and_a_half", 0.0000015, false, false},
                    BlankRow{"two_milliseconds", 2.0 / 86400000, false, true},
                    BlankRow{"a_day", 1.0, false, false}),
    RowName());

TEST(BlankZeroOff, DayZeroIsWritten) {
  EXPECT_EQ(DateToStrBlank(0), "30/12/1899");
  EXPECT_EQ(DateTimeToStrBlank(0), "30/12/1899 0:00");
}

class UnformattableValue : public testing::TestWithParam<TDateTime> {};

TEST_P(UnformattableValue, RaisesOrGivesEmptyText) {
  const TDateTime value = GetParam();
  EXPECT_EQ(ConvertMessage([&] { DateToStrBlank(value); }), "Invalid Date/Time");
  EXPECT_EQ(ConvertMessage([&] { TimeToStrHM(value); }), "Invalid Date/Time");
  ScopedSetting quiet(RaiseConvertErrors, false);
  EXPECT_EQ(DateToStrBlank(value), "");
  EXPECT_EQ(DateToFormatStr("dd", value), "");
  EXPECT_EQ(DateTimeToFormatStr("dd", value), "");
  EXPECT_EQ(TimeToStrHM(value), "");
  EXPECT_EQ(DateTimeToStrBlank(value), "");
}

// Each value lies outside the writable range: one day past either end of the calendar, or NaN.
INSTANTIATE_TEST_SUITE_P(Values, UnformattableValue,
                         testing::Values(MaxDateDay + 1.0, MinDateDay - 1.0, std::nan("")));

} // namespace
