/*
 * Handles the calculator's one-argument functions, each known by a single letter. The letter set,
 * the tape names and the evaluation switch cover the same 26 letters, so a new function needs its
 * letter in all three places. Trigonometric functions convert through the angle mode on the way in
 * or out. The local checks for ln and square root throw EMathError like the library's guarded
 * functions.
 */
#include "CalcFunctions.h"

#include "Errors.h"
#include "QAVKITMath.h"

#include <cmath>
#include <string_view>

namespace {

// Degrees are scaled by ConstOneDegree and gradians go through GradToRad. Radians, and any value
// not listed, fall through unchanged.
Extended ToRadians(Extended x, TQAVAngleMode mode) {
  switch (mode) {
  case TQAVAngleMode::amDegrees:
    return x * ConstOneDegree;
  case TQAVAngleMode::amGradiants:
    return GradToRad(x);
  case TQAVAngleMode::amRadians:
    break;
  }
  return x;
}

// This is the reverse conversion, applied to the radian results of the inverse trigonometric
// functions.
Extended FromRadians(Extended x, TQAVAngleMode mode) {
  switch (mode) {
  case TQAVAngleMode::amDegrees:
    return x * ConstOneRadian;
  case TQAVAngleMode::amGradiants:
    return RadToGrad(x);
  case TQAVAngleMode::amRadians:
    break;
  }
  return x;
}

// The library guards the base-10 and base-2 logarithms; the natural one has the same domain.
Extended LnSafe(Extended x) {
  // Written as !(x > 0) so that zero, negatives and NaN are all rejected, because NaN fails every
  // comparison.
  if (!(x > 0))
    throw EMathError(ResText::ValueMustBePositive);
  return std::log(x);
}

} // namespace

bool IsCalcFunctionLetter(char Letter) {
  // The letters must match the cases below. A letter missing here is never taken as a function,
  // even though it has a name and a value.
  return std::string_view("SsRrCcDdTtUuLlNnWwQqafigGA").find(Letter) != std::string_view::npos;
}

std::string CalcFunctionName(char Letter) {
  switch (Letter) {
  case 'S':
    return "sin";
  case 's':
    return "arcsin";
  case 'R':
    return "sinh";
  case 'r':
    return "arsinh";
  case 'C':
    return "cos";
  case 'c':
    return "arccos";
  case 'D':
    return "cosh";
  case 'd':
    return "arcosh";
  case 'T':
    return "tan";
  case 't':
    return "arctan";
  case 'U':
    return "tanh";
  case 'u':
    return "artanh";
  case 'L':
    return "log";
  case 'l':
    return "10^x";
  case 'N':
    return "ln";
  case 'n':
    return "e^x";
  case 'W':
    return "log2";
  case 'w':
    return "2^x";
  case 'Q':
    return "sqrt";
  case 'q':
    return "x^2";
  case 'a':
    return "abs";
  case 'f':
    return "floor";
  case 'i':
    return "ceiling";
  case 'g':
    return "sign";
  case 'G':
    return "gamma";
  case 'A':
    return "ln gamma";
  default:
    // An unknown letter gives an empty name.
    return {};
  }
}

Extended EvaluateCalcFunction(char Letter, Extended X, TQAVAngleMode Mode) {
  switch (Letter) {
  case 'S':
    // sin, cos and tan convert the argument into radians. The inverse functions convert their
    // result back, so in degree mode 's' on 1 gives ArcSinSafe(1) in radians, shown as degrees.
    return std::sin(ToRadians(X, Mode));
  case 'C':
    return std::cos(ToRadians(X, Mode));
  case 'T':
    return TanSafe(ToRadians(X, Mode));
  case 's':
    return FromRadians(ArcSinSafe(X), Mode);
  case 'c':
    return FromRadians(ArcCosSafe(X), Mode);
  case 't':
    // arctan accepts any real number, so the plain library call needs no guard.
    return FromRadians(std::atan(X), Mode);
  case 'R':
    // The hyperbolic functions and their inverses ignore the angle mode.
    return SinhSafe(X);
  case 'D':
    return CoshSafe(X);
  case 'U':
    return TanhSafe(X);
  case 'r':
    return ArcSinhSafe(X);
  case 'd':
    return ArcCoshSafe(X);
  case 'u':
    return ArcTanhSafe(X);
  case 'L':
    return Log10Safe(X);
  case 'l':
    return PowerFloat(10, X);
  case 'N':
    return LnSafe(X);
  case 'n':
    return std::exp(X);
  case 'W':
    return Log2Safe(X);
  case 'w':
    return Pow2(X);
  case 'Q':
    // Only values below zero fail; zero returns zero.
    if (X < 0)
      throw EMathError(ResText::SquareRootOfNegative);
    return std::sqrt(X);
  case 'q':
    return X * X;
  case 'a':
    return std::fabs(X);
  case 'f':
    return FloorFloat(X);
  case 'i':
    return CeilFloat(X);
  case 'g':
    return SignFloat(X);
  case 'G':
    return GammaSafe(X);
  case 'A':
    return LnGamma(X);
  default:
    // An unknown letter returns X unchanged.
    return X;
  }
}
