#include "CalcNumberFormat.h"

#include "QAVKITConvert.h"

#include <algorithm>

namespace {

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
  const bool inRange = Value == 0 || (Format.SciMin < magnitude && magnitude < Format.SciMax);
  const bool fixed = (Format.SciRange && inRange) || !Format.SciUsage;
  std::string text = fixed ? FixedText(Value, Format) : FloatToStrExp(Format.DecimalPlaces, Value);
  if (static_cast<int>(text.size()) > Format.MaxDisplayLength)
    text.resize(std::max(Format.MaxDisplayLength, 0));
  return text;
}
