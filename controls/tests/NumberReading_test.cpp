/*
 * Checks the readers behind number edits. ReadIntText takes a leading decimal or hex whole number,
 * and ReadFloatText reads a real number with brackets, trailing minus, percent and exponent.
 * ReadComparisonPrefix splits an operator off the front of the text. ConvertFloatText decides
 * whether an edit's text gives a new number and comparison type or leaves the held value. The int
 * and float readers and ConvertFloatText give 0 for text with no number.
 */
#include "NumberReading.h"

#include "NumberTestSupport.h"

#include <limits>
#include <optional>

namespace {

using enum TQAVComparisonType;

// ---- Whole numbers ---------------------------------------------------------------------------

struct IntRow {
  std::string name;
  std::string text;
  std::int64_t expected;
  // Empty by default, so only the separator rows pass settings.
  NumberEditSettings settings = {};
};

using ReadIntTest = NumberRulesTableTest<IntRow>;

// Reading stops at the first character that can't continue the number; what comes after it is
// ignored.
TEST_P(ReadIntTest, ReadsLeadingNumber) {
  EXPECT_EQ(ReadIntText(GetParam().text, GetParam().settings), GetParam().expected);
}

constexpr std::int64_t Int64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Int64Min = std::numeric_limits<std::int64_t>::min();

// Blanks around the number are trimmed, but an inner blank stops reading. A separator is skipped
// only if it is the active thousands text: "1.234" with the locale comma stops at the dot and
// gives 1. Hex starts with "$" or "0x" and may follow a minus. Overflow stops before the digit
// that would exceed the range and keeps what was read. Appending the final 8 to 922337203685477580
// would pass Int64Max, so that value stays, and twenty 9s keep eighteen. Two signs, a bare sign or
// a bare hex prefix give 0.
INSTANTIATE_TEST_SUITE_P(
    Rows, ReadIntTest,
    testing::Values(
        IntRow{"plain", "42", 42}, IntRow{"blanks_around", "  -7  ", -7}, IntRow{"plus", "+15", 15},
        IntRow{"letters_after", "12abc", 12}, IntRow{"letters_only", "abc", 0},
        IntRow{"empty", "", 0}, IntRow{"sign_only", "-", 0}, IntRow{"two_signs", "--5", 0},
        IntRow{"decimals_cut", "12.9", 12}, IntRow{"inner_blank_stops", "1 234", 1},
        IntRow{"grouped", "-1,234,567", -1234567},
        IntRow{"custom_separator", "1.234.567", 1234567, GermanSeparators()},
        IntRow{"locale_separator_when_not_custom", "1.234", 1}, IntRow{"hex_dollar", "$FF", 255},
        IntRow{"hex_0x", "0x1f", 31}, IntRow{"hex_negative", "-$10", -16},
        IntRow{"hex_stops_at_g", "$1G", 1}, IntRow{"bare_dollar", "$", 0},
        IntRow{"bare_0x", "0x", 0}, IntRow{"int64_max", "9223372036854775807", Int64Max},
        IntRow{"int64_min", "-9223372036854775808", Int64Min},
        IntRow{"overflow_keeps_digits_read", "9223372036854775808", 922337203685477580},
        IntRow{"negative_overflow_keeps_digits_read", "-9223372036854775809", -922337203685477580},
        IntRow{"long_run_of_nines", "99999999999999999999", 999999999999999999},
        IntRow{"hex_overflow_keeps_digits_read", "$FFFFFFFFFFFFFFFF", 0x0FFFFFFFFFFFFFFF}),
    RowName{});

// ---- The number reader -----------------------------------------------------------------------

struct FloatRow {
  std::string name;
  std::string text;
  // Compared exactly, not within a tolerance. The inexact expectations, such as 1.2345, are long
  // double literals.
  Extended expected;
  NumberEditSettings settings = {};
};

using ReadFloatTest = NumberRulesTableTest<FloatRow>;

TEST_P(ReadFloatTest, ReadsNumber) {
  EXPECT_EQ(ReadFloatText(GetParam().text, GetParam().settings), GetParam().expected);
}

// Brackets and a trailing minus both negate, and "50%" reads 50 without scaling. A dangling "e"
// leaves the mantissa, while "1e5000" is past the range and gives 0. With locale separators,
// "1.234,5" takes the dot as decimal point and skips the comma as grouping, giving 1.2345.
INSTANTIATE_TEST_SUITE_P(
    Rows, ReadFloatTest,
    testing::Values(FloatRow{"plain", "2.5", 2.5L}, FloatRow{"brackets", "(1,234.5)", -1234.5L},
                    FloatRow{"trailing_minus", "5-", -5}, FloatRow{"percent", "50%", 50},
                    FloatRow{"bare_decimal_separator", "12.", 12},
                    FloatRow{"exponent", "1.5E3", 1500}, FloatRow{"dangling_exponent", "1e", 1},
                    FloatRow{"empty", "", 0}, FloatRow{"letters", "abc", 0},
                    FloatRow{"beyond_extended_range", "1e5000", 0},
                    FloatRow{"custom_separators", "1.234,5", 1234.5L, GermanSeparators()},
                    FloatRow{"locale_separators_when_not_custom", "1.234,5", 1.2345L}),
    RowName{});

// ---- Comparison prefixes ---------------------------------------------------------------------

struct PrefixRow {
  std::string name;
  std::string text;
  // nullopt when the text starts with no operator.
  std::optional<TQAVComparisonType> type;
  std::string rest;
};

using ComparisonPrefixTest = NumberRulesTableTest<PrefixRow>;

TEST_P(ComparisonPrefixTest, ReadsPrefix) {
  const ComparisonPrefixReading reading = ReadComparisonPrefix(GetParam().text);
  EXPECT_EQ(reading.Type, GetParam().type);
  EXPECT_EQ(reading.Rest, GetParam().rest);
}

// The text is trimmed before matching, and two-character operators are tried first, so "<=" isn't
// read as "<". Only one operator is taken: "=<5" gives ecEqual with "<5" left over. Blanks after
// an operator stay in the rest (" 10").
INSTANTIATE_TEST_SUITE_P(Rows, ComparisonPrefixTest,
                         testing::Values(PrefixRow{"not_equal", "<>5", ecNotEqual, "5"},
                                         PrefixRow{"less_or_equal", "<=5", ecLessEq, "5"},
                                         PrefixRow{"greater_or_equal", ">= 10", ecGreaterEq, " 10"},
                                         PrefixRow{"equal", "=5", ecEqual, "5"},
                                         PrefixRow{"greater", ">5", ecGreater, "5"},
                                         PrefixRow{"less", "<5", ecLess, "5"},
                                         PrefixRow{"trimmed_first", "  <5 ", ecLess, "5"},
                                         PrefixRow{"one_character", ">", ecGreater, ""},
                                         PrefixRow{"equal_then_less", "=<5", ecEqual, "<5"},
                                         PrefixRow{"none", " 5 ", std::nullopt, "5"}),
                         RowName{});

// Parameterized by the comparison type alone, with no fixture state.
class ComparisonRoundTripTest : public testing::TestWithParam<TQAVComparisonType> {};

TEST_P(ComparisonRoundTripTest, DisplayedPrefixReadsBack) {
  // A digit follows the prefix so it is read as it would appear before a number in an edit.
  const std::string shown = std::string(ComparisonPrefixText(GetParam())) + "1";
  EXPECT_EQ(ReadComparisonPrefix(shown).Type, GetParam());
}

// Lists all six types of this test file; a type left out of this list is not checked.
INSTANTIATE_TEST_SUITE_P(AllTypes, ComparisonRoundTripTest,
                         testing::Values(ecEqual, ecNotEqual, ecGreater, ecGreaterEq, ecLess,
                                         ecLessEq));

// ---- ConvertText of a real-number edit ---------------------------------------------------------

struct ConvertRow {
  std::string name;
  std::string text;
  // The held value. With full accuracy, text that matches how this value displays keeps it
  // unrounded.
  Extended shown;
  NumberEditSettings settings;
  std::optional<Extended> number; // empty: the held value stays
  TQAVComparisonType type = ecEqual;
  bool editing = false;
};

using ConvertFloatTest = NumberRulesTableTest<ConvertRow>;

TEST_P(ConvertFloatTest, ReadsOrKeeps) {
  const ConvertRow& row = GetParam();
  const FloatTextReading reading = ConvertFloatText(row.text, row.shown, row.settings, row.editing);
  EXPECT_EQ(reading.Number, row.number);
  EXPECT_EQ(reading.ComparisonType, row.type);
}

constexpr Extended Third = 1.0L / 3;

NumberEditSettings Comparing(TQAVComparisonType type, NumberEditSettings s = {}) {
  s.ShowComparisonType = true;
  s.ComparisonType = type;
  return s;
}

// Without FullAccuracy the text is always read. With it, the text is compared with the held
// value's display: a match keeps the value (nullopt) and a change is read. The compare uses the
// text as typed, so a leading blank counts as a change, while the grouped display "1,234.3333"
// matches. A prefix is read only with ShowComparisonType on, and without a prefix the type is
// kept. "> 0.3333" keeps 1/3 and only changes the type to ecGreater. Text that can't be read
// replaces the held 7 with 0.
INSTANTIATE_TEST_SUITE_P(
    Rows, ConvertFloatTest,
    testing::Values(
        ConvertRow{"reads_shown_text", "0.3333", Third, {}, 0.3333L},
        ConvertRow{
            "full_accuracy_keeps_unchanged", "0.3333", Third, {.FullAccuracy = true}, std::nullopt},
        ConvertRow{"full_accuracy_reads_changed", "0.3334", Third, {.FullAccuracy = true}, 0.3334L},
        ConvertRow{"full_accuracy_edit_keeps_unchanged",
                   "0.333333333333333333",
                   Third,
                   {.FullAccuracy = true, .FullAccuracyEdit = true},
                   std::nullopt,
                   ecEqual,
                   true},
        ConvertRow{"full_accuracy_compares_untrimmed_text",
                   " 0.3333",
                   Third,
                   {.FullAccuracy = true},
                   0.3333L},
        ConvertRow{"full_accuracy_compares_grouped_display",
                   "1,234.3333",
                   1234 + Third,
                   {.ThousandSeparators = Grouped, .FullAccuracy = true},
                   std::nullopt},
        ConvertRow{"prefix_read", ">=10", 0, Comparing(ecEqual), 10, ecGreaterEq},
        ConvertRow{"no_prefix_keeps_type", "10", 0, Comparing(ecLess), 10, ecLess},
        ConvertRow{"prefix_not_read_when_hidden", ">=10", 0, {}, 0},
        ConvertRow{"changed_prefix_keeps_precision", "> 0.3333", Third,
                   Comparing(ecGreaterEq, {.FullAccuracy = true}), std::nullopt, ecGreater},
        ConvertRow{"brackets_negative", "(5)", 0, {.NegAsBrackets = true}, -5},
        ConvertRow{"custom_separators", "1.234,5", 0, GermanSeparators(), 1234.5L},
        ConvertRow{"unreadable_is_zero", "x", 7, {}, 0}),
    RowName{});

} // namespace
