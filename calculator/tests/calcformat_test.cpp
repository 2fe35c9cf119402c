/*
 * Checks how an entered value is rendered. Each FormatCase sets every format option on a new
 * engine, enters the value with InputValue and expects the same text both on the display and as
 * the newest tape line. A last test checks that memory contents follow the display format.
 */
#include "IQAVCalcEngine.h"

#include <gtest/gtest.h>

namespace {

// Defaults are four decimals, grouping on and a 26-character limit; rows use designated
// initializers, which must name fields in this declaration order.
struct FormatCase {
  const char* name;
  Extended value;
  const char* display;
  int decimals = 4;
  bool grouped = true;
  bool lakh = false;
  bool trim = false;
  bool sciRange = false;
  bool sciUsage = false;
  int maxLength = 26;
};

std::ostream& operator<<(std::ostream& out, const FormatCase& c) { return out << c.name; }

class DisplayFormatTest : public testing::TestWithParam<FormatCase> {};

// All seven settings are applied before the value is entered, so the value meets the row's
// settings.
TEST_P(DisplayFormatTest, FormatsEnteredValue) {
  const auto& c = GetParam();
  auto engine = NewCalcEngine();
  engine->SetDecimalPlaces(c.decimals);
  engine->SetThousandsSeparators(c.grouped);
  engine->SetLakhFormatting(c.lakh);
  engine->SetTrimTrailingZeroes(c.trim);
  engine->SetSciRange(c.sciRange);
  engine->SetSciUsage(c.sciUsage);
  engine->SetMaxDisplayLength(c.maxLength);
  engine->InputValue(c.value);
  EXPECT_EQ(engine->GetDisplayStr(), c.display);
  EXPECT_EQ(engine->GetLastHistoryEntry(), c.display);
}

// Traced rows: with no decimals 2.5 shows as 3, whereas the round tests expect DoRound to give 2;
// with range and usage on, 1000000 sits at the maximum and is already in exponent form; 1e20 falls
// back to exponent form without sci usage; -0.00001 rounds to 0.0000, shown without a minus.
const FormatCase formatCases[] = {
    {.name = "fixed-grouped", .value = 1234.5L, .display = "1,234.5000"},
    {.name = "fixed-ungrouped", .value = -1234.5L, .display = "-1234.5000", .grouped = false},
    {.name = "lakh", .value = 123456789.5L, .display = "12,34,56,789.5000", .lakh = true},
    {.name = "no-decimals-half-away", .value = 2.5L, .display = "3", .decimals = 0},
    {.name = "trimmed-fraction", .value = 2.5L, .display = "2.5", .trim = true},
    {.name = "trimmed-to-whole", .value = 3, .display = "3", .trim = true},
    {.name = "trim-keeps-whole-zeros", .value = 100, .display = "100", .trim = true},
    {.name = "exponent", .value = 1234.5L, .display = "1.2345E+3", .sciUsage = true},
    {.name = "exponent-negative-small",
     .value = -0.00123L,
     .display = "-1.2300E-3",
     .sciUsage = true},
    {.name = "range-fixed-inside",
     .value = 1234.5L,
     .display = "1,234.5000",
     .sciRange = true,
     .sciUsage = true},
    {.name = "range-zero-fixed",
     .value = 0,
     .display = "0.0000",
     .sciRange = true,
     .sciUsage = true},
    {.name = "range-max-is-outside",
     .value = 1000000,
     .display = "1.0000E+6",
     .sciRange = true,
     .sciUsage = true},
    {.name = "range-below-min",
     .value = 0.00001L,
     .display = "1.0000E-5",
     .sciRange = true,
     .sciUsage = true},
    {.name = "range-without-usage-stays-fixed",
     .value = 2000000,
     .display = "2,000,000.0000",
     .sciRange = true},
    {.name = "cut-to-display-length", .value = 1234.5L, .display = "1,234", .maxLength = 5},
    {.name = "cut-keeps-exponent",
     .value = -1.234567890123456789e-4000L,
     .display = "-1.234E-4000",
     .decimals = 18,
     .sciUsage = true,
     .maxLength = 12},
    {.name = "nineteen-digits-fall-back-to-exponent",
     .value = 1e20L,
     .display = "1.00000000000000000E+20"},
    {.name = "eighteen-decimals",
     .value = 1.0L / 3,
     .display = "0.333333333333333333",
     .decimals = 18},
    {.name = "rounded-negative-zero-unsigned", .value = -0.00001L, .display = "0.0000"},
};

INSTANTIATE_TEST_SUITE_P(Display, DisplayFormatTest, testing::ValuesIn(formatCases),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// Trim strips the zeros of 1,234,567.2500, leaving 1,234,567.25 with grouping still on.
TEST(MemoryContents, FormattedLikeTheDisplay) {
  auto engine = NewCalcEngine();
  engine->SetTrimTrailingZeroes(true);
  engine->SetMemory(1234567.25L);
  EXPECT_EQ(engine->GetMemoryContents(), "1,234,567.25");
}

} // namespace
