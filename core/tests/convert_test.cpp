/*
 * Table-driven tests for the number formatters and the tolerant parsers. Each row holds a name, a
 * call or a text, the expected result and the separators and switches it needs. SettingsTest
 * applies a row's settings before its test and resets them to defaults afterwards, so no row leaks
 * state into the next. Plain tests cover the parser that falls back to a default, the small
 * integer parsers, an empty thousand separator and round trips through the formatters. A
 * randomized test compares 18-digit exponent output with the C++ library's scientific conversion.
 */
#include "ConversionSettings.h"
#include "FormatSettings.h"
#include "QAVKITConvert.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <vector>

namespace {

// Every row runs on the English separators with both switches off, unless it says otherwise.
struct Settings {
  bool blankZero = false;
  bool plusSign = false;
  bool german = false; // "." groups thousands, "," is the decimal separator
};

// Resets every format setting to its default first, so a German row changes only the two
// separators and leaves everything else at default.
void Apply(const Settings& s) {
  CurrentFormatSettings() = FormatSettings{};
  if (s.german) {
    CurrentFormatSettings().ThousandSeparator = ".";
    CurrentFormatSettings().DecimalSeparator = ",";
  }
  BlankZeroResults = s.blankZero;
  ShowPlusSign = s.plusSign;
}

template <typename Row> class SettingsTest : public ::testing::TestWithParam<Row> {
protected:
  void SetUp() override { Apply(this->GetParam().settings); }
  // Applying an empty Settings restores the English separators and turns both switches off for
  // whichever test runs next.
  void TearDown() override { Apply({}); }
};

// The row's own name becomes the parameter suffix, so names must be unique within an instantiation
// and use only characters googletest accepts.
template <typename Row> std::string RowName(const ::testing::TestParamInfo<Row>& info) {
  return info.param.name;
}

// ---- Number to text --------------------------------------------------------------------------

struct FormatRow {
  const char* name;
  std::function<std::string()> format;
  std::string expected;
  Settings settings = {};
  void PrintTo(const FormatRow& row, std::ostream* os) { *os << row.name; }
};

using FormatTest = SettingsTest<FormatRow>;

TEST_P(FormatTest, GivesText) { EXPECT_EQ(GetParam().format(), GetParam().expected); }

// Designated initializers leave the other two fields false, so each constant turns on exactly one
// setting.
constexpr Settings Blank{.blankZero = true};
constexpr Settings Plus{.plusSign = true};
constexpr Settings German{.german = true};

// In these rows zero-padding counts the sign within the width (-5 at width 3 gives -05), and a
// number too long for the width keeps its first characters (123 at width 2 gives 12). A negative
// width gives empty text. Indian grouping takes the last three digits and then pairs (123456789
// gives 12,34,56,789).
INSTANTIATE_TEST_SUITE_P(
    Integers, FormatTest,
    ::testing::Values(
        FormatRow{"flex_negative", [] { return IntToStrFlex(-42); }, "-42"},
        FormatRow{"flex_zero", [] { return IntToStrFlex(0); }, "0"},
        FormatRow{"flex_zero_blank", [] { return IntToStrFlex(0); }, "", Blank},
        FormatRow{"flex_plus", [] { return IntToStrFlex(7); }, "+7", Plus},
        FormatRow{"flex_zero_has_no_plus", [] { return IntToStrFlex(0); }, "0", Plus},
        FormatRow{"flex_int64_min",
                  [] { return IntToStrFlex(std::numeric_limits<std::int64_t>::min()); },
                  "-9223372036854775808"},
        FormatRow{"zeropad_pads", [] { return IntToStrZeroPad(5, 2); }, "05"},
        FormatRow{"zeropad_sign_takes_a_place", [] { return IntToStrZeroPad(-5, 3); }, "-05"},
        FormatRow{"zeropad_cuts_leading_digits", [] { return IntToStrZeroPad(123, 2); }, "12"},
        FormatRow{"zeropad_plus", [] { return IntToStrZeroPad(5, 3); }, "+05", Plus},
        FormatRow{"zeropad_blank_zero_is_spaces", [] { return IntToStrZeroPad(0, 4); }, "    ",
                  Blank},
        FormatRow{"zeropad_int32_min", [] { return IntToStrZeroPad(-2147483648LL, 12); },
                  "-02147483648"},
        FormatRow{"zeropad_negative_width", [] { return IntToStrZeroPad(5, -3); }, ""},
        FormatRow{"thousands_groups", [] { return Int64ToStrThousands(-1234567, false); },
                  "-1,234,567"},
        FormatRow{"thousands_short", [] { return Int64ToStrThousands(999, false); }, "999"},
        FormatRow{"thousands_indian", [] { return Int64ToStrThousands(123456789, true); },
                  "12,34,56,789"},
        FormatRow{"thousands_indian_four_digits", [] { return Int64ToStrThousands(1234, true); },
                  "1,234"},
        FormatRow{"thousands_plus", [] { return Int64ToStrThousands(1000, false); }, "+1,000",
                  Plus},
        FormatRow{"thousands_german", [] { return Int64ToStrThousands(1234567, false); },
                  "1.234.567", German},
        FormatRow{
            "thousands_int64_min",
            [] { return Int64ToStrThousands(std::numeric_limits<std::int64_t>::min(), false); },
            "-9,223,372,036,854,775,808"}),
    RowName<FormatRow>);

// Rounding goes half away from zero on the decimals shown (0.125 to 0.13, -2.5 to -3), and a value
// that rounds to zero loses its minus sign. More than 18 decimals are clamped to 18, and a value
// like -1e20 switches to exponent form with 18 significant digits. NaN and infinity give empty
// text. BlankZeroResults empties 0 and 1e-4000L but leaves 0.001 as 0.00. FloatToStrZeroPad counts
// the sign and the point in its width and cuts from the right (123.456 at width 4 gives 123.).
// FloatToStrExp's first argument counts decimals, so 9.96 at one decimal carries to 1.0E+1.
INSTANTIATE_TEST_SUITE_P(
    Floats, FormatTest,
    ::testing::Values(
        FormatRow{"fixed_pads_decimals", [] { return FloatToStrFixed(3, 2.5); }, "2.500"},
        FormatRow{"fixed_no_decimals", [] { return FloatToStrFixed(0, 1234.4); }, "1234"},
        // Halves go away from zero on the decimal digits (0.125 is exact in binary).
        FormatRow{"fixed_half_up", [] { return FloatToStrFixed(2, 0.125); }, "0.13"},
        FormatRow{"fixed_half_up_negative", [] { return FloatToStrFixed(0, -2.5); }, "-3"},
        FormatRow{"fixed_carry_into_new_digit", [] { return FloatToStrFixed(0, 999.5); }, "1000"},
        FormatRow{"fixed_below_half_unit", [] { return FloatToStrFixed(2, 0.004); }, "0.00"},
        FormatRow{"fixed_rounds_up_from_nothing", [] { return FloatToStrFixed(2, 0.005); }, "0.01"},
        FormatRow{"fixed_far_below_unit", [] { return FloatToStrFixed(2, 1e-9); }, "0.00"},
        FormatRow{"fixed_negative_rounding_to_zero_has_no_sign",
                  [] { return FloatToStrFixed(2, -0.001); }, "0.00"},
        // The double nearest 1.005 lies below it; the extended value does not.
        FormatRow{"fixed_double_1_005", [] { return FloatToStrFixed(2, 1.005); }, "1.00"},
        FormatRow{"fixed_extended_1_005", [] { return FloatToStrFixed(2, 1.005L); }, "1.01"},
        FormatRow{"fixed_18_significant_digits", [] { return FloatToStrFixed(18, 0.1L); },
                  "0.100000000000000000"},
        FormatRow{"fixed_decimals_clamped", [] { return FloatToStrFixed(40, 0.5); },
                  "0.500000000000000000"},
        FormatRow{"fixed_huge_goes_exponent", [] { return FloatToStrFixed(2, -1e20); },
                  "-1.00000000000000000E+20"},
        FormatRow{"fixed_nan", [] { return FloatToStrFixed(2, std::nan("")); }, ""},
        FormatRow{"fixed_infinity", [] { return FloatToStrFixed(2, HUGE_VALL); }, ""},
        FormatRow{"fixed_blank_zero", [] { return FloatToStrFixed(2, 0.0); }, "", Blank},
        FormatRow{"fixed_blank_tiny_extended", [] { return FloatToStrFixed(2, 1e-4000L); }, "",
                  Blank},
        FormatRow{"fixed_blank_keeps_nonzero", [] { return FloatToStrFixed(2, 0.001); }, "0.00",
                  Blank},
        FormatRow{"fixed_plus", [] { return FloatToStrFixed(1, 2.25); }, "+2.3", Plus},
        FormatRow{"fixed_german", [] { return FloatToStrFixed(2, -1234.5); }, "-1234,50", German},
        FormatRow{"trim_fraction", [] { return FloatToStrTrim(4, 2.5); }, "2.5"},
        FormatRow{"trim_whole", [] { return FloatToStrTrim(4, 3); }, "3"},
        FormatRow{"trim_keeps_integer_zeros", [] { return FloatToStrTrim(2, 10); }, "10"},
        FormatRow{"trim_no_decimals", [] { return FloatToStrTrim(0, 100); }, "100"},
        FormatRow{"trim_huge_keeps_exponent", [] { return FloatToStrTrim(2, 1e20); },
                  "1.00000000000000000E+20"},
        FormatRow{"thousands_float", [] { return FloatToStrThousands(2, false, -1234567.891); },
                  "-1,234,567.89"},
        FormatRow{"thousands_float_indian",
                  [] { return FloatToStrThousands(2, true, -1234567.891); }, "-12,34,567.89"},
        FormatRow{"thousands_float_carry_adds_group",
                  [] { return FloatToStrThousands(0, false, 999999.5); }, "1,000,000"},
        FormatRow{"thousands_float_small", [] { return FloatToStrThousands(1, false, 0.25); },
                  "0.3"},
        FormatRow{"thousands_float_german",
                  [] { return FloatToStrThousands(2, false, 1234567.891); }, "1.234.567,89",
                  German},
        FormatRow{"thousands_float_plus", [] { return FloatToStrThousands(0, false, 1500); },
                  "+1,500", Plus},
        FormatRow{"thousands_trim", [] { return FloatToStrThousandsTrim(3, false, 1234.5); },
                  "1,234.5"},
        FormatRow{"thousands_trim_whole", [] { return FloatToStrThousandsTrim(3, false, 1234); },
                  "1,234"},
        FormatRow{"zeropad_float", [] { return FloatToStrZeroPad(6, 2, 3.14159); }, "003.14"},
        FormatRow{"zeropad_float_negative", [] { return FloatToStrZeroPad(6, 1, -2.5); }, "-002.5"},
        FormatRow{"zeropad_float_cut", [] { return FloatToStrZeroPad(4, 2, 123.456); }, "123."},
        FormatRow{"zeropad_float_blank", [] { return FloatToStrZeroPad(5, 2, 0.0); }, "     ",
                  Blank},
        FormatRow{"exp_significant_digits", [] { return FloatToStrExp(2, 1234.5); }, "1.23E+3"},
        FormatRow{"exp_negative_exponent", [] { return FloatToStrExp(3, -0.00012346); },
                  "-1.235E-4"},
        FormatRow{"exp_carry_raises_exponent", [] { return FloatToStrExp(1, 9.96); }, "1.0E+1"},
        FormatRow{"exp_no_decimals", [] { return FloatToStrExp(0, 5.5); }, "6E+0"},
        FormatRow{"exp_zero", [] { return FloatToStrExp(2, 0.0); }, "0.00E+0"},
        FormatRow{"exp_extended_range", [] { return FloatToStrExp(2, 1.5e4000L); }, "1.50E+4000"}),
    RowName<FormatRow>);

// InsertThousands leaves everything after the decimal separator alone and drops existing group
// separators before regrouping, so 1,2,3,4 becomes 1,234. It trims surrounding blanks but keeps
// the sign, and it returns text with no digits unchanged.
INSTANTIATE_TEST_SUITE_P(
    InsertThousands, FormatTest,
    ::testing::Values(
        FormatRow{"fraction_untouched", [] { return InsertThousands("1234567.891", false); },
                  "1,234,567.891"},
        FormatRow{"indian", [] { return InsertThousands("1234567.891", true); }, "12,34,567.891"},
        FormatRow{"indian_eight_digits", [] { return InsertThousands("12345678", true); },
                  "1,23,45,678"},
        FormatRow{"regroups_old_separators", [] { return InsertThousands("1,2,3,4", false); },
                  "1,234"},
        FormatRow{"trims_and_keeps_sign", [] { return InsertThousands("  -1234 ", false); },
                  "-1,234"},
        FormatRow{"three_digits", [] { return InsertThousands("123", false); }, "123"},
        FormatRow{"no_digits", [] { return InsertThousands("abc", false); }, "abc"},
        FormatRow{"empty", [] { return InsertThousands("", false); }, ""},
        FormatRow{"german", [] { return InsertThousands("1234567,5", false); }, "1.234.567,5",
                  German}),
    RowName<FormatRow>);

// ---- Text to numbers -------------------------------------------------------------------------

struct FloatParseRow {
  const char* name;
  const char* text;
  Extended expected;
  Settings settings = {};
  void PrintTo(const FloatParseRow& row, std::ostream* os) { *os << row.name; }
};

using StrToFloatFlexTest = SettingsTest<FloatParseRow>;

// StrToFloatFlex returns 0 for any text it cannot read, so several rows below expect 0.
TEST_P(StrToFloatFlexTest, Reads) {
  EXPECT_EQ(StrToFloatFlex(GetParam().text), GetParam().expected);
}

// In these rows brackets, a leading minus and a trailing minus each mean negative, but together
// they give a single negation. A percent sign is dropped without scaling (50% reads 50), and a
// trailing e or e+ is ignored. Two points, an inner minus, inf, nan, hex floats and exponents
// beyond the range all read 0. In the German rows the point groups thousands, so 1.5 reads 15.
INSTANTIATE_TEST_SUITE_P(
    Rows, StrToFloatFlexTest,
    ::testing::Values(
        FloatParseRow{"brackets_and_thousands", "(1,234.5)", -1234.5L},
        FloatParseRow{"percent", "50%", 50}, FloatParseRow{"trailing_point", "12.", 12},
        FloatParseRow{"empty", "", 0}, FloatParseRow{"letters", "abc", 0},
        FloatParseRow{"trailing_minus", "12.5-", -12.5L},
        FloatParseRow{"leading_minus", "-12.5", -12.5L},
        FloatParseRow{"double_minus_negates_once", "--5", -5},
        FloatParseRow{"bracketed_minus_negates_once", "(-5)", -5},
        FloatParseRow{"blank_after_minus", "- 5", -5}, FloatParseRow{"only_minus", "-", 0},
        FloatParseRow{"plus", "+5", 5}, FloatParseRow{"trailing_e", "1e", 1},
        FloatParseRow{"trailing_e_and_sign", "1e+", 1}, FloatParseRow{"exponent", "1.5E3", 1500},
        FloatParseRow{"leading_point", ".5", 0.5L}, FloatParseRow{"surrounding_blanks", "  7  ", 7},
        FloatParseRow{"two_points", "1.2.3", 0}, FloatParseRow{"inner_minus", "1-2", 0},
        FloatParseRow{"infinity_word", "inf", 0}, FloatParseRow{"nan_word", "nan", 0},
        FloatParseRow{"hex_float", "0x1p3", 0}, FloatParseRow{"overflow", "1e5000", 0},
        FloatParseRow{"underflow_reads_zero", "1e-5000", 0},
        FloatParseRow{"extended_precision", "0.1", 0.1L},
        FloatParseRow{"german", "1.234,5", 1234.5L, German},
        FloatParseRow{"german_point_is_grouping", "1.5", 15, German},
        FloatParseRow{"german_trailing_comma", "12,", 12, German}),
    RowName<FloatParseRow>);

// StrToFloatFlex returns 0 both for unreadable and for overflowing text, whereas the Def variant
// returns the supplied default in those cases; a real 0 still reads 0.
TEST(StrToFloatFlexDefTest, DefaultOnlyWhenUnreadable) {
  EXPECT_EQ(StrToFloatFlexDef("abc", 7), 7);
  EXPECT_EQ(StrToFloatFlexDef("", 7), 7);
  EXPECT_EQ(StrToFloatFlexDef("1e9999", 7), 7);
  EXPECT_EQ(StrToFloatFlexDef("0", 7), 0);
}

struct IntParseRow {
  const char* name;
  const char* text;
  std::int64_t asInt;   // StrToIntSafe
  std::int64_t asInt64; // StrToInt64Safe
  Settings settings = {};
  void PrintTo(const IntParseRow& row, std::ostream* os) { *os << row.name; }
};

using StrToIntSafeTest = SettingsTest<IntParseRow>;

// Both parsers run on every row: StrToIntSafe clamps into the 32-bit range and StrToInt64Safe into
// the 64-bit range.
TEST_P(StrToIntSafeTest, Reads) {
  EXPECT_EQ(StrToIntSafe(GetParam().text), GetParam().asInt);
  EXPECT_EQ(StrToInt64Safe(GetParam().text), GetParam().asInt64);
}

constexpr std::int64_t Int64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Int64Min = std::numeric_limits<std::int64_t>::min();

INSTANTIATE_TEST_SUITE_P(
    Rows, StrToIntSafeTest,
    ::testing::Values(
        IntParseRow{"plain", "123", 123, 123},
        IntParseRow{"clamped_high", "99999999999", 2147483647, 99999999999},
        IntParseRow{"clamped_low", "-99999999999", -2147483648LL, -99999999999},
        IntParseRow{"stops_at_letters", "12abc", 12, 12},
        IntParseRow{"stops_at_point", "12.9", 12, 12}, IntParseRow{"letters", "abc", 0, 0},
        IntParseRow{"empty", "", 0, 0}, IntParseRow{"sign_only", "-", 0, 0},
        IntParseRow{"blank_after_sign", "- 5", 0, 0}, IntParseRow{"plus", "+7", 7, 7},
        IntParseRow{"blanks", "  42  ", 42, 42},
        IntParseRow{"thousands", "1,234,567", 1234567, 1234567},
        IntParseRow{"dollar_hex", "$FF", 255, 255}, IntParseRow{"negative_hex", "-$10", -16, -16},
        IntParseRow{"zero_x_hex", "0x1f", 31, 31}, IntParseRow{"zero_x_alone", "0x", 0, 0},
        IntParseRow{"hex_stops_at_g", "$1g", 1, 1},
        IntParseRow{"hex_beyond_32_bits", "$FFFFFFFF", 2147483647, 4294967295},
        IntParseRow{"int64_max", "9223372036854775807", 2147483647, Int64Max},
        IntParseRow{"beyond_int64", "9223372036854775808", 2147483647, Int64Max},
        IntParseRow{"int64_min", "-9223372036854775808", -2147483648LL, Int64Min},
        IntParseRow{"thirty_digits", "123456789012345678901234567890", 2147483647, Int64Max},
        IntParseRow{"german_grouping", "1.234", 1234, 1234, German}),
    RowName<IntParseRow>);

// StrToWordSafe clamps into 0..65535 and StrToByteSafe into 0..255. Both accept group separators
// and $ hex, as the wider parsers do.
TEST(StrToSmallIntTest, ClampsToRange) {
  EXPECT_EQ(StrToWordSafe("-5"), 0);
  EXPECT_EQ(StrToWordSafe("70000"), 65535);
  EXPECT_EQ(StrToWordSafe("1,000"), 1000);
  EXPECT_EQ(StrToByteSafe("300"), 255);
  EXPECT_EQ(StrToByteSafe("-1"), 0);
  EXPECT_EQ(StrToByteSafe("$7F"), 127);
}

// An empty thousand separator (some locales group nothing) must neither hang nor drop text.
TEST(EmptySeparatorTest, ParsesAndFormats) {
  // There is no fixture here, so the test changes the shared settings itself. The checks use
  // EXPECT rather than ASSERT, so the reset at the end still runs when one of them fails.
  CurrentFormatSettings().ThousandSeparator = "";
  EXPECT_EQ(StrToIntSafe("1234"), 1234);
  EXPECT_EQ(StrToFloatFlex("1234.5"), 1234.5L);
  EXPECT_EQ(InsertThousands("1234567", false), "1234567");
  // 1234567.25 is exact in binary, so the half rounds up to .3, and no grouping appears because
  // the separator is empty.
  EXPECT_EQ(FloatToStrThousands(1, false, 1234567.25), "1234567.3");
  CurrentFormatSettings() = FormatSettings{};
}

// Whatever a formatter writes, the tolerant parser reads back (to the decimals shown).
TEST(RoundTripTest, ThousandsTextReadsBack) {
  // Both sides go through the same parser, so the check is that grouping, Western or Indian,
  // changes nothing the parser reads back at two decimals.
  for (double x : {0.0, 1.5, -1234567.25, 98765.4321, 1e15}) {
    for (bool indian : {false, true}) {
      SCOPED_TRACE(x);
      EXPECT_EQ(StrToFloatFlex(FloatToStrThousands(2, indian, x)),
                StrToFloatFlex(FloatToStrFixed(2, x)));
    }
  }
}

// The 18 significant digits of an extended value that is no double come from exact integer
// arithmetic; the C++ library's correctly rounded conversion is the reference.
std::string LibraryExp(Extended x) {
  char buf[64];
  // Precision 17 in scientific form gives one digit before the point and 17 after it, the same 18
  // significant digits that FloatToStrExp(17, x) writes.
  char* end = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 17).ptr;
  const std::string text(buf, end);
  const std::size_t e = text.find('e');
  const int exponent = std::stoi(text.substr(e + 1));
  // The library writes a lowercase e with at least two exponent digits, as in e+05. The exponent
  // is reparsed and rewritten as E+5 to match the format under test.
  return text.substr(0, e) + (exponent < 0 ? "E-" : "E+") + std::to_string(std::abs(exponent));
}

TEST(ExtendedDigitsTest, AgreeWithLibraryConversion) {
  // A fixed seed makes every run test the same values, so a reported mismatch can be reproduced.
  std::mt19937_64 rng(20120530);
  std::vector<Extended> values;
  for (int i = 0; i < 200000; ++i) {
    // Setting bit 63 gives each mantissa a full 64 significant bits before it is scaled.
    const std::uint64_t mantissa = rng() | (std::uint64_t{1} << 63);
    // rng() % 150 - 140 runs from -140 through 9.
    const int exponent = static_cast<int>(rng() % 150) - 140; // 2^-76 .. 2^73: both sides of
                                                              // the exact range
    values.push_back(std::ldexp(static_cast<Extended>(mantissa), exponent));
  }
  // Exact halves at the 19th digit round to even; a digit beyond them rounds up.
  for (int i = 0; i < 20000; ++i) {
    // whole is an 18-digit integer from 1e17 up to below 1e18, so whole + 0.5 has a 5 as its 19th
    // significant digit: an exact half at the 18th.
    const Extended whole =
        static_cast<Extended>(rng() % 900000000000000000ULL + 100000000000000000ULL);
    values.push_back(whole + 0.5L);
    // Adding 1/1024 puts the value just past that half, so the 18th digit must round up.
    values.push_back(whole + 0.5L + 1.0L / 1024);
    // Dividing by 1024 scales by a power of two, moving the value into a smaller decimal range.
    values.push_back((whole + 0.5L) / 1024);
  }
  // Neighbours one step below and one step above each power of ten, from 1e-16 up to 1e18, probe
  // the points where the number of integer digits changes.
  for (Extended power = 1e-16L; power < 1e19L; power *= 10) {
    values.push_back(std::nextafter(power, 0.0L));
    values.push_back(std::nextafter(power, HUGE_VALL));
  }
  int mismatches = 0;
  for (Extended x : values) {
    // Only the first five mismatches are printed to keep the output short; the count still covers
    // every value.
    if (FloatToStrExp(17, x) != LibraryExp(x) && ++mismatches <= 5)
      ADD_FAILURE() << LibraryExp(x) << " shown as " << FloatToStrExp(17, x);
  }
  EXPECT_EQ(mismatches, 0);
}

} // namespace
