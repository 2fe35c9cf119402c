/*
 * Tests the duration edit. It covers writing a value held in days in the edit's unit with optional
 * split units, separators, suffixes and blanking, and reading typed text back into days, including
 * text in another unit. It also covers the tolerance used to compare two durations, the unit
 * conversions, and regrouping thousands separators while typing with the caret kept at the same
 * digit. DurationsInput builds the hours-and-minutes edit most rows start from, and Total, German
 * and With derive variants from it.
 */
#include "DurationEditText.h"
#include "DurationRegrouping.h"

#include "DateRulesTestSupport.h"

namespace {

using enum TQAVDurationType;

// The Durations screen's input edit as the screen sets it up.
DurationEditSettings DurationsInput() {
  DurationEditSettings s;
  s.DurationType = dtHrs;
  s.LastDurationType = dtMins;
  s.ShowDurationSeparators = true;
  // These suffixes are written after the value and are also recognised when reading, so "2 d" is
  // taken as days.
  s.Texts.SuffixDays = "d";
  s.Texts.SuffixHrs = "hrs";
  return s;
}

DurationEditSettings Total() {
  DurationEditSettings s = DurationsInput();
  s.BlankWhenZero = true;
  return s;
}

DurationEditSettings German(DurationEditSettings s) {
  s.CustomSeparators = true;
  s.CustomThousands = ".";
  s.CustomDecimal = ",";
  return s;
}

struct DisplayRow {
  std::string name;
  double days;
  DurationEditSettings settings;
  std::string expected;
};

using DurationDisplayTest = DateRulesTableTest<DisplayRow>;

TEST_P(DurationDisplayTest, ShowsTheValueInItsUnit) {
  const DisplayRow& row = GetParam();
  EXPECT_EQ(DurationDisplayText(row.days, row.settings), row.expected);
  // Custom separators apply to the edit only, so the global decimal and thousand separators must
  // stay as Reset left them.
  EXPECT_EQ(CurrentFormatSettings().DecimalSeparator, ".");
  EXPECT_EQ(CurrentFormatSettings().ThousandSeparator, ",");
}

// Takes a plain function pointer, so only capture-less lambdas can be passed.
DurationEditSettings With(DurationEditSettings s, void (*change)(DurationEditSettings&)) {
  change(s);
  return s;
}

// 1.5 hours shows as 1:30.00 hrs, with two decimals on the last unit unless trimmed. With
// ShowDurationSeparators off, the whole value is written in the first unit, so 1.5 days gives
// 36.00 hrs. A total blanks both 0 and 1e-16 but shows one minute.
INSTANTIATE_TEST_SUITE_P(
    Rows, DurationDisplayTest,
    testing::Values(
        DisplayRow{"hours_and_minutes", 1.5 / 24, DurationsInput(), "1:30.00 hrs"},
        DisplayRow{"defaults_show_days", 1.25, DurationEditSettings{}, "1.25 days"},
        DisplayRow{"split_needs_separators_switch", 1.5,
                   With(DurationsInput(), [](auto& s) { s.ShowDurationSeparators = false; }),
                   "36.00 hrs"},
        DisplayRow{"down_to_seconds", 1.5,
                   With(DurationsInput(), [](auto& s) { s.LastDurationType = dtSecs; }),
                   "36:00:00.00 hrs"},
        DisplayRow{"zero_shown_without_blank_rule", 0, DurationsInput(), "0:00.00 hrs"},
        DisplayRow{"zero_blank_in_total", 0, Total(), ""},
        DisplayRow{"near_zero_blank_in_total", 1e-16, Total(), ""},
        DisplayRow{"small_value_shown_in_total", 1.0 / 1440, Total(), "0:01.00 hrs"},
        DisplayRow{"trimmed", 1.5 / 24,
                   With(DurationsInput(), [](auto& s) { s.TrimTrailingZeroes = true; }),
                   "1:30 hrs"},
        DisplayRow{"grouped_on_exit", 1234.5 / 24,
                   With(DurationsInput(),
                        [](auto& s) { s.ThousandSeparators = TQAVSeparatorStyle::essExit; }),
                   "1,234:30.00 hrs"},
        DisplayRow{"custom_separators", 1234.5 / 24 + 0.5 / 1440,
                   German(With(DurationsInput(),
                               [](auto& s) {
                                 // 1234 hours and 30.5 minutes with one decimal gives 1.234:30,5
                                 // hrs.
                                 s.ThousandSeparators = TQAVSeparatorStyle::essAuto;
                                 s.DecimalPlaces = 1;
                               })),
                   "1.234:30,5 hrs"},
        DisplayRow{"without_units", 1.5 / 24,
                   With(DurationsInput(), [](auto& s) { s.ShowUnits = false; }), "1:30.00"},
        DisplayRow{"own_unit_separator", 1.5 / 24,
                   With(DurationsInput(), [](auto& s) { s.Texts.DurationSeparator = "h"; }),
                   "1h30.00 hrs"},
        DisplayRow{"weeks", 10.5,
                   With(DurationEditSettings{},
                        [](auto& s) {
                          // 10.5 days is 1 week and 3.5 days, written as 1:03.50 weeks with the
                          // days padded to two digits.
                          s.DurationType = dtWeeks;
                          s.LastDurationType = dtDays;
                          s.ShowDurationSeparators = true;
                        }),
                   "1:03.50 weeks"}),
    RowName{});

struct ReadRow {
  std::string name;
  std::string text;
  DurationEditSettings settings;
  double expectedDays;
};

using DurationReadTest = DateRulesTableTest<ReadRow>;

TEST_P(DurationReadTest, ReadsDays) {
  const ReadRow& row = GetParam();
  // A suffix lets the text be in another unit: in an hours edit, 2 d is 2 days and 90 mins is 1.5
  // / 24 days. Letters alone and empty text read as 0.
  EXPECT_DOUBLE_EQ(ReadDurationText(row.text, row.settings), row.expectedDays);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DurationReadTest,
    testing::Values(ReadRow{"hours_and_minutes", "1:30", DurationsInput(), 1.5 / 24},
                    ReadRow{"days_typed_into_hours_edit", "2 d", DurationsInput(), 2},
                    ReadRow{"minutes_typed_into_hours_edit", "90 mins", DurationsInput(), 1.5 / 24},
                    ReadRow{"letters_alone", "abc", DurationsInput(), 0},
                    ReadRow{"empty_total", "", Total(), 0},
                    ReadRow{"empty_input", "", DurationsInput(), 0},
                    ReadRow{"weeks_suffix_default_texts", "2 weeks", DurationEditSettings{}, 14},
                    ReadRow{"custom_separators_read_back", "1.234:30,5 hrs",
                            German(DurationsInput()), (1234 + 30.5 / 60) / 24}),
    RowName{});

// 2 d typed into an hours edit is stored as two days and shown in hours after exit.
TEST_F(DateRulesTest, DaysTypedIntoHoursEditShowAsHours) {
  const DurationEditSettings s = DurationsInput();
  // Two days are stored and then written in hours, 2 x 24 = 48.
  EXPECT_EQ(DurationDisplayText(ReadDurationText("2 d", s), s), "48:00.00 hrs");
}

TEST(SameDurationTest, ToleranceScalesWithTheSmallerMagnitude) {
  // At 1 and at 0 the limit lies between a gap of 5e-14 and one of 5e-13. At 1e6, a gap of 5e-8,
  // which is 5e-14 relative, still counts as the same. Values of opposite sign differ.
  EXPECT_TRUE(SameDuration(1, 1 + 5e-14));
  EXPECT_FALSE(SameDuration(1, 1 + 5e-13));
  EXPECT_TRUE(SameDuration(1e6, 1e6 + 5e-8));
  EXPECT_TRUE(SameDuration(0, 5e-14));
  EXPECT_FALSE(SameDuration(0, 5e-13));
  EXPECT_FALSE(SameDuration(-1, 1));
}

TEST(DurationUnitsTest, DaysConvertIntoEveryUnitAndBack) {
  EXPECT_DOUBLE_EQ(DaysToUnit(1.5, dtHrs), 36);
  EXPECT_DOUBLE_EQ(DaysToUnit(14, dtWeeks), 2);
  EXPECT_DOUBLE_EQ(DaysToUnit(1, dtMins), 1440);
  EXPECT_DOUBLE_EQ(DaysToUnit(1, dtSecs), 86400);
  // 90 minutes is 90 / 1440 = 1/16 of a day.
  EXPECT_DOUBLE_EQ(UnitToDays(90, dtMins), 1.0 / 16);
  EXPECT_DOUBLE_EQ(UnitToDays(2, dtWeeks), 14);
}

struct RegroupRow {
  std::string name;
  std::string text;
  int caret;
  std::string expectedText;
  int expectedCaret;
  // Rows name settings only when they differ from the hours-and-minutes input edit.
  DurationEditSettings settings = DurationsInput();
};

using DurationRegroupTest = DateRulesTableTest<RegroupRow>;

TEST_P(DurationRegroupTest, GroupsAndMovesCaret) {
  const RegroupRow& row = GetParam();
  const RegroupedText result = RegroupDurationWhileTyping(row.text, row.caret, row.settings);
  EXPECT_EQ(result.Text, row.expectedText);
  EXPECT_EQ(result.Caret, row.expectedCaret);
}

// Commas are dropped and the digits regrouped, and the caret keeps its place among the digits, so
// 1234 with the caret at 4 becomes 1,234 with the caret at 5. Each digit run before a decimal
// point is grouped, so 3000 after the colon becomes 3,000, while digits after the point are left
// alone. A caret past the end is clamped to the end.
INSTANTIATE_TEST_SUITE_P(
    Rows, DurationRegroupTest,
    testing::Values(RegroupRow{"seven_digits_typed", "1,234,5677", 10, "12,345,677", 10},
                    RegroupRow{"fourth_digit", "1234", 4, "1,234", 5},
                    RegroupRow{"digit_deleted", "1,23", 4, "123", 3},
                    RegroupRow{"minutes_not_grouped", "1234:3000", 9, "1,234:3,000", 11},
                    RegroupRow{"decimals_not_grouped", "1234:30.1234", 12, "1,234:30.1234", 13},
                    RegroupRow{"trailing_blank_kept_for_suffix", "1234 ", 5, "1,234 ", 6},
                    RegroupRow{"suffix_kept", "12345 hrs", 5, "12,345 hrs", 6},
                    RegroupRow{"caret_in_front_stays", "1234", 0, "1,234", 1},
                    RegroupRow{"caret_beyond_end_clamped", "1234", 50, "1,234", 5},
                    RegroupRow{"custom_separators", "12345,5", 7, "12.345,5", 8,
                               German(DurationsInput())}),
    RowName{});

// Typing 1 to 7 one key at a time, regrouping after each, ends in 1,234,567 with the caret
// after the 7.
TEST_F(DateRulesTest, TypingSevenDigitsGroupsInThrees) {
  // Starts from an empty edit with the caret at 0.
  RegroupedText shown{"", 0};
  for (char digit = '1'; digit <= '7'; ++digit) {
    std::string typed = shown.Text;
    // The digit goes in at the caret, as a key press would put it, and regrouping then gets the
    // caret one place past it.
    typed.insert(static_cast<std::size_t>(shown.Caret), 1, digit);
    shown = RegroupDurationWhileTyping(typed, shown.Caret + 1, DurationsInput());
  }
  EXPECT_EQ(shown.Text, "1,234,567");
  // The result is nine characters long, so the caret ends after the 7.
  EXPECT_EQ(shown.Caret, 9);
}

} // namespace
