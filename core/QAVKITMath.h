#pragma once

#include "Extended.h"

#include <cstdint>

// Integer floor division and rounding, float comparison and the guarded mathematical functions
// of the calculator. Domain failures raise EMathError with the library's own messages.

// ---- Constants -----------------------------------------------------------------------------

inline constexpr Extended ConstE = 2.71828182845904523536L;
inline constexpr Extended ConstPi = 3.14159265358979323846L;
inline constexpr Extended ConstOneOverPi = 0.31830988618379067154L;
inline constexpr Extended ConstPiOver2 = 1.57079632679489661923L;
// Degrees in one radian (180/pi) and radians in one degree (pi/180).
inline constexpr Extended ConstOneRadian = 57.2957795130823208768L;
inline constexpr Extended ConstOneDegree = 0.01745329251994329577L;
// The Euler-Mascheroni constant.
inline constexpr Extended ConstEulerGamma = 0.57721566490153286061L;
// The golden ratio conjugate, (sqrt 5 - 1) / 2.
inline constexpr Extended ConstGoldenRatio = 0.61803398874989484820L;
// ln sqrt(2 pi).
inline constexpr Extended ConstLnSqrt2Pi = 0.91893853320467274178L;
// Metres per second, and metres per second squared.
inline constexpr Extended ConstSpeedOfLight = 299792458.0L;
inline constexpr Extended ConstStandardGravity = 9.80665L;

// Relative tolerance of SameFloat.
inline constexpr Extended FloatTolerance = 1e-15L;

// ---- Arithmetic ----------------------------------------------------------------------------

// floor(a / b); the 64-bit result holds every quotient, INT_MIN / -1 included.
// b = 0 raises "Division by Zero".
std::int64_t FloorDiv(std::int32_t a, std::int32_t b);
// x rounded to `decimals` places, halves to even: (0, 2.5) is 2, (0, 3.5) is 4.
Extended RoundToDecimals(int decimals, Extended x);

int MaxInt2(int a, int b);
int MinInt2(int a, int b);
Extended MinFloat2(Extended a, Extended b);
Extended CeilFloat(Extended x);
Extended FloorFloat(Extended x);
// -1, 0 or 1; magnitudes below the zero threshold are 0.
int SignFloat(Extended x);
// |b - a| <= FloatTolerance x min(|a|, |b|) when both are non-zero, else <= FloatTolerance.
bool SameFloat(Extended a, Extended b);

// ---- Guarded functions ---------------------------------------------------------------------

// |x| >= 2^63 raises "Angle Magnitude Too Large".
Extended TanSafe(Extended x);
// The angle of (x, y) in -pi..pi; defined on the axes too (0 for the origin).
Extended ArcTan2Safe(Extended y, Extended x);
// |x| > 1 raises "Value must be <= 1".
Extended ArcCosSafe(Extended x);
Extended ArcSinSafe(Extended x);
// x <= 0 raises "Value must be > 0".
Extended Log10Safe(Extended x);
Extended Log2Safe(Extended x);
// x^n by repeated squaring; x = 0 with n < 0 raises "Cannot Raise 0 to a Negative Power".
Extended IntPower(int n, Extended x);
Extended PowerFloat(Extended x, Extended y);
// x < 1 raises "Not Defined for that Value".
Extended ArcCoshSafe(Extended x);
Extended ArcSinhSafe(Extended x);
// |x| >= 1 raises "Not Defined for that Value".
Extended ArcTanhSafe(Extended x);
Extended CoshSafe(Extended x);
Extended SinhSafe(Extended x);
Extended TanhSafe(Extended x);
Extended GradToRad(Extended x);
Extended RadToGrad(Extended x);
Extended Pow2(Extended x);
// ln |Gamma(x)|; 0 and negative whole numbers raise "Not Defined for that Value".
Extended LnGamma(Extended x);
// Gamma(x), with the same domain as LnGamma.
Extended GammaSafe(Extended x);
