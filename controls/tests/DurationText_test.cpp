/*
 * Checks how DurationToStr writes a duration and how StrToDuration reads one back. The value
 * counts the first unit and is split into separated pieces down to the last unit. StrToDuration
 * can also switch the unit when the text carries a suffix. The table rows run through
 * DateRulesTableTest and are named by RowName. The DurationSwitchesTest cases set process-wide
 * switches or CurrentFormatSettings directly before calling.
 */
#include "DurationText.h"

#include "DateRulesTestSupport.h"

#include <limits>

namespace {

using enum TQAVDurationType;

// The suffixes of the Durations screen's edits.
DurationTexts ScreenTexts() {
  // Only the day and hour suffixes change here. The minutes and weeks suffixes keep the
  // DurationTexts defaults, which the rows show as "mins" and "weeks".
  DurationTexts texts;
  texts.SuffixDays = "d";
  texts.SuffixHrs = "hrs";
  return texts;
}

struct ToStrRow {
  std::string name;
  // Counted in the first unit: 2.25 with dtDays means 2.25 days, not hours.
  double value;
  TQAVDurationType first;
  TQAVDurationType last;
  // Applies only to the last unit written. Rows above 18 show it is cut down to 18.
  int decimals;
  std::string expected;
  // The three switches default to untrimmed, ungrouped and with the suffix, so most rows name none
  // of them.
  bool trim = false;
  bool thousands = false;
  bool units = true;
};

using DurationToStrTest = DateRulesTableTest<ToStrRow>;

// The flags go in DurationToStr's order (units, thousands, trim), which is the reverse of the
// row's field order.
TEST_P(DurationToStrTest, WritesTheDuration) {
  const ToStrRow& row = GetParam();
  EXPECT_EQ(DurationToStr(row.value, row.first, row.last, row.decimals, row.units, row.thousands,
                          row.trim, ScreenTexts()),
            row.expected);
}

// Whole counts fill every unit but the last, which keeps the fraction. Later pieces are padded to
// two digits, and a rounded last piece that reaches its limit carries upward: 1 - 1e-7 hours gives
// 60.00 minutes, written 1:00.00. Split ties go to even: 22.5 minutes shows 22, 67.5 shows 1:08.
// Grouping touches only the leading number, and trimming drops trailing decimal zeros and a bare
// separator. A last unit above the first writes one number in the first unit. A negative value
// splits its magnitude and loses the minus once it rounds to zero. NaN and infinity give empty
// text.
INSTANTIATE_TEST_SUITE_P(
    Rows, DurationToStrTest,
    testing::Values(
        // 1:30 + 0:45 in every format of the Durations screen and a few more.
        ToStrRow{"sum_hours_minutes", 2.25, dtHrs, dtMins, 2, "2:15.00 hrs"},
        ToStrRow{"sum_hours_seconds", 2.25, dtHrs, dtSecs, 2, "2:15:00.00 hrs"},
        ToStrRow{"sum_minutes_seconds", 135, dtMins, dtSecs, 2, "135:00.00 mins"},
        ToStrRow{"sum_hours_only", 2.25, dtHrs, dtHrs, 2, "2.25 hrs"},
        ToStrRow{"sum_days_hours", 2.25 / 24, dtDays, dtHrs, 2, "0:02.25 d"},
        ToStrRow{"sum_weeks_minutes", 2.25 / 168, dtWeeks, dtMins, 0, "0:00:02:15 weeks"},
        ToStrRow{"sum_trimmed", 2.25, dtHrs, dtMins, 2, "2:15 hrs", true},
        ToStrRow{"day_and_half_to_seconds", 36, dtHrs, dtSecs, 2, "36:00:00.00 hrs"},
        ToStrRow{"day_and_half_to_minutes", 36, dtHrs, dtMins, 2, "36:00.00 hrs"},
        ToStrRow{"week_and_half_in_days", 1.5, dtWeeks, dtDays, 1, "1:03.5 weeks"},
        ToStrRow{"last_unit_padded", 1.1, dtHrs, dtMins, 2, "1:06.00 hrs"},
        ToStrRow{"middle_units_padded", 1 + 1.0 / 60 + 2.0 / 3600, dtHrs, dtSecs, 0, "1:01:02 hrs"},
        ToStrRow{"trimmed_keeps_needed_decimals", 1 + 30.5 / 60, dtHrs, dtMins, 2, "1:30.5 hrs",
                 true},
        ToStrRow{"minutes_carry_into_hours", 1 - 1e-7, dtHrs, dtMins, 2, "1:00.00 hrs"},
        ToStrRow{"carry_runs_through_every_unit", 2 - 1e-9, dtDays, dtSecs, 1, "2:00:00:00.0 d"},
        // 1/64 day is 22.5 minutes, 3/64 day 1 hour 7.5 minutes, exactly.
        ToStrRow{"half_rounds_to_even_down", 1.0 / 64, dtDays, dtMins, 0, "0:00:22 d"},
        ToStrRow{"half_rounds_to_even_up", 3.0 / 64, dtDays, dtMins, 0, "0:01:08 d"},
        ToStrRow{"zero_written_out", 0, dtHrs, dtSecs, 2, "0:00:00.00 hrs"},
        ToStrRow{"zero_single_unit", 0, dtHrs, dtHrs, 2, "0.00 hrs"},
        ToStrRow{"grouped_leading_number", 1234.5, dtHrs, dtMins, 2, "1,234:30.00 hrs", false,
                 true},
        ToStrRow{"ungrouped_leading_number", 1234.5, dtHrs, dtMins, 2, "1234:30.00 hrs"},
        ToStrRow{"grouped_single_unit", 1234.5, dtHrs, dtHrs, 2, "1,234.50 hrs", false, true},
        ToStrRow{"trimmed_single_unit", 1234.5, dtHrs, dtHrs, 2, "1234.5 hrs", true},
        ToStrRow{"negative_split_of_magnitude", -1.5, dtHrs, dtMins, 2, "-1:30.00 hrs"},
        ToStrRow{"negative_below_one", -0.25, dtHrs, dtMins, 0, "-0:15 hrs"},
        ToStrRow{"negative_rounding_to_zero_unsigned", -1e-9, dtHrs, dtMins, 2, "0:00.00 hrs"},
        ToStrRow{"negative_single_unit", -2.5, dtHrs, dtHrs, 1, "-2.5 hrs"},
        ToStrRow{"decimals_beyond_eighteen_clamped", 0.5, dtHrs, dtMins, 40,
                 "0:30.000000000000000000 hrs"},
        ToStrRow{"without_units", 2.25, dtHrs, dtMins, 2, "2:15.00", false, false, false},
        ToStrRow{"last_unit_above_first_is_one_number", 2.25, dtMins, dtHrs, 1, "2.3 mins"},
        ToStrRow{"not_a_number", std::numeric_limits<double>::quiet_NaN(), dtHrs, dtMins, 2, ""},
        ToStrRow{"infinite", std::numeric_limits<double>::infinity(), dtHrs, dtMins, 2, ""}),
    RowName{});

// A plain DateRulesTest under its own name, for cases that set the switches or format settings
// themselves instead of taking a row.
class DurationSwitchesTest : public DateRulesTest {};

// The library's blank-zero and plus-sign switches shape result numbers, never a duration, and
// are left as they were.
TEST_F(DurationSwitchesTest, LibrarySwitchesLeaveDurationsAlone) {
  // Both switches are on, yet the zero is still written out and 1.5 gets no plus sign.
  BlankZeroResults = true;
  ShowPlusSign = true;
  EXPECT_EQ(DurationToStr(0, dtHrs, dtMins, 2, true, false, false, ScreenTexts()), "0:00.00 hrs");
  EXPECT_EQ(DurationToStr(1.5, dtHrs, dtHrs, 1, true, false, false, ScreenTexts()), "1.5 hrs");
  // Both switches are still set after the calls, so DurationToStr neither relies on nor clears
  // them.
  EXPECT_TRUE(BlankZeroResults);
  EXPECT_TRUE(ShowPlusSign);
}

TEST_F(DurationSwitchesTest, LocaleSeparatorsAndOwnUnitSeparator) {
  // Only the number separators are swapped. The unit separator comes from the texts.
  CurrentFormatSettings().ThousandSeparator = ".";
  CurrentFormatSettings().DecimalSeparator = ",";
  // Default texts, so the hour suffix is "hours" rather than the screen's "hrs".
  DurationTexts texts;
  texts.DurationSeparator = "'";
  // 1234.5 hours plus 0.25 minute is 1234 h, 30 min and 15 s. Grouping writes "1.234", and the one
  // decimal of the seconds uses the comma.
  EXPECT_EQ(DurationToStr(1234.5 + 0.25 / 60, dtHrs, dtSecs, 1, true, true, false, texts),
            "1.234'30'15,0 hours");
}

// unit is the starting unit; expectedUnit is what it must be after reading, changed only by a
// suffix.
struct ReadRow {
  std::string name;
  std::string text;
  TQAVDurationType unit;
  double expected;
  TQAVDurationType expectedUnit;
};

using StrToDurationTest = DateRulesTableTest<ReadRow>;

TEST_P(StrToDurationTest, ReadsValueAndUnit) {
  const ReadRow& row = GetParam();
  // A copy of the row's unit, since StrToDuration writes a suffix's unit back into this variable.
  TQAVDurationType unit = row.unit;
  EXPECT_DOUBLE_EQ(StrToDuration(row.text, unit, ScreenTexts()), row.expected);
  EXPECT_EQ(unit, row.expectedUnit);
}

// The result counts the unit left in `unit`. Pieces split by ':' fill that unit and the ones below
// it, each later piece divided by its step (7, 24, 60, 60 going down). So "1:30:36" in hours is 1
// + 30/60 + 36/3600, and "1.5:30" is 1.5 + 0.5 = 2. A suffix sets the unit whatever its letter
// case and with or without a blank. Days are tried before weeks, so "3 weeks d" gives days and
// reads 0. Empty or unreadable pieces count as zero, commas are dropped as grouping, the seconds
// piece reads its whole rest, and a leading minus negates the whole sum.
INSTANTIATE_TEST_SUITE_P(
    Rows, StrToDurationTest,
    testing::Values(
        ReadRow{"hours_and_minutes", "1:30", dtHrs, 1.5, dtHrs},
        ReadRow{"day_suffix_sets_unit", "2 d", dtHrs, 2, dtDays},
        ReadRow{"minutes_suffix", "90 mins", dtHrs, 90, dtMins},
        ReadRow{"suffix_letter_case_ignored", "90 MINS", dtHrs, 90, dtMins},
        ReadRow{"suffix_without_blank", "3hrs", dtMins, 3, dtHrs},
        ReadRow{"split_after_suffix", "1:30 hrs", dtDays, 1.5, dtHrs},
        ReadRow{"letters_alone_are_zero", "abc", dtHrs, 0, dtHrs},
        ReadRow{"empty_is_zero", "", dtMins, 0, dtMins},
        ReadRow{"blanks_trimmed", "  2:45  ", dtHrs, 2.75, dtHrs},
        ReadRow{"hours_minutes_seconds", "1:30:36", dtHrs, 1 + 30.0 / 60 + 36.0 / 3600, dtHrs},
        ReadRow{"weeks_down_to_seconds", "1:1:1:1:1", dtWeeks,
                1 + (1 + (1 + (1 + 1.0 / 60) / 60) / 24) / 7, dtWeeks},
        ReadRow{"decimals_in_last_piece", "1:30.5", dtHrs, 1 + 30.5 / 60, dtHrs},
        ReadRow{"decimals_in_first_piece", "1.5:30", dtHrs, 2, dtHrs},
        ReadRow{"empty_piece_is_zero", ":30", dtHrs, 0.5, dtHrs},
        ReadRow{"trailing_separator", "4:", dtHrs, 4, dtHrs},
        ReadRow{"thousands_ignored", "1,234:30", dtHrs, 1234.5, dtHrs},
        ReadRow{"rest_after_seconds_is_one_number", "2:1,234", dtMins, 2 + 1234.0 / 60, dtMins},
        ReadRow{"seconds_unit_reads_one_number", "1,234.5", dtSecs, 1234.5, dtSecs},
        ReadRow{"negative_number", "-1.5", dtHrs, -1.5, dtHrs},
        ReadRow{"minus_negates_the_whole_split", "-1:30", dtHrs, -1.5, dtHrs},
        ReadRow{"days_looked_for_before_weeks", "3 weeks d", dtHrs, 0, dtDays},
        ReadRow{"unreadable_piece_is_zero", "x:30", dtHrs, 0.5, dtHrs}),
    RowName{});

// An empty suffix would be "found" in every text; it is never looked for.
TEST_F(DurationSwitchesTest, EmptySuffixIsNeverMatched) {
  DurationTexts texts;
  texts.SuffixDays.clear();
  TQAVDurationType unit = dtHrs;
  EXPECT_DOUBLE_EQ(StrToDuration("5", unit, texts), 5);
  // The unit staying dtHrs shows the cleared days suffix claimed nothing.
  EXPECT_EQ(unit, dtHrs);
}

TEST_F(DurationSwitchesTest, ReadsWithTheLocaleSeparators) {
  CurrentFormatSettings().ThousandSeparator = ".";
  CurrentFormatSettings().DecimalSeparator = ",";
  TQAVDurationType unit = dtHrs;
  // The two-argument call uses default texts. The dot is skipped as grouping and the comma is the
  // decimal point of the last piece, giving 1234 + 30.5/60.
  EXPECT_DOUBLE_EQ(StrToDuration("1.234:30,5", unit), 1234 + 30.5 / 60);
}

} // namespace
