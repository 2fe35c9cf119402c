/*
 * Floor division, decimal rounding, tolerant float comparison and the guarded maths functions,
 * each checking its domain and throwing EMathError before calling the standard library.
 * RoundToDecimals gets its scale from IntPower. ArcCosSafe and ArcSinSafe go through ArcTan2Safe.
 * GammaSafe builds on LnGamma, and both send negative arguments through the reflection formula.
 */
#include "QAVKITMath.h"

#include "Errors.h"

#include <algorithm>
#include <cmath>

namespace {

// Shared limit: TanSafe rejects angles at or beyond it, and RoundToDecimals returns values at or
// beyond it unchanged.
constexpr Extended TwoTo63 = 9223372036854775808.0L;
constexpr Extended Ln10 = 2.30258509299404568402L;
constexpr Extended Ln2 = 0.69314718055994530942L;

// Zero and the negative whole numbers are the poles of Gamma.
void CheckGammaDomain(Extended x) {
  // Only whole numbers fail: -2 throws, but -0.5 passes to the reflection formula.
  if (x <= 0 && x == std::trunc(x))
    throw EMathError(ResText::NotDefinedForValue);
}

// sin(pi x), reduced to one period first so that large arguments keep their precision.
Extended SinPi(Extended x) { return std::sin(ConstPi * std::fmod(x, 2.0L)); }

// ln of x with the log1p form near 1, where it keeps the small difference exact.
Extended LnNearOne(Extended x) { return std::fabs(x - 1) < 0.1L ? std::log1p(x - 1) : std::log(x); }

} // namespace

// ---- Arithmetic ----------------------------------------------------------------------------

std::int64_t FloorDiv(std::int32_t a, std::int32_t b) {
  if (b == 0)
    throw EMathError(ResText::DivisionByZero);
  const std::int64_t q = std::int64_t{a} / b;
  // Truncating division is corrected by one when there is a remainder and the signs differ: -7 / 2
  // gives q = -3 and remainder -1, so the result is -4, while 7 / 2 stays 3.
  return (std::int64_t{a} % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

Extended RoundToDecimals(int decimals, Extended x) {
  if (FloatIsZero(x))
    return 0;
  // 10 to the power decimals; a negative count rounds to tens or hundreds. Under the default
  // rounding mode, x = 0.125 with 2 decimals scales to 12.5, nearbyint gives 12, and the result is
  // 0.12.
  const Extended scale = IntPower(decimals, 10);
  // A unit beyond the extended range rounds every value to 0.
  if (scale == 0)
    return 0;
  const Extended scaled = x * scale;
  // Beyond 2^63 an extended value has no fraction left to round.
  if (!std::isfinite(scaled) || std::fabs(scaled) >= TwoTo63)
    return x;
  return std::nearbyint(scaled) / scale;
}

int MaxInt2(int a, int b) { return std::max(a, b); }
int MinInt2(int a, int b) { return std::min(a, b); }
Extended MinFloat2(Extended a, Extended b) { return std::min(a, b); }
Extended CeilFloat(Extended x) { return std::ceil(x); }
Extended FloorFloat(Extended x) { return std::floor(x); }

int SignFloat(Extended x) {
  if (FloatIsZero(x))
    return 0;
  return x < 0 ? -1 : 1;
}

bool SameFloat(Extended a, Extended b) {
  const Extended diff = std::fabs(b - a);
  if (FloatIsZero(a) || FloatIsZero(b))
    return diff <= FloatTolerance;
  // Relative test: 1e20 and 1e20 + 1e5 differ by 1e5, which equals 1e-15 x 1e20, so they match.
  // When one side is zero, the absolute test above applies instead.
  return diff <= FloatTolerance * std::min(std::fabs(a), std::fabs(b));
}

// ---- Guarded functions ---------------------------------------------------------------------

Extended TanSafe(Extended x) {
  if (std::fabs(x) >= TwoTo63)
    throw EMathError(ResText::AngleTooLarge);
  return std::tan(x);
}

Extended ArcTan2Safe(Extended y, Extended x) {
  // Near-zero inputs snap to exact axis angles instead of whatever atan2 makes of tiny values.
  if (FloatIsZero(x)) {
    if (FloatIsZero(y))
      return 0;
    return y > 0 ? ConstPiOver2 : -ConstPiOver2;
  }
  if (FloatIsZero(y))
    return x > 0 ? 0 : ConstPi;
  return std::atan2(y, x);
}

Extended ArcCosSafe(Extended x) {
  if (!(std::fabs(x) <= 1))
    throw EMathError(ResText::ValueMustBeAtMostOne);
  // (1 - x)(1 + x) keeps 1 - x^2 accurate near |x| = 1. A non-negative y keeps the result in
  // 0..pi.
  return ArcTan2Safe(std::sqrt((1 - x) * (1 + x)), x);
}

Extended ArcSinSafe(Extended x) {
  if (!(std::fabs(x) <= 1))
    throw EMathError(ResText::ValueMustBeAtMostOne);
  // The non-negative x argument keeps the result in -pi/2..pi/2.
  return ArcTan2Safe(x, std::sqrt((1 - x) * (1 + x)));
}

Extended Log10Safe(Extended x) {
  if (!(x > 0))
    throw EMathError(ResText::ValueMustBePositive);
  return LnNearOne(x) / Ln10;
}

Extended Log2Safe(Extended x) {
  if (!(x > 0))
    throw EMathError(ResText::ValueMustBePositive);
  return LnNearOne(x) / Ln2;
}

Extended IntPower(int n, Extended x) {
  if (n == 0)
    return 1;
  if (FloatIsZero(x)) {
    if (n < 0)
      throw EMathError(ResText::ZeroToNegativePower);
    return 0;
  }
  if (x == 1)
    return 1;
  if (x == -1)
    return n % 2 == 0 ? 1 : -1;
  const auto power = [](Extended base, unsigned long long e) {
    Extended result = 1;
    // Squares the base once per exponent bit: e = 5 (binary 101) gives base x base^4.
    for (; e != 0; e >>= 1, base *= base)
      if (e & 1)
        result *= base;
    return result;
  };
  if (n > 0)
    return power(x, static_cast<unsigned long long>(n));
  // Unsigned negation gives the magnitude even for INT_MIN, without signed overflow.
  const unsigned long long magnitude = 0ULL - static_cast<unsigned long long>(n);
  const Extended denominator = power(x, magnitude);
  // If x^|n| overflows, the power of 1/x is taken instead, so the result may still be a tiny
  // non-zero value.
  return std::isinf(denominator) ? power(1 / x, magnitude) : 1 / denominator;
}

Extended PowerFloat(Extended x, Extended y) { return std::pow(x, y); }

Extended ArcCoshSafe(Extended x) {
  if (!(x >= 1))
    throw EMathError(ResText::NotDefinedForValue);
  return std::acosh(x);
}

Extended ArcSinhSafe(Extended x) { return std::asinh(x); }

Extended ArcTanhSafe(Extended x) {
  if (!(std::fabs(x) < 1))
    throw EMathError(ResText::NotDefinedForValue);
  return std::atanh(x);
}

Extended CoshSafe(Extended x) { return std::cosh(x); }
Extended SinhSafe(Extended x) { return std::sinh(x); }
Extended TanhSafe(Extended x) { return std::tanh(x); }

Extended GradToRad(Extended x) { return x * ConstPi / 200; }
Extended RadToGrad(Extended x) { return x * 200 / ConstPi; }
Extended Pow2(Extended x) { return std::exp2(x); }

// Stirling's series for ln Gamma(b + 1/2), after shifting the argument above 10 by the
// recurrence Gamma(x + 1) = x Gamma(x); negative arguments by the reflection formula.
Extended LnGamma(Extended x) {
  CheckGammaDomain(x);
  Extended a = 1;
  Extended b = x >= 0 ? x : 1 - x;
  // For x = 3, a becomes 3 x 4 x ... x 10 and b becomes 11; ln Gamma(x) is then ln Gamma(b) - ln
  // a.
  while (b <= 10) {
    a *= b;
    b += 1;
  }
  b -= 0.5L;
  const Extended f = 1 / (b * b);
  const Extended series =
      f * (f * (f * (f * 0.0005660478426014386L - 0.0007685928044064347L) + 0.002430554511376954L) -
           0.04166666666554424L);
  const Extended result = b * (std::log(b) - 1 + series) + ConstLnSqrt2Pi - std::log(a);
  if (x >= 0)
    return result;
  // Reflection: ln|Gamma(x)| = ln(pi / |sin pi x|) - ln Gamma(1 - x), with result holding the
  // latter.
  return std::log(ConstPi / std::fabs(SinPi(x))) - result;
}

Extended GammaSafe(Extended x) {
  CheckGammaDomain(x);
  // For x = -0.5, SinPi gives -1 and Gamma(1.5) is about 0.886, so the result is about -3.545; the
  // sign comes from SinPi.
  if (x > 0)
    return std::exp(LnGamma(x));
  // Reflection: Gamma(x) Gamma(1 - x) = pi / sin(pi x).
  return ConstPi / (SinPi(x) * std::exp(LnGamma(1 - x)));
}
