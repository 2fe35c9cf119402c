/*
 * Table tests for the time edit's text rules: showing a value under each format type, reading
 * typed text back, raising errors only when asked, filtering typed characters, keeping shifted
 * times within one day and checking bounds. Each row carries its own test name through RowName.
 * Display and error rows also check that the process-wide BlankZeroResults and RaiseConvertErrors
 * switches are left as they were.
 */
#include "TimeEditText.h"

#include "DateRulesTestSupport.h"
#include "Errors.h"

namespace {

TDateTime Time(int hour, int min, int sec = 0) { return EncodeTimeChecked(hour, min, sec, 0); }

TimeEditSettings Format(TQAVTimeFormatType type, std::string format = {}) {
  TimeEditSettings s;
  s.FormatType = type;
  s.Format = std::move(format);
  return s;
}

TimeEditSettings BlankZero() {
  TimeEditSettings s;
  s.BlankWhenZero = true;
  return s;
}

TimeEditSettings AMPMFirst() {
  TimeEditSettings s;
  s.AMPMAllowFirst = true;
  return s;
}

using etf = TQAVTimeFormatType;

struct DisplayRow {
  std::string name;
  TDateTime value;
  TimeEditSettings settings;
  std::string expected;
};

using TimeDisplayTest = DateRulesTableTest<DisplayRow>;

TEST_P(TimeDisplayTest, ShowsTheTime) {
  const DisplayRow& row = GetParam();
  EXPECT_EQ(TimeDisplayText(row.value, row.settings), row.expected);
  // Showing a row with BlankWhenZero must not turn on the process-wide BlankZeroResults switch,
  // and RaiseConvertErrors must stay on.
  EXPECT_FALSE(BlankZeroResults);
  EXPECT_TRUE(RaiseConvertErrors);
}

// An empty custom format falls back to the short format, a NaN shows as empty text, and
// BlankWhenZero blanks only an exact zero, so 00:01 still shows.
INSTANTIATE_TEST_SUITE_P(
    Rows, TimeDisplayTest,
    testing::Values(
        DisplayRow{"short", Time(14, 30, 15), TimeEditSettings{}, "14:30"},
        DisplayRow{"long", Time(14, 30, 15), Format(etf::etfLongTime), "14:30:15"},
        DisplayRow{"custom", Time(14, 30), Format(etf::etfCustom, "h:nn am/pm"), "2:30 pm"},
        DisplayRow{"custom_empty_is_short_format", Time(9, 5), Format(etf::etfCustom), "09:05"},
        DisplayRow{"midnight_shown", 0, TimeEditSettings{}, "00:00"},
        DisplayRow{"midnight_blank", 0, BlankZero(), ""},
        DisplayRow{"one_minute_past_midnight_not_blank", Time(0, 1), BlankZero(), "00:01"},
        DisplayRow{"not_a_time_empty", std::numeric_limits<double>::quiet_NaN(), TimeEditSettings{},
                   ""}),
    RowName{});

struct ReadRow {
  std::string name;
  std::string text;
  TimeEditSettings settings;
  TDateTime expected;
};

using TimeReadTest = DateRulesTableTest<ReadRow>;

TEST_P(TimeReadTest, ReadsTheTime) {
  const ReadRow& row = GetParam();
  // The third argument asks for errors to be raised; the tolerance allows for rounding in the day
  // fraction.
  EXPECT_NEAR(ReadTimeText(row.text, row.settings, true), row.expected, 1e-9);
}

// Four bare digits read as hours then minutes, so 1230 is 12:30; a dot separates like a colon,
// hour 24 wraps to 0, empty text reads as midnight, and with AMPMAllowFirst a leading p marks the
// afternoon.
INSTANTIATE_TEST_SUITE_P(
    Rows, TimeReadTest,
    testing::Values(ReadRow{"hours_minutes", "14:30", TimeEditSettings{}, Time(14, 30)},
                    ReadRow{"afternoon_in_full", "2:30 pm", TimeEditSettings{}, Time(14, 30)},
                    ReadRow{"digits_only", "1230", TimeEditSettings{}, Time(12, 30)},
                    ReadRow{"dots", "9.15", TimeEditSettings{}, Time(9, 15)},
                    ReadRow{"hour_24", "24:15", TimeEditSettings{}, Time(0, 15)},
                    ReadRow{"designator_letter_first", "p 2:30", AMPMFirst(), Time(14, 30)},
                    ReadRow{"empty_is_midnight", "", TimeEditSettings{}, 0},
                    ReadRow{"empty_blank_when_zero", "", BlankZero(), 0}),
    RowName{});

struct ErrorRow {
  std::string name;
  std::string text;
  std::string message;
};

using TimeErrorTest = DateRulesTableTest<ErrorRow>;

// With raising on, each bad text must throw EConvertError with "Invalid Time " followed by the
// text; with raising off the same text reads as 0 without throwing, and the global switch stays
// on.
TEST_P(TimeErrorTest, ReportsOnExitOnly) {
  const ErrorRow& row = GetParam();
  try {
    ReadTimeText(row.text, TimeEditSettings{}, true);
    ADD_FAILURE() << "no error for " << row.text;
  } catch (const EConvertError& e) {
    EXPECT_EQ(std::string(e.what()), row.message);
  }
  EXPECT_EQ(ReadTimeText(row.text, TimeEditSettings{}, false), 0);
  EXPECT_TRUE(RaiseConvertErrors);
}

INSTANTIATE_TEST_SUITE_P(Rows, TimeErrorTest,
                         testing::Values(ErrorRow{"letters", "noon", "Invalid Time noon"},
                                         ErrorRow{"minute_sixty", "12:60", "Invalid Time 12:60"},
                                         ErrorRow{"hour_25", "25:00", "Invalid Time 25:00"}),
                         RowName{});

struct CharRow {
  std::string name;
  std::string ch;
  bool numericOnly;
  bool accepted;
};

using TimeCharTest = DateRulesTableTest<CharRow>;

// A locale whose time separator is "." and decimal separator ",".
TEST_P(TimeCharTest, FiltersTypedCharacters) {
  const CharRow& row = GetParam();
  // These separators differ from the colon, so the rows show that both are accepted alongside ':'
  // when NumericOnly is set.
  CurrentFormatSettings().TimeSeparator = ".";
  CurrentFormatSettings().DecimalSeparator = ",";
  TimeEditSettings s;
  s.NumericOnly = row.numericOnly;
  EXPECT_EQ(TimeEditAcceptsChar(row.ch, s), row.accepted);
}

// With NumericOnly, letters, blanks, minus and an empty string are refused; without it letters and
// blanks pass.
INSTANTIATE_TEST_SUITE_P(Rows, TimeCharTest,
                         testing::Values(CharRow{"digit", "7", true, true},
                                         CharRow{"colon", ":", true, true},
                                         CharRow{"locale_time_separator", ".", true, true},
                                         CharRow{"locale_decimal_separator", ",", true, true},
                                         CharRow{"letter_refused", "p", true, false},
                                         CharRow{"blank_refused", " ", true, false},
                                         CharRow{"minus_refused", "-", true, false},
                                         CharRow{"nothing_refused", "", true, false},
                                         CharRow{"letter_when_not_numeric", "p", false, true},
                                         CharRow{"blank_when_not_numeric", " ", false, true}),
                         RowName{});

struct ShiftRow {
  std::string name;
  TDateTime time;
  double days;
  TDateTime expected;
};

using TimeShiftTest = DateRulesTableTest<ShiftRow>;

TEST_P(TimeShiftTest, StaysATimeOfDay) {
  const ShiftRow& row = GetParam();
  EXPECT_NEAR(ShiftedTimeOfDay(row.time, row.days), row.expected, 1e-12);
}

// Results wrap into one day: 23:00 plus 25 hours is 48 hours, so 0; 01:00 minus 2 hours is -1
// hour, so 23:00; 06:00 minus 1000.25 days lands on a whole day, so 0. A shift of -1e-20 from
// midnight must give 0 rather than a full day, and a NaN shift gives 0.
INSTANTIATE_TEST_SUITE_P(
    Rows, TimeShiftTest,
    testing::Values(ShiftRow{"add_25_hours_at_23", Time(23, 0), 25.0 / 24, 0},
                    ShiftRow{"subtract_2_hours_at_1", Time(1, 0), -2.0 / 24, Time(23, 0)},
                    ShiftRow{"add_1_hour_at_23_is_midnight", Time(23, 0), 1.0 / 24, 0},
                    ShiftRow{"subtract_whole_day_at_midnight", 0, -1, 0},
                    ShiftRow{"hair_below_midnight", 0, -1e-20, 0},
                    ShiftRow{"add_90_minutes", Time(10, 0), 90.0 / 1440, Time(11, 30)},
                    ShiftRow{"subtract_many_days", Time(6, 0), -1000.25, 0},
                    ShiftRow{"not_a_number", Time(6, 0), std::numeric_limits<double>::quiet_NaN(),
                             0}),
    RowName{});

// Both limits count as inside, as 17:00 passes, and seconds are compared, as 17:00:01 is above;
// the message shows only hours and minutes, so 17:00:30 prints as 17:00, with no leading zero on
// the hour.
TEST_F(DateRulesTest, TimeBoundsReportHoursAndMinutes) {
  using enum TQAVBoundsValidationtype;
  EXPECT_EQ(TimeBoundsCheck(Time(9, 4), Time(9, 5), Time(17, 0)), evtBelowLower);
  EXPECT_EQ(TimeBoundsCheck(Time(17, 0, 1), Time(9, 5), Time(17, 0)), evtAboveUpper);
  EXPECT_EQ(TimeBoundsCheck(Time(17, 0), Time(9, 5), Time(17, 0)), evtNone);
  EXPECT_EQ(TimeBoundsMessage(evtBelowLower, Time(9, 5), Time(17, 0)),
            "Your entered Value is below the acceptable limit of 9:05");
  EXPECT_EQ(TimeBoundsMessage(evtAboveUpper, Time(9, 5), Time(17, 0, 30)),
            "Your entered Value is above the acceptable limit of 17:00");
}

} // namespace
