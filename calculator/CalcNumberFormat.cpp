/*
 * Formats a calculator number with the library's float-to-text helpers. Fixed or exponent notation
 * is chosen from the format's flags and range, and the text is fitted to MaxDisplayLength while
 * keeping any exponent whole.
 */
#include "CalcNumberFormat.h"

#include "FormatSettings.h"
#include "QAVKITConvert.h"

#include <algorithm>

namespace {

// Chooses one of four helpers from the thousands and trim flags. Lakh grouping only matters when
// separators are on.
std::string FixedText(Extended value, const TCalcNumberFormat& format) {
  const int decimals = format.DecimalPlaces;
  if (format.ThousandsSeparators)
    return format.TrimTrailingZeroes
               ? FloatToStrThousandsTrim(decimals, format.LakhFormatting, value)
               : FloatToStrThousands(decimals, format.LakhFormatting, value);
  return format.TrimTrailingZeroes ? FloatToStrTrim(decimals, value)
                                   : FloatToStrFixed(decimals, value);
}

} // namespace

std::string FormatCalcNumber(Extended Value, const TCalcNumberFormat& Format) {
  const Extended magnitude = std::fabs(Value);
  // Zero always counts as in range. Both bounds are exclusive, so with the default SciMin, exactly
  // 0.0001 counts as out of range.
  const bool inRange = Value == 0 || (Format.SciMin < magnitude && magnitude < Format.SciMax);
  // With SciUsage off, the text is always fixed. With it on, fixed notation also needs SciRange
  // and an in-range value.
  const bool fixed = (Format.SciRange && inRange) || !Format.SciUsage;
  std::string text = fixed ? FixedText(Value, Format) : FloatToStrExp(Format.DecimalPlaces, Value);
  // A negative length is treated as zero.
  const int length = std::max(Format.MaxDisplayLength, 0);
  if (static_cast<int>(text.size()) <= length)
    return text;
  // Cutting off an exponent would change the magnitude: the mantissa gives up digits instead.
  const auto exponent = text.find('E');
  const size_t excess = text.size() - length;
  // Example with '.' as separator: "1.2E+10" cut to 6 has excess 1, giving "1.E+10" and then
  // "1E+10" once the trailing separator goes.
  if (exponent != std::string::npos && exponent > excess + 1) {
    text.erase(exponent - excess, excess);
    const std::string& decimal = CurrentFormatSettings().DecimalSeparator;
    const size_t mantissa = exponent - excess;
    if (!decimal.empty() && mantissa >= decimal.size() &&
        text.compare(mantissa - decimal.size(), decimal.size(), decimal) == 0)
      text.erase(mantissa - decimal.size(), decimal.size());
    return text;
  }
  // Texts without an exponent, or with too short a mantissa, are simply cut from the end.
  text.resize(length);
  return text;
}
