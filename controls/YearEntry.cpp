/*
 * Applies a year control's own two-digit-year rule to a typed year, then clamps the result into
 * the spin edit's range.
 */
#include "YearEntry.h"

#include <algorithm>

std::int64_t ExpandYear(std::int64_t year, const TwoDigitYearRule& rule) {
  if (year < 0 || year >= 100)
    return year;
  // The library-wide mode and cut-off are overridden only while ExpandTwoDigitYear runs.
  const ScopedSetting<TQAV2DigitYr> mode(TwoDigitYearMode, rule.YearDigitType);
  const ScopedSetting<Word> cutOff(TwoDigitYearCutOff, rule.YearCutOff);
  return ExpandTwoDigitYear(static_cast<int>(year));
}

std::int64_t EnteredYear(std::int64_t typed, const TwoDigitYearRule& rule, std::int64_t min,
                         std::int64_t max) {
  // A max below min is raised to min, so std::clamp's precondition holds and the result is min.
  return std::clamp(ExpandYear(typed, rule), min, std::max(min, max));
}
