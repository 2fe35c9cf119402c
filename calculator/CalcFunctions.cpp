#include "CalcFunctions.h"

#include "Errors.h"

#include <cmath>
#include <numbers>

namespace {

constexpr Extended Pi = std::numbers::pi_v<Extended>;

Extended ToRadians(Extended x, TQAVAngleMode mode) {
  switch (mode) {
  case TQAVAngleMode::amDegrees:
    return x * Pi / 180;
  case TQAVAngleMode::amGradiants:
    return x * Pi / 200;
  case TQAVAngleMode::amRadians:
    break;
  }
  return x;
}

Extended FromRadians(Extended x, TQAVAngleMode mode) {
  switch (mode) {
  case TQAVAngleMode::amDegrees:
    return x * 180 / Pi;
  case TQAVAngleMode::amGradiants:
    return x * 200 / Pi;
  case TQAVAngleMode::amRadians:
    break;
  }
  return x;
}

Extended ArcSinOrCos(bool sine, Extended x, TQAVAngleMode mode) {
  if (std::fabs(x) > 1)
    throw EMathError(ResText::ValueMustBeAtMostOne);
  return FromRadians(sine ? std::asin(x) : std::acos(x), mode);
}

Extended Logarithm(Extended x, Extended (*log)(Extended)) {
  if (!(x > 0))
    throw EMathError(ResText::ValueMustBePositive);
  return log(x);
}

// The gamma function has poles at zero and at the negative whole numbers.
void CheckGammaArgument(Extended x) {
  if (x <= 0 && x == std::floor(x))
    throw EMathError(ResText::NotDefinedForValue);
}

Extended LogGamma(Extended x) {
  CheckGammaArgument(x);
  // Between the poles -2k-1 and -2k gamma is negative: it has no real logarithm there.
  if (x < 0 && std::fmod(std::floor(x), 2.0L) != 0)
    throw EMathError(ResText::NotDefinedForValue);
  return std::lgamma(x);
}

} // namespace

bool IsCalcFunctionLetter(char Letter) {
  return std::string_view("SsRrCcDdTtUuLlNnWwQqafigGA").find(Letter) != std::string_view::npos &&
         Letter != '\0';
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
    return {};
  }
}

Extended EvaluateCalcFunction(char Letter, Extended X, TQAVAngleMode Mode) {
  switch (Letter) {
  case 'S':
    return std::sin(ToRadians(X, Mode));
  case 'C':
    return std::cos(ToRadians(X, Mode));
  case 'T': {
    // Beyond 2^63 the argument reduction of the tangent has no significant digits left.
    const Extended radians = ToRadians(X, Mode);
    if (std::fabs(radians) >= 0x1p63L)
      throw EMathError(ResText::AngleTooLarge);
    return std::tan(radians);
  }
  case 's':
    return ArcSinOrCos(true, X, Mode);
  case 'c':
    return ArcSinOrCos(false, X, Mode);
  case 't':
    return FromRadians(std::atan(X), Mode);
  case 'R':
    return std::sinh(X);
  case 'D':
    return std::cosh(X);
  case 'U':
    return std::tanh(X);
  case 'r':
    return std::asinh(X);
  case 'd':
    if (X < 1)
      throw EMathError(ResText::NotDefinedForValue);
    return std::acosh(X);
  case 'u':
    if (std::fabs(X) >= 1)
      throw EMathError(ResText::NotDefinedForValue);
    return std::atanh(X);
  case 'L':
    return Logarithm(X, [](Extended x) { return std::log10(x); });
  case 'l':
    return std::pow(10.0L, X);
  case 'N':
    return Logarithm(X, [](Extended x) { return std::log(x); });
  case 'n':
    return std::exp(X);
  case 'W':
    return Logarithm(X, [](Extended x) { return std::log2(x); });
  case 'w':
    return std::exp2(X);
  case 'Q':
    if (X < 0)
      throw EMathError(ResText::SquareRootOfNegative);
    return std::sqrt(X);
  case 'q':
    return X * X;
  case 'a':
    return std::fabs(X);
  case 'f':
    return std::floor(X);
  case 'i':
    return std::ceil(X);
  case 'g':
    return X > 0 ? 1 : X < 0 ? -1 : 0;
  case 'G':
    CheckGammaArgument(X);
    return std::tgamma(X);
  case 'A':
    return LogGamma(X);
  default:
    return X;
  }
}
