/*
 * Runs each CalcKeyCases row on a fresh engine, applying its setup, typing its keys and comparing
 * display and last error, and checks that foreign keys are refused.
 */
#include "CalcKeyCases.h"
#include "KeySequence.h"

#include <gtest/gtest.h>

namespace {

// Lets gtest print a failing row by its key sequence.
std::ostream& operator<<(std::ostream& out, const CalcKeyCase& c) { return out << c.keys; }

class KeySequenceTest : public testing::TestWithParam<CalcKeyCase> {};

TEST_P(KeySequenceTest, ShowsDisplayAndLastError) {
  const auto& c = GetParam();
  auto engine = NewCalcEngine();
  ApplyCalcSetup(*engine, c.setup);
  TypeKeys(*engine, c.keys);
  EXPECT_EQ(engine->GetDisplayStr(), c.display);
  EXPECT_EQ(engine->GetLastError(), c.lastError);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeySequenceTest, testing::ValuesIn(CalcKeyCases),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (!isalnum(static_cast<unsigned char>(ch)))
                               ch = '_';
                           return name;
                         });

TEST(CalcKeys, ForeignKeyIsLeftToTheWindow) {
  auto engine = NewCalcEngine();
  TypeKeys(*engine, "12");
  // Each of these, escape and space included, must be refused, leaving "12" on display.
  for (char key : std::string("Z#\x1b ,"))
    EXPECT_FALSE(InputCalcKey(*engine, key)) << int(key);
  EXPECT_EQ(engine->GetDisplayStr(), "12");
}

} // namespace
