/*
 * Converts a duration edit's value, which is kept in days, to and from its display unit and text.
 * Formatting and reading both put the edit's custom separators in force for the call through
 * CustomSeparatorsInForce, fed by DurationSeparatorSettings. The actual work is done by
 * DurationToStr and StrToDuration.
 */
#include "DurationEditText.h"

#include "CustomSeparators.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Tolerance = 1e-13;

} // namespace

NumberEditSettings DurationSeparatorSettings(const DurationEditSettings& settings) {
  NumberEditSettings number;
  number.CustomSeparators = settings.CustomSeparators;
  number.CustomThousands = settings.CustomThousands;
  number.CustomDecimal = settings.CustomDecimal;
  return number;
}

double DaysToUnit(double days, TQAVDurationType unit) { return days * UnitsPerDay(unit); }

double UnitToDays(double amount, TQAVDurationType unit) { return amount / UnitsPerDay(unit); }

bool SameDuration(double a, double b) {
  // A relative tolerance against 0 would demand exact equality, so a zero operand uses 1e-13 as an
  // absolute bound.
  if (a == 0 || b == 0)
    return std::fabs(a - b) <= Tolerance;
  return std::fabs(a - b) <= Tolerance * std::min(std::fabs(a), std::fabs(b));
}

std::string DurationDisplayText(double days, const DurationEditSettings& settings) {
  const double amount = DaysToUnit(days, settings.DurationType);
  // Zero is judged in the display unit: 1e-14 days is blank in a days edit, but in a seconds edit
  // it is 8.64e-10, which is not.
  if (settings.BlankWhenZero && SameDuration(amount, 0))
    return {};
  // Without duration separators, the first and last unit are the same, which DurationToStr writes
  // as one number.
  const TQAVDurationType last =
      settings.ShowDurationSeparators ? settings.LastDurationType : settings.DurationType;
  const CustomSeparatorsInForce separators(DurationSeparatorSettings(settings));
  return DurationToStr(amount, settings.DurationType, last, settings.DecimalPlaces,
                       settings.ShowUnits,
                       settings.ThousandSeparators != TQAVSeparatorStyle::essNone,
                       settings.TrimTrailingZeroes, settings.Texts);
}

double ReadDurationText(std::string_view text, const DurationEditSettings& settings) {
  if (text.empty() && settings.BlankWhenZero)
    return 0;
  TQAVDurationType unit = settings.DurationType;
  const CustomSeparatorsInForce separators(DurationSeparatorSettings(settings));
  const double amount = StrToDuration(text, unit, settings.Texts);
  // A typed suffix may have changed `unit`, so the conversion to days uses that unit rather than
  // DurationType.
  return UnitToDays(amount, unit);
}
