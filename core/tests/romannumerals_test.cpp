/*
 * Tests conversion between integers and Roman numerals in both directions. One table checks that
 * writing a number and reading the numeral back agree. A second table shows how loosely the reader
 * takes text: it ignores case, skips blanks and letters that are not numerals, and checks neither
 * order nor repeats. Non-positive numbers write as empty text, and very long numerals clamp at
 * INT_MAX.
 */
#include "RomanNumerals.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

struct RomanRow {
  const char* name;
  int value;
  const char* roman;
};

class RomanBothWays : public testing::TestWithParam<RomanRow> {};

TEST_P(RomanBothWays, WritesAndReadsBack) {
  const auto& row = GetParam();
  EXPECT_EQ(IntToRoman(row.value), row.roman);
  EXPECT_EQ(RomanToInt(row.roman), row.value);
}

// Each row is checked both ways, so a row fits here only when its numeral is exactly what
// IntToRoman writes. 4000 gives four Ms, so there is no cap at 3999.
INSTANTIATE_TEST_SUITE_P(Numerals, RomanBothWays,
                         testing::Values(RomanRow{"one", 1, "I"}, RomanRow{"four", 4, "IV"},
                                         RomanRow{"nine", 9, "IX"}, RomanRow{"fourteen", 14, "XIV"},
                                         RomanRow{"forty_nine", 49, "XLIX"},
                                         RomanRow{"ninety_four", 94, "XCIV"},
                                         RomanRow{"four_hundred_forty_four", 444, "CDXLIV"},
                                         RomanRow{"year_1999", 1999, "MCMXCIX"},
                                         RomanRow{"year_2012", 2012, "MMXII"},
                                         RomanRow{"year_3888", 3888, "MMMDCCCLXXXVIII"},
                                         RomanRow{"no_upper_limit", 4000, "MMMM"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IntToRoman, NothingForZeroAndBelow) {
  EXPECT_EQ(IntToRoman(0), "");
  EXPECT_EQ(IntToRoman(-5), "");
  EXPECT_EQ(IntToRoman(INT_MIN), "");
}

struct ReadRow {
  const char* name;
  const char* text;
  int value;
};

class RomanReading : public testing::TestWithParam<ReadRow> {};

TEST_P(RomanReading, IsTolerant) { EXPECT_EQ(RomanToInt(GetParam().text), GetParam().value); }

// "ABC" gives 100 because A and B are skipped and only C counts. "IVIX" reads as IV plus IX, 4 + 9
// = 13, even though the second pair is larger.
INSTANTIATE_TEST_SUITE_P(Texts, RomanReading,
                         testing::Values(ReadRow{"unvalidated_repeats", "IIII", 4},
                                         ReadRow{"lower_case", "mcmxcix", 1999},
                                         ReadRow{"other_letters_skipped", "ABC", 100},
                                         ReadRow{"blanks_skipped", " X I ", 11},
                                         ReadRow{"pair_at_end", "MCM", 1900},
                                         ReadRow{"empty", "", 0},
                                         ReadRow{"unordered_pairs_still_pair", "IVIX", 13}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RomanToInt, HugeTextClampsInsteadOfOverflowing) {
  // Three million Ms would sum to 3,000,000,000, past INT_MAX, so the reader must stop at the
  // limit instead of wrapping.
  EXPECT_EQ(RomanToInt(std::string(3'000'000, 'M')), INT_MAX);
}

} // namespace
