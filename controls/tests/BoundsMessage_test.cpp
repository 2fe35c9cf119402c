/*
 * Table-driven checks of the integer and floating-point bounds tests and of the messages built
 * from a violated bound. Each row struct carries a name, the inputs and the expected result, and
 * NumberRulesTableTest runs each row as one parameterized case.
 */
#include "BoundsMessage.h"

#include "NumberTestSupport.h"

#include <limits>

namespace {

using enum TQAVBoundsValidationtype;

// The value is 64-bit while the bounds are 32-bit, so rows can probe values outside the 32-bit
// range.
struct IntCheckRow {
  std::string name;
  std::int64_t value;
  std::int32_t lower, upper;
  TQAVBoundsValidationtype expected;
};

using IntBoundsTest = NumberRulesTableTest<IntCheckRow>;

TEST_P(IntBoundsTest, Checks) {
  const IntCheckRow& row = GetParam();
  EXPECT_EQ(IntBoundsCheck(row.value, row.lower, row.upper), row.expected);
}

// Both ends are inclusive. -4294967296 is -2^32, whose low 32 bits are 0; cut to 32 bits it would
// fall inside -10..10, so the row proves the full value is compared.
INSTANTIATE_TEST_SUITE_P(
    Rows, IntBoundsTest,
    testing::Values(IntCheckRow{"inside", 5, 1, 10, evtNone},
                    IntCheckRow{"at_lower", 1, 1, 10, evtNone},
                    IntCheckRow{"at_upper", 10, 1, 10, evtNone},
                    IntCheckRow{"below", 0, 1, 10, evtBelowLower},
                    IntCheckRow{"above", 11, 1, 10, evtAboveUpper},
                    // 2^32 + 5 would pass as 5 if the value were cut to 32 bits.
                    IntCheckRow{"above_32_bits", 4294967301LL, 1, 10, evtAboveUpper},
                    IntCheckRow{"below_32_bits", -4294967296LL, -10, 10, evtBelowLower}),
    RowName{});

// Extended values and bounds. NaN is expected to count as above the upper bound.
struct FloatCheckRow {
  std::string name;
  Extended value, lower, upper;
  TQAVBoundsValidationtype expected;
};

using FloatBoundsTest = NumberRulesTableTest<FloatCheckRow>;

TEST_P(FloatBoundsTest, Checks) {
  const FloatCheckRow& row = GetParam();
  EXPECT_EQ(FloatBoundsCheck(row.value, row.lower, row.upper), row.expected);
}

// The row with -1e-12 against a lower bound of 0 shows that no tolerance is applied.
INSTANTIATE_TEST_SUITE_P(
    Rows, FloatBoundsTest,
    testing::Values(FloatCheckRow{"inside", 0.5L, 0, 1, evtNone},
                    FloatCheckRow{"at_upper", 1, 0, 1, evtNone},
                    FloatCheckRow{"just_below", -1e-12L, 0, 1, evtBelowLower},
                    FloatCheckRow{"just_above", 1.000001L, 0, 1, evtAboveUpper},
                    FloatCheckRow{"not_a_number", std::numeric_limits<Extended>::quiet_NaN(), 0, 1,
                                  evtAboveUpper}),
    RowName{});

// ---- Messages ----------------------------------------------------------------------------------

struct MessageRow {
  std::string name;
  // The message is held as a callable, so it is built inside the test body after the process-wide
  // switches are set.
  std::function<std::string()> message;
  std::string expected;
};

using BoundsMessageTest = NumberRulesTableTest<MessageRow>;

// The process-wide blank and plus switches are on: the bound is written out all the same.
TEST_P(BoundsMessageTest, ComposesText) {
  // With BlankZeroResults on, a zero bound might come out blank; the zero-bound rows expect "0"
  // and "0.00" instead, and no "+" appears although ShowPlusSign is on.
  BlankZeroResults = true;
  ShowPlusSign = true;
  EXPECT_EQ(GetParam().message(), GetParam().expected);
}

// The bound's text is appended directly after "of ".
const std::string Below = "Your entered Value is below the acceptable limit of ";
const std::string Above = "Your entered Value is above the acceptable limit of ";

// Float bounds follow the settings' DecimalPlaces: 2 gives "0.00", while default settings give
// four places, as in "-2.5000". Date bounds are used as given, and evtNone gives a fixed sentence
// without the bound.
INSTANTIATE_TEST_SUITE_P(
    Rows, BoundsMessageTest,
    testing::Values(
        MessageRow{"int_below", [] { return IntBoundsMessage(evtBelowLower, -5, 10); },
                   Below + "-5"},
        MessageRow{"int_above", [] { return IntBoundsMessage(evtAboveUpper, -5, 10); },
                   Above + "10"},
        MessageRow{"int_zero_bound", [] { return IntBoundsMessage(evtBelowLower, 0, 10); },
                   Below + "0"},
        MessageRow{"float_zero_bound",
                   [] { return FloatBoundsMessage(evtBelowLower, 0, 1, {.DecimalPlaces = 2}); },
                   Below + "0.00"},
        MessageRow{"float_ungrouped_custom_separators",
                   [] {
                     // The expected text uses a comma as the decimal separator and has no
                     // grouping, although the settings ask for Grouped thousand separators.
                     return FloatBoundsMessage(
                         evtAboveUpper, 0, 1234567.5L,
                         GermanSeparators({.ThousandSeparators = Grouped, .DecimalPlaces = 2}));
                   },
                   Above + "1234567,50"},
        MessageRow{"float_negative_bound",
                   [] { return FloatBoundsMessage(evtBelowLower, -2.5L, 0, {}); },
                   Below + "-2.5000"},
        MessageRow{"date_text_bound", [] { return BoundsMessage(evtAboveUpper, "31/12/9999"); },
                   Above + "31/12/9999"},
        MessageRow{"no_range", [] { return BoundsMessage(evtNone, "5"); },
                   "Your entered Value is not acceptable!"}),
    RowName{});

} // namespace
