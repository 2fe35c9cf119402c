/*
 * Types random sequences drawn from every calculator key into one engine, whose settings are
 * reshuffled on each run. After each run it clears the engine, computes a known expression and
 * checks that there is no error.
 */
#include "KeySequence.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Every key and button of the window, a few settings switches among them.
const std::vector<std::string> keys = {
    "0",     "1",    "2",     "3",       "4",     "5",       "6",         "7",      "8",    "9",
    ".",     "+",    "-",     "*",       "/",     "^",       "@",         "(",      ")",    "=",
    "_",     "I",    "R",     "P",       "A",     "C",       "\b",        "[%]",    "[M+]", "[M-]",
    "[MC]",  "[MR]", "[inv]", "[hyp]",   "[sin]", "[cos]",   "[tan]",     "[log]",  "[ln]", "[lg2]",
    "[x^2]", "[e]",  "[EXP]", "[angle]", "[abs]", "[gamma]", "[lngamma]", "[thou]",
};

// 100,000 random key sequences: the engine never throws, never hangs, always shows something
// and afterwards still computes.
TEST(RandomKeys, EngineStaysUsable) {
  // A fixed seed gives the same sequences on every run, so a failure printed with its sequence can
  // be replayed.
  std::mt19937 random(20120530);
  std::uniform_int_distribution<size_t> pick(0, keys.size() - 1);
  std::uniform_int_distribution<int> length(1, 40);
  std::bernoulli_distribution coin;
  auto engine = NewCalcEngine();
  engine->SetEnableGrads(true);
  for (int run = 0; run < 100000; ++run) {
    engine->SetPrecedence(coin(random));
    engine->SetBinaryPercent(coin(random));
    engine->SetPrefixFunctions(coin(random));
    engine->SetOperatorSameLine(coin(random));
    engine->SetSciUsage(coin(random));
    std::string sequence;
    for (int n = length(random); n > 0; --n)
      sequence += keys[pick(random)];
    ASSERT_NO_THROW(TypeKeys(*engine, sequence)) << sequence;
    engine->GetDisplayValue();
    engine->AllClear();
    TypeKeys(*engine, "12+3*4=");
    // With precedence, 12+3*4 is 12+12 = 24. Without it the keys apply left to right, (12+3)*4 =
    // 60.
    ASSERT_EQ(engine->GetDisplayValue(), engine->GetPrecedence() ? 24 : 60) << sequence;
    ASSERT_EQ(engine->GetLastError(), "") << sequence;
  }
}

} // namespace
