/*
 * Tests the engine's functions, constants, rounding, random values and input guard through its
 * interface. FunctionTest and FunctionErrorTest share Prepare, which sets the angle mode, enters
 * the argument, then sets the Inv and Hyp toggles before one operation runs. Success cases compare
 * the displayed value within a relative tolerance and read the tape name. Error cases expect the
 * message, one OnError call and an engine that still computes. The remaining tables cover
 * DoRound's half-to-even rule, constants at ten decimals, the range of InputRandom, and infinity
 * and NaN entered directly or recalled from memory.
 */
#include "IQAVCalcEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

namespace {

using Operation = void (IQAVCalcEngine::*)();

// argument is entered, result is the expected displayed value and historyName the expected newest
// tape line; inv and hyp pick the variant, so DoSin with both becomes arsinh.
struct FunctionCase {
  const char* name;
  Operation operation;
  TQAVAngleMode mode;
  bool inv;
  bool hyp;
  Extended argument;
  Extended result;
  const char* historyName;
};

std::ostream& operator<<(std::ostream& out, const FunctionCase& c) { return out << c.name; }

constexpr auto Deg = TQAVAngleMode::amDegrees;
constexpr auto Rad = TQAVAngleMode::amRadians;
constexpr auto Grad = TQAVAngleMode::amGradiants;

// Toggles go after the value: the key case toggle-cleared-by-typing shows that typing after Inv
// spends the toggle, giving sin 0.5 = 0.4794 rather than an arcsine.
void Prepare(IQAVCalcEngine& engine, TQAVAngleMode mode, bool inv, bool hyp, Extended argument) {
  engine.SetAngleMode(mode);
  engine.InputValue(argument);
  if (inv)
    engine.DoInv();
  if (hyp)
    engine.DoHyp();
}

class FunctionTest : public testing::TestWithParam<FunctionCase> {};

// Acting at once on the displayed operand: the result is pushed and shown, the name is written
// to the paper tape and the toggles are spent.
TEST_P(FunctionTest, ActsOnDisplayedValue) {
  const auto& c = GetParam();
  auto engine = NewCalcEngine();
  Prepare(*engine, c.mode, c.inv, c.hyp, c.argument);
  (engine.get()->*c.operation)();
  // The tolerance grows with the result: 1e-15 for 0.5 but about 1.024e-12 for 1024, with both
  // values compared as double.
  EXPECT_NEAR(static_cast<double>(engine->GetDisplayValue()), static_cast<double>(c.result),
              1e-15 * std::max(1.0, std::fabs(static_cast<double>(c.result))));
  // The tape ends with the name of the chosen variant, such as "arcsin" or "10^x".
  EXPECT_EQ(engine->GetLastHistoryEntry(), c.historyName);
  EXPECT_FALSE(engine->GetIsInv());
  EXPECT_FALSE(engine->GetIsHyp());
  EXPECT_EQ(engine->GetLastError(), "");
}

// Worked rows: 100 gradians is a right angle, so its sine is 1, and arctan 1 is 50 gradians;
// hyperbolic functions take 1 as it is even in degrees; Inv with square root squares -3 to 9 and
// logs "x^2"; ln gamma of -0.5 is ln |Gamma(-0.5)| = ln 3.5449 = 1.2655.
const FunctionCase functionCases[] = {
    {"sine-radians", &IQAVCalcEngine::DoSin, Rad, false, false, 0.52359877559829887308L, 0.5L,
     "sin"},
    {"sine-degrees", &IQAVCalcEngine::DoSin, Deg, false, false, 30, 0.5L, "sin"},
    {"sine-gradians", &IQAVCalcEngine::DoSin, Grad, false, false, 100, 1, "sin"},
    {"cosine-degrees", &IQAVCalcEngine::DoCos, Deg, false, false, 60, 0.5L, "cos"},
    {"tangent-degrees", &IQAVCalcEngine::DoTan, Deg, false, false, 45, 1, "tan"},
    {"arcsine-degrees", &IQAVCalcEngine::DoSin, Deg, true, false, 0.5L, 30, "arcsin"},
    {"arccosine-radians", &IQAVCalcEngine::DoCos, Rad, true, false, 0, 1.5707963267948966192L,
     "arccos"},
    {"arctangent-gradians", &IQAVCalcEngine::DoTan, Grad, true, false, 1, 50, "arctan"},
    {"sinh-ignores-degrees", &IQAVCalcEngine::DoSin, Deg, false, true, 1, 1.1752011936438014569L,
     "sinh"},
    {"arsinh", &IQAVCalcEngine::DoSin, Rad, true, true, 1.1752011936438014569L, 1, "arsinh"},
    {"cosh", &IQAVCalcEngine::DoCos, Rad, false, true, 0, 1, "cosh"},
    {"arcosh", &IQAVCalcEngine::DoCos, Deg, true, true, 1, 0, "arcosh"},
    {"tanh", &IQAVCalcEngine::DoTan, Rad, false, true, 0.5L, 0.46211715726000975850L, "tanh"},
    {"artanh", &IQAVCalcEngine::DoTan, Rad, true, true, 0.46211715726000975850L, 0.5L, "artanh"},
    {"log10", &IQAVCalcEngine::DoLog, Rad, false, false, 1000, 3, "log"},
    {"ten-to-the-x", &IQAVCalcEngine::DoLog, Rad, true, false, 2, 100, "10^x"},
    {"ln", &IQAVCalcEngine::DoLN, Rad, false, false, 2.7182818284590452354L, 1, "ln"},
    {"e-to-the-x", &IQAVCalcEngine::DoLN, Rad, true, false, 1, 2.7182818284590452354L, "e^x"},
    {"log2", &IQAVCalcEngine::DoLg2, Rad, false, false, 8, 3, "log2"},
    {"two-to-the-x", &IQAVCalcEngine::DoLg2, Rad, true, false, 10, 1024, "2^x"},
    {"square-root", &IQAVCalcEngine::DoSqRoot, Rad, false, false, 2, 1.4142135623730950488L,
     "sqrt"},
    {"inverse-root-squares", &IQAVCalcEngine::DoSqRoot, Rad, true, false, -3, 9, "x^2"},
    {"square", &IQAVCalcEngine::DoSquare, Rad, false, false, -3, 9, "x^2"},
    {"reciprocal", &IQAVCalcEngine::DoInvert, Rad, false, false, 4, 0.25L, "1/x"},
    {"abs", &IQAVCalcEngine::DoAbs, Rad, false, false, -2.5L, 2.5L, "abs"},
    {"floor-negative", &IQAVCalcEngine::DoFloor, Rad, false, false, -2.5L, -3, "floor"},
    {"ceiling-negative", &IQAVCalcEngine::DoCeiling, Rad, false, false, -2.5L, -2, "ceiling"},
    {"sign-negative", &IQAVCalcEngine::DoSign, Rad, false, false, -7, -1, "sign"},
    {"sign-zero", &IQAVCalcEngine::DoSign, Rad, false, false, 0, 0, "sign"},
    {"gamma-whole", &IQAVCalcEngine::DoGamma, Rad, false, false, 5, 24, "gamma"},
    {"gamma-half", &IQAVCalcEngine::DoGamma, Rad, false, false, 0.5L, 1.7724538509055160273L,
     "gamma"},
    {"gamma-negative-half", &IQAVCalcEngine::DoGamma, Rad, false, false, -0.5L,
     -3.5449077018110320546L, "gamma"},
    {"ln-gamma", &IQAVCalcEngine::DoLnGamma, Rad, false, false, 10, 12.801827480081469611L,
     "ln gamma"},
    {"ln-gamma-of-magnitude-where-gamma-negative", &IQAVCalcEngine::DoLnGamma, Rad, false, false,
     -0.5L, 1.2655121234846453965L, "ln gamma"},
    {"ln-gamma-positive-between-poles", &IQAVCalcEngine::DoLnGamma, Rad, false, false, -1.5L,
     0.86004701537648101451L, "ln gamma"},
};

INSTANTIATE_TEST_SUITE_P(Functions, FunctionTest, testing::ValuesIn(functionCases),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

struct FunctionErrorCase {
  const char* name;
  Operation operation;
  bool inv;
  bool hyp;
  Extended argument;
  const char* error;
};

std::ostream& operator<<(std::ostream& out, const FunctionErrorCase& c) { return out << c.name; }

class FunctionErrorTest : public testing::TestWithParam<FunctionErrorCase> {};

TEST_P(FunctionErrorTest, ShowsErrorAndStaysUsable) {
  const auto& c = GetParam();
  auto engine = NewCalcEngine();
  int errors = 0;
  // The handler counts calls through a reference capture; exactly one call per failure is
  // expected.
  engine->SetOnError([&](IQAVCalcEngine*) { ++errors; });
  Prepare(*engine, TQAVAngleMode::amRadians, c.inv, c.hyp, c.argument);
  (engine.get()->*c.operation)();
  EXPECT_EQ(engine->GetDisplayStr(), "Error!");
  EXPECT_EQ(engine->GetLastError(), c.error);
  EXPECT_EQ(errors, 1);
  // InputValue wrote a tape line before the failure, yet only the error line is expected
  // afterwards.
  ASSERT_EQ(engine->GetHistoryLength(), 1);
  EXPECT_EQ(engine->GetHistoryEntry(0), "- - - - ERROR - - - -");
  EXPECT_FALSE(engine->GetIsInv());
  // The engine must still work: 4 then square root shows 2.0000.
  engine->InputDigit(4);
  engine->DoSqRoot();
  EXPECT_EQ(engine->GetDisplayStr(), "2.0000");
}

// The message names the rule broken, not the function: log, ln and log2 share "Value must be > 0",
// arcsin and arccos share "Value must be <= 1", and gamma poles and artanh of 1 give "Not Defined
// for that Value".
const FunctionErrorCase functionErrorCases[] = {
    {"root-of-negative", &IQAVCalcEngine::DoSqRoot, false, false, -1, "Square Root of Negative"},
    {"log-of-zero", &IQAVCalcEngine::DoLog, false, false, 0, "Value must be > 0"},
    {"log-of-negative", &IQAVCalcEngine::DoLog, false, false, -1, "Value must be > 0"},
    {"ln-of-zero", &IQAVCalcEngine::DoLN, false, false, 0, "Value must be > 0"},
    {"log2-of-negative", &IQAVCalcEngine::DoLg2, false, false, -2, "Value must be > 0"},
    {"arcsine-above-one", &IQAVCalcEngine::DoSin, true, false, 1.5L, "Value must be <= 1"},
    {"arccosine-below-minus-one", &IQAVCalcEngine::DoCos, true, false, -1.01L,
     "Value must be <= 1"},
    {"arcosh-below-one", &IQAVCalcEngine::DoCos, true, true, 0.5L, "Not Defined for that Value"},
    {"artanh-of-one", &IQAVCalcEngine::DoTan, true, true, 1, "Not Defined for that Value"},
    {"gamma-of-zero", &IQAVCalcEngine::DoGamma, false, false, 0, "Not Defined for that Value"},
    {"gamma-of-negative-whole", &IQAVCalcEngine::DoGamma, false, false, -3,
     "Not Defined for that Value"},
    {"tangent-of-huge-angle", &IQAVCalcEngine::DoTan, false, false, 1e30L,
     "Angle Magnitude Too Large"},
    {"reciprocal-of-zero", &IQAVCalcEngine::DoInvert, false, false, 0, "Division by Zero"},
    {"ten-to-the-x-overflows", &IQAVCalcEngine::DoLog, true, false, 5000,
     "Floating point overflow"},
    {"e-to-the-x-overflows", &IQAVCalcEngine::DoLN, true, false, 20000, "Floating point overflow"},
    {"square-overflows", &IQAVCalcEngine::DoSquare, false, false, 1e3000L,
     "Floating point overflow"},
    {"gamma-overflows", &IQAVCalcEngine::DoGamma, false, false, 2000, "Floating point overflow"},
};

INSTANTIATE_TEST_SUITE_P(Functions, FunctionErrorTest, testing::ValuesIn(functionErrorCases),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

struct RoundCase {
  const char* name;
  Extended value;
  int places;
  Extended result;
};

std::ostream& operator<<(std::ostream& out, const RoundCase& c) { return out << c.name; }

class RoundTest : public testing::TestWithParam<RoundCase> {};

// EXPECT_EQ compares exactly, so each rounded result must match bit for bit.
TEST_P(RoundTest, RoundsHalvesToEven) {
  const auto& c = GetParam();
  auto engine = NewCalcEngine();
  engine->InputValue(c.value);
  engine->DoRound(c.places);
  EXPECT_EQ(engine->GetDisplayValue(), c.result);
  EXPECT_EQ(engine->GetLastHistoryEntry(), "round");
}

// Halves go to the even neighbour, -2.5 to -2 included; -2 places rounds 1234.5678 to 1200; 5000
// places leave 1.5 as it is, -5000 gives 0, and 1e30, whole and beyond 2^63, stays unchanged.
const RoundCase roundCases[] = {
    {"half-down-to-even", 2.5L, 0, 2},
    {"half-up-to-even", 3.5L, 0, 4},
    {"negative-half-to-even", -2.5L, 0, -2},
    {"to-hundredths", 1234.5678L, 2, 1234.57L},
    {"to-hundreds", 1234.5678L, -2, 1200},
    {"zero-stays-zero", 0, 3, 0},
    {"places-beyond-precision", 1.5L, 5000, 1.5L},
    {"whole-beyond-2-to-63", 1e30L, 2, 1e30L},
    {"scale-below-smallest", 123.456L, -5000, 0},
};

INSTANTIATE_TEST_SUITE_P(Round, RoundTest, testing::ValuesIn(roundCases), [](const auto& info) {
  std::string name = info.param.name;
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
});

struct ConstantCase {
  const char* name;
  Operation operation;
  const char* display;
};

std::ostream& operator<<(std::ostream& out, const ConstantCase& c) { return out << c.name; }

class ConstantTest : public testing::TestWithParam<ConstantCase> {};

TEST_P(ConstantTest, EntersValueAndTapeLine) {
  const auto& c = GetParam();
  auto engine = NewCalcEngine();
  // Ten decimals separate the constants, and the same text is expected as the tape line.
  engine->SetDecimalPlaces(10);
  (engine.get()->*c.operation)();
  EXPECT_EQ(engine->GetDisplayStr(), c.display);
  EXPECT_EQ(engine->GetLastHistoryEntry(), c.display);
}

// The golden ratio row expects 0.618..., the conjugate, and the speed of light is grouped and
// padded to ten decimals.
const ConstantCase constantCases[] = {
    {"pi", &IQAVCalcEngine::InputPi, "3.1415926536"},
    {"e", &IQAVCalcEngine::InputNaturalConstant, "2.7182818285"},
    {"euler-gamma", &IQAVCalcEngine::InputGamma, "0.5772156649"},
    {"golden-ratio-conjugate", &IQAVCalcEngine::InputGoldenRatio, "0.6180339887"},
    {"speed-of-light", &IQAVCalcEngine::InputSpeedOfLight, "299,792,458.0000000000"},
    {"standard-gravity", &IQAVCalcEngine::InputGravity, "9.8066500000"},
};

INSTANTIATE_TEST_SUITE_P(Constants, ConstantTest, testing::ValuesIn(constantCases),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

TEST(RandomValue, DrawsFromUnitInterval) {
  auto engine = NewCalcEngine();
  std::set<Extended> drawn;
  for (int i = 0; i < 1000; ++i) {
    engine->InputRandom();
    const Extended x = engine->GetDisplayValue();
    ASSERT_GE(x, 0);
    ASSERT_LT(x, 1);
    drawn.insert(x);
  }
  // More than 990 distinct values among 1000 draws allows at most 9 repeats.
  EXPECT_GT(drawn.size(), 990u);
}

struct BadValueCase {
  const char* name;
  Extended value;
  const char* error;
};

std::ostream& operator<<(std::ostream& out, const BadValueCase& c) { return out << c.name; }

class BadValueTest : public testing::TestWithParam<BadValueCase> {};

// Values handed in from outside (the start value, the memory) meet the same guard as results.
TEST_P(BadValueTest, CaughtOnInputAndOnRecall) {
  const auto& c = GetParam();
  auto engine = NewCalcEngine();
  // Infinity is reported as overflow and NaN as an invalid operation.
  engine->InputValue(c.value);
  EXPECT_EQ(engine->GetDisplayStr(), "Error!");
  EXPECT_EQ(engine->GetLastError(), c.error);
  // AllClear drops the error; the bad value is then stored with SetMemory and recalled, and the
  // recall must meet the same check.
  engine->AllClear();
  engine->SetMemory(c.value);
  engine->MemoryRecall();
  EXPECT_EQ(engine->GetDisplayStr(), "Error!");
  EXPECT_EQ(engine->GetLastError(), c.error);
}

const BadValueCase badValueCases[] = {
    {"infinity", std::numeric_limits<Extended>::infinity(), "Floating point overflow"},
    {"not-a-number", std::numeric_limits<Extended>::quiet_NaN(),
     "Invalid floating point operation"},
};

INSTANTIATE_TEST_SUITE_P(Values, BadValueTest, testing::ValuesIn(badValueCases),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

} // namespace
