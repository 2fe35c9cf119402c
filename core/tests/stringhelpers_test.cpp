/*
 * Tests the small string helpers. Character searches use one-based positions, with 0 meaning not
 * found. Other helpers split around the first match, make single-character edits, pad and trim.
 * Case changes come in an ASCII-only and a Unicode form, and set checks test that a text uses only
 * given characters.
 */
#include "StringHelpers.h"

#include <gtest/gtest.h>

namespace {

struct PosRow {
  const char* name;
  // Holds either CharPosFrom or NthCharPos, so one table covers both searches with the same
  // arguments: character, text, then a start position or a count.
  std::size_t (*find)(char, std::string_view, std::size_t);
  const char* text;
  std::size_t arg;
  std::size_t expected;
};

// Lets GoogleTest print the row name instead of the raw struct when a parameter appears in a
// failure message.
void PrintTo(const PosRow& row, std::ostream* os) { *os << row.name; }

class PositionTest : public ::testing::TestWithParam<PosRow> {};

TEST_P(PositionTest, IsOneBased) {
  const PosRow& row = GetParam();
  EXPECT_EQ(row.find('/', row.text, row.arg), row.expected);
}

// For CharPosFrom the third value is a one-based start; a hit at that very position counts, and 0
// is treated as 1. For NthCharPos it says which occurrence to find, and 0 or too many gives 0.
INSTANTIATE_TEST_SUITE_P(
    Rows, PositionTest,
    ::testing::Values(PosRow{"from_start", CharPosFrom, "15/3/12", 1, 3},
                      PosRow{"from_the_hit_itself", CharPosFrom, "15/3/12", 3, 3},
                      PosRow{"from_past_first", CharPosFrom, "15/3/12", 4, 5},
                      PosRow{"from_zero_means_start", CharPosFrom, "15/3/12", 0, 3},
                      PosRow{"from_past_end", CharPosFrom, "15/3/12", 8, 0},
                      PosRow{"from_none", CharPosFrom, "15.3.12", 1, 0},
                      PosRow{"nth_second", NthCharPos, "15/3/12", 2, 5},
                      PosRow{"nth_too_many", NthCharPos, "15/3/12", 3, 0},
                      PosRow{"nth_zero", NthCharPos, "15/3/12", 0, 0},
                      PosRow{"nth_empty_text", NthCharPos, "", 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SplitTest, AroundFirstChar) {
  EXPECT_EQ(LeftOfChar('/', "15/3/12"), "15");
  EXPECT_EQ(LeftOfChar('/', "15.3.12"), "15.3.12");
  EXPECT_EQ(RightOfChar('/', "15/3/12"), "3/12");
  EXPECT_EQ(RightOfChar('/', "15.3.12"), "");
  EXPECT_EQ(RightOfChar('/', "15/"), "");
  // RightAfter counts positions from one, so cutting after 3 in "15/3/12" drops "15/" and keeps
  // "3/12". Cutting at or past the end leaves nothing.
  EXPECT_EQ(RightAfter("15/3/12", 3), "3/12");
  EXPECT_EQ(RightAfter("15/3/12", 7), "");
  EXPECT_EQ(RightAfter("15/3/12", 99), "");
  EXPECT_EQ(LeftStr("March", 3), "Mar");
  EXPECT_EQ(LeftStr("Ma", 3), "Ma");
  EXPECT_EQ(RightStr("2012", 2), "12");
  EXPECT_EQ(RightStr("12", 4), "12");
}

TEST(EditTest, CharacterEdits) {
  EXPECT_EQ(ReplaceChar("15.3.12", '.', '/'), "15/3/12");
  EXPECT_EQ(RemoveChar("1,234,567", ','), "1234567");
  EXPECT_EQ(RemoveAll("1 234 567", "\u202f"), "1 234 567");
  EXPECT_EQ(RemoveAll("1\u202f234\u202f567", "\u202f"), "1234567");
  EXPECT_EQ(RemoveAll("abc", ""), "abc");
  EXPECT_EQ(StripTrailingChar("2.5000", '0'), "2.5");
  EXPECT_EQ(StripTrailingChar("000", '0'), "");
  EXPECT_EQ(PadLeftChar("7", 3, '0'), "007");
  EXPECT_EQ(PadLeftChar("1234", 3, '0'), "1234");
  EXPECT_EQ(Spaces(3), "   ");
  EXPECT_EQ(TrimStr("\t 15 March \r\n"), "15 March");
  EXPECT_EQ(TrimStr("   "), "");
}

TEST(CaseTest, AsciiOnlyAndUnicode) {
  // UpperCaseASCII changes only ASCII letters and leaves the multibyte letter as it was, while
  // LocaleUpperCase maps it as well.
  EXPECT_EQ(UpperCaseASCII("märz 12"), "MäRZ 12");
  EXPECT_EQ(LocaleUpperCase("märz 12"), "MÄRZ 12");
  EXPECT_EQ(LocaleLowerCase("DÉCEMBRE"), "décembre");
  EXPECT_EQ(LocaleUpperCase("январь"), "ЯНВАРЬ");
  // Broken UTF-8 is passed through byte for byte rather than dropped.
  EXPECT_EQ(LocaleUpperCase("a\xC3(b\xFF"), "A\xC3(B\xFF");
  EXPECT_EQ(LocaleUpperCase("\xE0\x80\x80"), "\xE0\x80\x80");
}

TEST(CharSetTest, OnlyFromSet) {
  EXPECT_TRUE(IsDigitStr("2012"));
  EXPECT_FALSE(IsDigitStr("20a2"));
  // An empty text is not a digit string.
  EXPECT_FALSE(IsDigitStr(""));
  // ConsistsOf needs every character of the first text to appear in the second, so a single Y
  // outside the set is enough to fail.
  EXPECT_TRUE(ConsistsOf("IVX", "IVXLCDM"));
  EXPECT_FALSE(ConsistsOf("IVY", "IVXLCDM"));
}

} // namespace
