#include "Errors.h"
#include "QAVKITMath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>

namespace {

std::string MathErrorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const EMathError& e) {
    return e.what();
  }
  return "(no error)";
}

// ---- Floor division ------------------------------------------------------------------------

struct FloorDivRow {
  const char* name;
  std::int32_t a, b;
  std::int64_t expected;
};

void PrintTo(const FloorDivRow& row, std::ostream* os) { *os << row.name; }

class FloorDivTest : public ::testing::TestWithParam<FloorDivRow> {};

TEST_P(FloorDivTest, RoundsTowardMinusInfinity) {
  EXPECT_EQ(FloorDiv(GetParam().a, GetParam().b), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FloorDivTest,
    ::testing::Values(FloorDivRow{"neg_by_pos", -7, 2, -4}, FloorDivRow{"pos_by_neg", 7, -2, -4},
                      FloorDivRow{"exact_negative", -8, 2, -4}, FloorDivRow{"pos_by_pos", 7, 2, 3},
                      FloorDivRow{"neg_by_neg", -7, -2, 3}, FloorDivRow{"zero_by_neg", 0, -5, 0},
                      FloorDivRow{"int_min_by_minus_one", INT_MIN, -1, 2147483648LL},
                      FloorDivRow{"int_min_by_max", INT_MIN, INT_MAX, -2}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Rounding ------------------------------------------------------------------------------

struct RoundRow {
  const char* name;
  int decimals;
  Extended x, expected;
};

void PrintTo(const RoundRow& row, std::ostream* os) { *os << row.name; }

class RoundToDecimalsTest : public ::testing::TestWithParam<RoundRow> {};

TEST_P(RoundToDecimalsTest, HalvesToEven) {
  EXPECT_EQ(RoundToDecimals(GetParam().decimals, GetParam().x), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, RoundToDecimalsTest,
                         ::testing::Values(RoundRow{"half_down_to_even", 0, 2.5L, 2},
                                           RoundRow{"half_up_to_even", 0, 3.5L, 4},
                                           RoundRow{"negative_half", 0, -2.5L, -2},
                                           RoundRow{"one_decimal_half", 1, 0.25L, 0.2L},
                                           RoundRow{"above_half", 1, 0.26L, 0.3L},
                                           RoundRow{"to_hundreds", -2, 1250, 1200},
                                           RoundRow{"to_hundreds_odd", -2, 1350, 1400},
                                           RoundRow{"zero", 2, 0, 0},
                                           RoundRow{"no_fraction_left", 0, 1e30L, 1e30L},
                                           RoundRow{"scale_overflows", 5000, 1.5L, 1.5L},
                                           RoundRow{"unit_beyond_range", -5000, 123, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Comparison ----------------------------------------------------------------------------

TEST(SameFloatTest, ToleranceRelativeToSmallerMagnitude) {
  EXPECT_TRUE(SameFloat(1, 1 + 1e-16L));
  EXPECT_FALSE(SameFloat(1, 1 + 1e-14L));
  EXPECT_TRUE(SameFloat(1e300L, 1e300L * (1 + 1e-16L)));
  EXPECT_FALSE(SameFloat(1e300L, 1e300L * (1 + 1e-14L)));
  EXPECT_TRUE(SameFloat(0, 1e-16L));
  EXPECT_FALSE(SameFloat(0, 1e-14L));
  EXPECT_FALSE(SameFloat(-1, 1));
}

TEST(SignFloatTest, ZeroThresholdCounts) {
  EXPECT_EQ(SignFloat(-3), -1);
  EXPECT_EQ(SignFloat(3e-300L), 1);
  EXPECT_EQ(SignFloat(1e-4000L), 0);
  EXPECT_EQ(SignFloat(-0.0L), 0);
}

// ---- Domain errors -------------------------------------------------------------------------

struct ErrorRow {
  const char* name;
  std::function<void()> call;
  const char* message;
};

void PrintTo(const ErrorRow& row, std::ostream* os) { *os << row.name; }

class DomainErrorTest : public ::testing::TestWithParam<ErrorRow> {};

TEST_P(DomainErrorTest, RaisesWithMessage) {
  EXPECT_EQ(MathErrorOf(GetParam().call), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DomainErrorTest,
    ::testing::Values(
        ErrorRow{"floordiv_by_zero", [] { FloorDiv(7, 0); }, "Division by Zero"},
        ErrorRow{"tan_huge_angle", [] { TanSafe(-9.3e18L); }, "Angle Magnitude Too Large"},
        ErrorRow{"arccos_above_one", [] { ArcCosSafe(1.0000001L); }, "Value must be <= 1"},
        ErrorRow{"arcsin_below_minus_one", [] { ArcSinSafe(-1.5L); }, "Value must be <= 1"},
        ErrorRow{"arcsin_nan", [] { ArcSinSafe(NAN); }, "Value must be <= 1"},
        ErrorRow{"log10_zero", [] { Log10Safe(0); }, "Value must be > 0"},
        ErrorRow{"log2_negative", [] { Log2Safe(-1); }, "Value must be > 0"},
        ErrorRow{"log10_nan", [] { Log10Safe(NAN); }, "Value must be > 0"},
        ErrorRow{"zero_to_negative_power", [] { IntPower(-3, 0); },
                 "Cannot Raise 0 to a Negative Power"},
        ErrorRow{"arccosh_below_one", [] { ArcCoshSafe(0.5L); }, "Not Defined for that Value"},
        ErrorRow{"arctanh_one", [] { ArcTanhSafe(1); }, "Not Defined for that Value"},
        ErrorRow{"arctanh_below_minus_one", [] { ArcTanhSafe(-2); }, "Not Defined for that Value"},
        ErrorRow{"lngamma_pole", [] { LnGamma(-2); }, "Not Defined for that Value"},
        ErrorRow{"lngamma_zero", [] { LnGamma(0); }, "Not Defined for that Value"},
        ErrorRow{"gamma_pole", [] { GammaSafe(-3); }, "Not Defined for that Value"},
        ErrorRow{"gamma_huge_negative", [] { GammaSafe(-1e30L); }, "Not Defined for that Value"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Values --------------------------------------------------------------------------------

struct ValueRow {
  const char* name;
  std::function<Extended()> compute;
  Extended expected;
  // Error allowed relative to the expected value (to 1 for values below 1); 0 demands it exactly.
  Extended relativeError = 1e-17L;
};

void PrintTo(const ValueRow& row, std::ostream* os) { *os << row.name; }

class ValueTest : public ::testing::TestWithParam<ValueRow> {};

TEST_P(ValueTest, Computes) {
  const ValueRow& row = GetParam();
  const Extended got = row.compute();
  if (row.relativeError == 0)
    EXPECT_EQ(got, row.expected);
  else
    EXPECT_LE(std::fabs(got - row.expected),
              row.relativeError * std::max(std::fabs(row.expected), 1.0L))
        << static_cast<double>(got);
}

const Extended SqrtPi = std::sqrt(ConstPi);
// 2^-40: 1 + it is exact, and ln(1 + h) = h - h^2/2 to far below the extended precision.
const Extended NearOneStep = std::ldexp(1.0L, -40);

INSTANTIATE_TEST_SUITE_P(
    Powers, ValueTest,
    ::testing::Values(
        ValueRow{"minus_one_odd", [] { return IntPower(3, -1); }, -1, 0},
        ValueRow{"minus_one_negative_odd", [] { return IntPower(-3, -1); }, -1, 0},
        ValueRow{"minus_one_even", [] { return IntPower(4, -1); }, 1, 0},
        ValueRow{"negative_exponent", [] { return IntPower(-2, 2); }, 0.25L, 0},
        ValueRow{"zeroth_power_of_zero", [] { return IntPower(0, 0); }, 1, 0},
        ValueRow{"squaring", [] { return IntPower(10, 2); }, 1024, 0},
        ValueRow{"ten_to_18", [] { return IntPower(18, 10); }, 1e18L, 0},
        ValueRow{"int_min_exponent", [] { return IntPower(INT_MIN, 2); }, 0, 0},
        // 10^4940 overflows, so the power of 1/10 is taken instead and stays non-zero.
        ValueRow{"reciprocal_when_power_overflows", [] { return IntPower(-4940, 10); }, 1e-4940L,
                 1e-9L},
        ValueRow{"pow2", [] { return Pow2(-1); }, 0.5L, 0},
        ValueRow{"power_float", [] { return PowerFloat(2, 0.5L); }, std::sqrt(2.0L)}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Trigonometry, ValueTest,
    ::testing::Values(ValueRow{"atan2_origin", [] { return ArcTan2Safe(0, 0); }, 0, 0},
                      ValueRow{"atan2_up", [] { return ArcTan2Safe(1, 0); }, ConstPiOver2, 0},
                      ValueRow{"atan2_down", [] { return ArcTan2Safe(-1, 0); }, -ConstPiOver2, 0},
                      ValueRow{"atan2_right", [] { return ArcTan2Safe(0, 1); }, 0, 0},
                      ValueRow{"atan2_left", [] { return ArcTan2Safe(0, -1); }, ConstPi, 0},
                      ValueRow{"atan2_diagonal", [] { return ArcTan2Safe(1, 1); }, ConstPi / 4},
                      ValueRow{"arccos_one", [] { return ArcCosSafe(1); }, 0, 0},
                      ValueRow{"arccos_minus_one", [] { return ArcCosSafe(-1); }, ConstPi, 0},
                      ValueRow{"arccos_half", [] { return ArcCosSafe(0.5L); }, ConstPi / 3},
                      ValueRow{"arcsin_half", [] { return ArcSinSafe(0.5L); }, ConstPi / 6},
                      ValueRow{"arcsin_minus_one", [] { return ArcSinSafe(-1); }, -ConstPiOver2, 0},
                      ValueRow{"tan_quarter", [] { return TanSafe(ConstPi / 4); }, 1},
                      ValueRow{"grad_to_rad", [] { return GradToRad(200); }, ConstPi},
                      ValueRow{"rad_to_grad", [] { return RadToGrad(ConstPi); }, 200}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    LogsAndHyperbolics, ValueTest,
    ::testing::Values(ValueRow{"log10_thousand", [] { return Log10Safe(1000); }, 3},
                      ValueRow{"log10_near_one", [] { return Log10Safe(1 + 1e-12L); },
                               4.342944819030e-13L, 1e-12L},
                      ValueRow{"log2_eight", [] { return Log2Safe(8); }, 3},
                      ValueRow{"log2_near_one", [] { return Log2Safe(0.95L); }, std::log2(0.95L)},
                      ValueRow{"cosh_one", [] { return CoshSafe(1); }, (ConstE + 1 / ConstE) / 2},
                      ValueRow{"sinh_one", [] { return SinhSafe(1); }, (ConstE - 1 / ConstE) / 2},
                      // The e^x quotient would give infinity / infinity here.
                      ValueRow{"tanh_large", [] { return TanhSafe(20000); }, 1, 0},
                      ValueRow{"tanh_large_negative", [] { return TanhSafe(-20000); }, -1, 0},
                      ValueRow{"arcsinh_large_negative", [] { return ArcSinhSafe(-1e10L); },
                               -std::log(2e10L) - 1 / (4e20L)},
                      ValueRow{"arccosh_one", [] { return ArcCoshSafe(1); }, 0, 0},
                      ValueRow{"arctanh_half", [] { return ArcTanhSafe(0.5L); },
                               std::log(3.0L) / 2}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Gamma, ValueTest,
    ::testing::Values(
        ValueRow{"lngamma_one", [] { return LnGamma(1); }, 0, 1e-15L},
        ValueRow{"lngamma_half", [] { return LnGamma(0.5L); }, std::log(SqrtPi), 1e-15L},
        ValueRow{"lngamma_hundred", [] { return LnGamma(100); }, std::lgamma(100.0L), 1e-16L},
        ValueRow{"lngamma_large", [] { return LnGamma(1e6L); }, std::lgamma(1e6L), 1e-16L},
        ValueRow{"lngamma_tiny", [] { return LnGamma(1e-8L); }, std::lgamma(1e-8L), 1e-15L},
        // ln |Gamma(-0.5)|: Gamma(-0.5) = -2 sqrt(pi) is negative, its log is still defined.
        ValueRow{"lngamma_negative_gamma", [] { return LnGamma(-0.5L); }, std::log(2 * SqrtPi),
                 1e-15L},
        ValueRow{"lngamma_minus_two_and_half", [] { return LnGamma(-2.5L); }, std::lgamma(-2.5L),
                 1e-15L},
        ValueRow{"gamma_factorial", [] { return GammaSafe(5); }, 24, 1e-15L},
        ValueRow{"gamma_half", [] { return GammaSafe(0.5L); }, SqrtPi, 1e-15L},
        ValueRow{"gamma_large", [] { return GammaSafe(171); }, std::tgamma(171.0L), 1e-14L},
        ValueRow{"gamma_minus_half", [] { return GammaSafe(-0.5L); }, -2 * SqrtPi, 1e-15L},
        ValueRow{"gamma_minus_three_halves", [] { return GammaSafe(-1.5L); }, 4 * SqrtPi / 3,
                 1e-15L},
        ValueRow{"gamma_minus_five_halves", [] { return GammaSafe(-2.5L); }, -8 * SqrtPi / 15,
                 1e-15L},
        ValueRow{"gamma_far_negative", [] { return GammaSafe(-20.5L); }, std::tgamma(-20.5L),
                 1e-14L}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
