/*
 * Checks ExpandTwoDigitYear against rows of mode, cut-off and typed year, each setting both
 * options through ScopedSetting. A second test checks that ScopedSetting puts both values back
 * when its scope is left by an exception.
 */
#include "ConversionSettings.h"

#include "TextTestSupport.h"

#include <stdexcept>

namespace {

struct ExpandRow {
  const char* name;
  TQAV2DigitYr mode;
  int cutOff;
  int typed;
  int expanded;
};

class TwoDigitYears : public testing::TestWithParam<ExpandRow> {};

TEST_P(TwoDigitYears, ExpandByModeAndCutOff) {
  const auto& row = GetParam();
  ScopedSetting mode(TwoDigitYearMode, row.mode);
  // The int column is narrowed to Word explicitly before it becomes the cut-off setting.
  ScopedSetting<Word> cutOff(TwoDigitYearCutOff, static_cast<Word>(row.cutOff));
  // With cut-off 1920, typed years below 20 go to the 2000s and the rest to the 1900s. In historic
  // mode, with the clock in 2012, 12 becomes 2012 and 13 becomes 1913. Years of three or more
  // digits pass through unchanged.
  EXPECT_EQ(ExpandTwoDigitYear(row.typed), row.expanded);
}

// The clock is pinned in 2012.
INSTANTIATE_TEST_SUITE_P(
    Modes, TwoDigitYears,
    testing::Values(ExpandRow{"none_keeps_year", TQAV2DigitYr::edyNone, 1920, 12, 12},
                    ExpandRow{"cutoff_below_pivot", TQAV2DigitYr::edyCutOff, 1920, 19, 2019},
                    ExpandRow{"cutoff_at_pivot", TQAV2DigitYr::edyCutOff, 1920, 20, 1920},
                    ExpandRow{"cutoff_99", TQAV2DigitYr::edyCutOff, 1920, 99, 1999},
                    ExpandRow{"cutoff_00", TQAV2DigitYr::edyCutOff, 1920, 0, 2000},
                    ExpandRow{"cutoff_other_pivot", TQAV2DigitYr::edyCutOff, 1950, 49, 2049},
                    ExpandRow{"historic_this_year", TQAV2DigitYr::edyHistoric, 1920, 12, 2012},
                    ExpandRow{"historic_next_year", TQAV2DigitYr::edyHistoric, 1920, 13, 1913},
                    ExpandRow{"historic_00", TQAV2DigitYr::edyHistoric, 1920, 0, 2000},
                    ExpandRow{"three_digits_untouched", TQAV2DigitYr::edyCutOff, 1920, 100, 100},
                    ExpandRow{"four_digits_untouched", TQAV2DigitYr::edyHistoric, 1920, 2050,
                              2050}),
    RowName());

TEST(ScopedSetting, RestoresWhenTheScopeThrows) {
  try {
    ScopedSetting blank(BlankZeroResults, true);
    ScopedSetting mode(TwoDigitYearMode, TQAV2DigitYr::edyNone);
    EXPECT_TRUE(BlankZeroResults);
    throw std::runtime_error("fails");
  } catch (const std::runtime_error&) {
  }
  // These are the values in force before the try block, so both settings were restored while the
  // exception unwound the scope.
  EXPECT_FALSE(BlankZeroResults);
  EXPECT_EQ(TwoDigitYearMode, TQAV2DigitYr::edyCutOff);
}

} // namespace
