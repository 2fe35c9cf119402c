/*
 * Table test for regrouping thousands separators while a number is typed: each row gives a text
 * and caret and expects the regrouped text and the caret moved along with the digits beside it.
 * Rows default to automatic grouping with the English separators set up by NumberRulesTest.
 */
#include "TypingGrouping.h"

#include "NumberTestSupport.h"

namespace {

struct RegroupRow {
  std::string name;
  std::string text;
  int caret;
  std::string expectedText;
  int expectedCaret;
  NumberEditSettings settings = {.ThousandSeparators = TQAVSeparatorStyle::essAuto};
};

using RegroupTest = NumberRulesTableTest<RegroupRow>;

TEST_P(RegroupTest, GroupsAndMovesCaret) {
  const RegroupRow& row = GetParam();
  const RegroupedText result = RegroupWhileTyping(row.text, row.caret, row.settings);
  EXPECT_EQ(result.Text, row.expectedText);
  EXPECT_EQ(result.Caret, row.expectedCaret);
}

NumberEditSettings Lakh() {
  return {.ThousandSeparators = TQAVSeparatorStyle::essAuto, .LakhFormatting = true};
}

// The no-break space is two bytes in UTF-8, so the last row shows the caret counts characters: 8
// before regrouping, 9 after one more separator.
NumberEditSettings NoBreakSpace() {
  NumberEditSettings s{.ThousandSeparators = TQAVSeparatorStyle::essAuto};
  s.CustomSeparators = true;
  s.CustomThousands = "\u00a0";
  return s;
}

// Lakh grouping keeps three digits in the last group and two in the others, so 1234567 becomes
// 12,34,567; decimals stay ungrouped, each digit run is grouped on its own, and brackets,
// comparison prefixes and custom separators are kept.
INSTANTIATE_TEST_SUITE_P(
    Rows, RegroupTest,
    testing::Values(RegroupRow{"fourth_digit_typed", "1234", 4, "1,234", 5},
                    RegroupRow{"short_number_untouched", "123", 3, "123", 3},
                    RegroupRow{"digit_typed_into_group", "1,2345", 6, "12,345", 6},
                    RegroupRow{"digit_deleted", "1,23", 4, "123", 3},
                    RegroupRow{"seven_digits", "1234567", 7, "1,234,567", 9},
                    RegroupRow{"lakh", "1234567", 7, "12,34,567", 9, Lakh()},
                    RegroupRow{"lakh_long", "123456789", 9, "12,34,56,789", 12, Lakh()},
                    RegroupRow{"decimals_not_grouped", "1234.5678", 9, "1,234.5678", 10},
                    RegroupRow{"bracket_opened", "(1234567", 8, "(1,234,567", 10},
                    RegroupRow{"bracket_closed", "(1234)", 6, "(1,234)", 7},
                    RegroupRow{"comparison_prefix", ">= 1234", 7, ">= 1,234", 8},
                    RegroupRow{"blanks_trimmed", " 1234 ", 6, "1,234", 5},
                    RegroupRow{"every_digit_run_grouped", "1234-5678", 9, "1,234-5,678", 11},
                    RegroupRow{"caret_beyond_end_clamped", "1234", 100, "1,234", 5},
                    RegroupRow{"negative_caret_clamped", "1234", -3, "1,234", 1},
                    RegroupRow{
                        "custom_separators", "12345,5", 7, "12.345,5", 8,
                        GermanSeparators({.ThousandSeparators = TQAVSeparatorStyle::essAuto})},
                    RegroupRow{"caret_counts_characters", "1\u00a0234567", 8, "1\u00a0234\u00a0567",
                               9, NoBreakSpace()}),
    RowName{});

} // namespace
