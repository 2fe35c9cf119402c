/*
 * Checks IntDisplayText and FloatDisplayText, which turn a whole or real number into an edit's
 * text from NumberEditSettings. The settings cover grouping (lakh too), custom separators, sign or
 * brackets, blank zero, padding to MaxLength, trailing-zero trimming, full accuracy while editing
 * and a comparison prefix. The table rows run through NumberRulesTableTest with
 * designated-initializer settings. The fixture cases show that process-wide switches and format
 * settings neither decide the text nor stay changed after a call.
 */
#include "NumberDisplay.h"

#include "NumberTestSupport.h"

#include <cmath>
#include <limits>

namespace {

using enum TQAVComparisonType;

// ---- Whole numbers ---------------------------------------------------------------------------

struct IntRow {
  std::string name;
  // Signed 64-bit, so the INT64_MIN row checks a magnitude that no positive int64 can hold.
  std::int64_t value;
  // Fields a row doesn't name keep their defaults. The plain rows show those as no grouping, no
  // plus sign and no padding.
  NumberEditSettings settings;
  std::string expected;
};

using IntDisplayTest = NumberRulesTableTest<IntRow>;

TEST_P(IntDisplayTest, ShowsText) {
  EXPECT_EQ(IntDisplayText(GetParam().value, GetParam().settings), GetParam().expected);
}

// Both fields are needed: the custom thousands text is used only once CustomSeparators is on.
NumberEditSettings WithSeparator(std::string separator, NumberEditSettings s) {
  s.CustomSeparators = true;
  s.CustomThousands = std::move(separator);
  return s;
}

// Sets the custom text but leaves CustomSeparators off, so the row expects the locale's comma.
NumberEditSettings CustomUnused(NumberEditSettings s) {
  s.CustomThousands = ".";
  return s;
}

// Lakh grouping keeps the last three digits together, then groups by twos: 1234567 becomes
// 12,34,567. It needs a grouped style, and essAuto groups like Grouped. Padding needs both ZeroPad
// and MaxLength. It fills zeros after the sign up to MaxLength characters, counting separators:
// "1,234" has 5, so 7 gives "001,234". A no-break space counts as one character though UTF-8
// stores it in two bytes. Longer text stays whole, a blank zero stays blank, and zero gets no
// plus.
INSTANTIATE_TEST_SUITE_P(
    Rows, IntDisplayTest,
    testing::Values(
        IntRow{"plain_negative", -1234567, {}, "-1234567"}, IntRow{"plain_zero", 0, {}, "0"},
        IntRow{"grouped", 1234567, {.ThousandSeparators = Grouped}, "1,234,567"},
        IntRow{"grouped_while_typing_style",
               1234567,
               {.ThousandSeparators = TQAVSeparatorStyle::essAuto},
               "1,234,567"},
        IntRow{
            "lakh", 1234567, {.ThousandSeparators = Grouped, .LakhFormatting = true}, "12,34,567"},
        IntRow{"lakh_long",
               -123456789,
               {.ThousandSeparators = Grouped, .LakhFormatting = true},
               "-12,34,56,789"},
        IntRow{"lakh_without_grouping", 1234567, {.LakhFormatting = true}, "1234567"},
        IntRow{"custom_separator", 1234567, WithSeparator(".", {.ThousandSeparators = Grouped}),
               "1.234.567"},
        IntRow{"custom_separator_switched_off", 1234567,
               CustomUnused({.ThousandSeparators = Grouped}), "1,234,567"},
        IntRow{"int64_min_grouped",
               std::numeric_limits<std::int64_t>::min(),
               {.ThousandSeparators = Grouped},
               "-9,223,372,036,854,775,808"},
        IntRow{"plus_sign", 42, {.ShowPosSign = true}, "+42"},
        IntRow{"zero_has_no_plus", 0, {.ShowPosSign = true}, "0"},
        IntRow{"blank_zero", 0, {.BlankWhenZero = true}, ""},
        IntRow{"blank_zero_grouped", 0, {.BlankWhenZero = true, .ThousandSeparators = Grouped}, ""},
        IntRow{"blank_zero_not_padded",
               0,
               {.BlankWhenZero = true, .ZeroPad = true, .MaxLength = 6},
               ""},
        IntRow{"zeropad", 42, {.ZeroPad = true, .MaxLength = 6}, "000042"},
        IntRow{"zeropad_negative", -42, {.ZeroPad = true, .MaxLength = 6}, "-00042"},
        IntRow{
            "zeropad_plus", 42, {.ShowPosSign = true, .ZeroPad = true, .MaxLength = 6}, "+00042"},
        IntRow{"zeropad_zero", 0, {.ZeroPad = true, .MaxLength = 3}, "000"},
        IntRow{"zeropad_needs_maxlength", 42, {.ZeroPad = true}, "42"},
        IntRow{"maxlength_alone_pads_nothing", 42, {.MaxLength = 6}, "42"},
        IntRow{"zeropad_keeps_longer_text_whole",
               -1234567,
               {.ZeroPad = true, .MaxLength = 4},
               "-1234567"},
        IntRow{"zeropad_counts_separators",
               1234,
               {.ThousandSeparators = Grouped, .ZeroPad = true, .MaxLength = 7},
               "001,234"},
        IntRow{"zeropad_counts_characters_not_bytes", 1234,
               WithSeparator("\u00a0",
                             {.ThousandSeparators = Grouped, .ZeroPad = true, .MaxLength = 7}),
               "001\u00a0234"}),
    RowName{});

// ---- Real numbers ----------------------------------------------------------------------------

struct FloatRow {
  std::string name;
  // Rows use long double literals such as -1e-330L, which lies below double's range, and 18-digit
  // values that double can't hold.
  Extended value;
  NumberEditSettings settings;
  std::string expected;
  // Whether the edit is being edited. Full accuracy is written only when this is true and
  // FullAccuracyEdit is set (with FullAccuracy set too in these rows).
  bool editing = false;
};

using FloatDisplayTest = NumberRulesTableTest<FloatRow>;

TEST_P(FloatDisplayTest, ShowsText) {
  const FloatRow& row = GetParam();
  EXPECT_EQ(FloatDisplayText(row.value, row.settings, row.editing), row.expected);
}

NumberEditSettings FullAccuracyEdit() { return {.FullAccuracy = true, .FullAccuracyEdit = true}; }

// The prefix is written only with ShowComparisonType on. The comparison_hidden row sets just the
// type and gets no prefix.
NumberEditSettings Comparison(TQAVComparisonType type, NumberEditSettings s = {}) {
  s.ShowComparisonType = true;
  s.ComparisonType = type;
  return s;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FloatDisplayTest,
    testing::Values(
        FloatRow{"four_decimals_by_default", 1234567.5, {}, "1234567.5000"},
        FloatRow{"grouped", 1234567.5, {.ThousandSeparators = Grouped}, "1,234,567.5000"},
        FloatRow{"lakh",
                 1234567.5,
                 {.ThousandSeparators = Grouped, .LakhFormatting = true},
                 "12,34,567.5000"},
        FloatRow{"custom_separators", 1234567.5, GermanSeparators({.ThousandSeparators = Grouped}),
                 "1.234.567,5000"},
        FloatRow{"rounds_half_away_from_zero", -0.125, {.DecimalPlaces = 2}, "-0.13"},
        FloatRow{"no_decimals", 1234.5, {.DecimalPlaces = 0}, "1235"},
        FloatRow{"more_than_18_decimals_asked", 0.5, {.DecimalPlaces = 30}, "0.500000000000000000"},
        FloatRow{"trim_half", 2.5, {.TrimTrailingZeroes = true}, "2.5"},
        FloatRow{"trim_whole", 3, {.TrimTrailingZeroes = true}, "3"},
        FloatRow{"trim_keeps_integer_zeros",
                 1200,
                 {.DecimalPlaces = 0, .TrimTrailingZeroes = true},
                 "1200"},
        FloatRow{"trim_grouped",
                 1234567.5,
                 {.ThousandSeparators = Grouped, .TrimTrailingZeroes = true},
                 "1,234,567.5"},
        FloatRow{"editing_full_accuracy", 1.0L / 3, FullAccuracyEdit(), "0.333333333333333333",
                 true},
        FloatRow{"editing_full_accuracy_trims", 2.5, FullAccuracyEdit(), "2.5", true},
        FloatRow{"editing_18_significant_digits", 123456789.123456789L, FullAccuracyEdit(),
                 "123456789.123456789", true},
        FloatRow{"not_editing_uses_decimal_places", 1.0L / 3, FullAccuracyEdit(), "0.3333"},
        FloatRow{
            "editing_without_full_accuracy_edit", 1.0L / 3, {.FullAccuracy = true}, "0.3333", true},
        FloatRow{"exponent_past_18_integer_digits",
                 1e20L,
                 {.ThousandSeparators = Grouped},
                 "1.00000000000000000E+20"},
        FloatRow{
            "exponent_in_brackets", -1e20L, {.NegAsBrackets = true}, "(1.00000000000000000E+20)"},
        FloatRow{"brackets", -5, {.DecimalPlaces = 2, .NegAsBrackets = true}, "(5.00)"},
        FloatRow{"minus", -5, {.DecimalPlaces = 2}, "-5.00"},
        FloatRow{"minus_grouped", -1234567.5, {.ThousandSeparators = Grouped}, "-1,234,567.5000"},
        FloatRow{"plus", 5, {.ShowPosSign = true, .DecimalPlaces = 2}, "+5.00"},
        FloatRow{"zero_has_no_sign", 0, {.ShowPosSign = true, .DecimalPlaces = 2}, "0.00"},
        FloatRow{"below_zero_threshold_has_no_sign", -1e-330L, {.DecimalPlaces = 2}, "0.00"},
        FloatRow{"blank_zero", 0, {.BlankWhenZero = true}, ""},
        FloatRow{"blank_zero_shows_no_prefix", 0, Comparison(ecGreaterEq, {.BlankWhenZero = true}),
                 ""},
        FloatRow{"blank_only_for_zero", 0.00001L, {.BlankWhenZero = true}, "0.0000"},
        FloatRow{"comparison_prefix", 10, Comparison(ecGreaterEq), ">= 10.0000"},
        FloatRow{"comparison_hidden", 10, {.ComparisonType = ecGreaterEq}, "10.0000"},
        FloatRow{"comparison_before_brackets", -5, Comparison(ecLess, {.NegAsBrackets = true}),
                 "< (5.0000)"},
        FloatRow{"comparison_before_sign", 5, Comparison(ecNotEqual, {.ShowPosSign = true}),
                 "<> +5.0000"},
        FloatRow{"zeropad", 42.5, {.ZeroPad = true, .MaxLength = 6, .DecimalPlaces = 1}, "0042.5"},
        FloatRow{"zeropad_negative",
                 -42.5,
                 {.ZeroPad = true, .MaxLength = 6, .DecimalPlaces = 1},
                 "-042.5"},
        FloatRow{"zeropad_plus",
                 42.5,
                 {.ShowPosSign = true, .ZeroPad = true, .MaxLength = 6, .DecimalPlaces = 1},
                 "+042.5"},
        FloatRow{"zeropad_brackets",
                 -42.5,
                 {.ZeroPad = true, .MaxLength = 6, .DecimalPlaces = 1, .NegAsBrackets = true},
                 "(042.5)"},
        FloatRow{
            "zeropad_blank_zero", 0, {.BlankWhenZero = true, .ZeroPad = true, .MaxLength = 6}, ""},
        FloatRow{"not_a_number", std::numeric_limits<Extended>::quiet_NaN(), {}, ""},
        FloatRow{"negative_infinity", -std::numeric_limits<Extended>::infinity(),
                 Comparison(ecLess), ""}),
    RowName{});

// ---- The process-wide switches belong to the edit only for the call ---------------------------

TEST_F(NumberRulesTest, EditRulesOverrideProcessSwitches) {
  // The process switches are on but the edit's own settings are off, and the edit's settings
  // decide: 0 is written and 7 gets no plus.
  BlankZeroResults = true;
  ShowPlusSign = true;
  EXPECT_EQ(IntDisplayText(0, {}), "0");
  EXPECT_EQ(IntDisplayText(7, {}), "7");
  EXPECT_EQ(FloatDisplayText(0, {}, false), "0.0000");
  EXPECT_EQ(FloatDisplayText(7, {}, false), "7.0000");
}

TEST_F(NumberRulesTest, ProcessSettingsRestoredAfterDisplay) {
  // The edit asks for German separators, blank zero and a plus sign.
  const NumberEditSettings edit =
      GermanSeparators({.BlankWhenZero = true, .ShowPosSign = true, .ThousandSeparators = Grouped});
  FloatDisplayText(1234.5, edit, false);
  IntDisplayText(1234, edit);
  // Afterwards the process settings read comma, dot and both switches off again, so each call must
  // put back whatever it changed.
  EXPECT_EQ(CurrentFormatSettings().ThousandSeparator, ",");
  EXPECT_EQ(CurrentFormatSettings().DecimalSeparator, ".");
  EXPECT_FALSE(BlankZeroResults);
  EXPECT_FALSE(ShowPlusSign);
}

TEST_F(NumberRulesTest, LocaleSeparatorsFollowTheLocale) {
  // One-character strings. Without custom separators, grouping and the decimal point follow these
  // locale settings.
  CurrentFormatSettings().ThousandSeparator.assign(1, ' ');
  CurrentFormatSettings().DecimalSeparator.assign(1, ',');
  EXPECT_EQ(FloatDisplayText(1234567.5, {.ThousandSeparators = Grouped}, false), "1 234 567,5000");
}

} // namespace
