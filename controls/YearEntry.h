#pragma once

#include "ConversionSettings.h"
#include "TDateTime.h"

#include <cstdint>

// A year control's own two-digit-year rule: the same rule as the date parser's, with the
// control's cut-off and mode instead of the library-wide ones.
struct TwoDigitYearRule {
  Word YearCutOff = TwoDigitYearCutOff;
  TQAV2DigitYr YearDigitType = TwoDigitYearMode;
};

// A year of 0..99 expanded by the rule; every other year unchanged. edyCutOff with 1950:
// 49 -> 2049, 50 -> 1950; edyHistoric: 19yy or 20yy, whichever is not after this year.
std::int64_t ExpandYear(std::int64_t year, const TwoDigitYearRule& rule);

// The year a year spin edit keeps when its typed number is set or the edit is left: expanded,
// then clamped to min..max. With min 100 and cut-off 1950, 30 gives 2030 and 99 gives 1999.
std::int64_t EnteredYear(std::int64_t typed, const TwoDigitYearRule& rule, std::int64_t min,
                         std::int64_t max);
