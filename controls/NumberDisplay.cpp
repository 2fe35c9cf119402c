/*
 * Turns a number edit's value into the text it shows. The edit's separators and its blank-zero and
 * plus-sign rules are set around the library formatting call. The sign, zero padding and
 * comparison prefix are then added here, so padding falls between the sign and the digits.
 */
#include "NumberDisplay.h"

#include "ConversionSettings.h"
#include "CustomSeparators.h"
#include "QAVKITConvert.h"
#include "TextLength.h"

#include <cmath>

namespace {

bool Grouped(const NumberEditSettings& settings) {
  return settings.ThousandSeparators != TQAVSeparatorStyle::essNone;
}

// Left-pads with "0" to `width` characters; separators count as characters.
std::string PadWithZeros(std::string_view text, int width) {
  // CharCount counts characters, so a multi-byte separator takes one place in the width.
  const std::size_t length = CharCount(text);
  if (width <= 0 || length >= static_cast<std::size_t>(width))
    return std::string(text);
  return std::string(width - length, '0').append(text);
}

// The user edits the value with every decimal it holds, trailing zeros dropped.
bool EditsAtFullAccuracy(const NumberEditSettings& settings, bool editing) {
  return editing && settings.FullAccuracy && settings.FullAccuracyEdit;
}

} // namespace

std::string IntDisplayText(std::int64_t value, const NumberEditSettings& settings) {
  const CustomSeparatorsInForce separators(settings);
  const ScopedSetting<bool> blankZero(BlankZeroResults, settings.BlankWhenZero);
  const ScopedSetting<bool> plusSign(ShowPlusSign, settings.ShowPosSign);
  std::string text =
      Grouped(settings) ? Int64ToStrThousands(value, settings.LakhFormatting) : IntToStrFlex(value);
  // An empty text, such as a blank zero, is never padded.
  if (!settings.ZeroPad || settings.MaxLength <= 0 || text.empty())
    return text;
  // The sign stays in front and the digits are padded to one place fewer. With MaxLength 6, -42
  // gives "-" followed by "00042".
  if (text[0] == '-' || text[0] == '+')
    return text[0] + PadWithZeros(std::string_view(text).substr(1), settings.MaxLength - 1);
  return PadWithZeros(text, settings.MaxLength);
}

int FloatDisplayDecimals(const NumberEditSettings& settings, bool editing) {
  // 18 is also the most decimals the text ever shows.
  return EditsAtFullAccuracy(settings, editing) ? 18 : settings.DecimalPlaces;
}

std::string FloatDisplayText(Extended value, const NumberEditSettings& settings, bool editing) {
  const int decimals = FloatDisplayDecimals(settings, editing);
  const bool trim = settings.TrimTrailingZeroes || EditsAtFullAccuracy(settings, editing);
  std::string number;
  {
    const CustomSeparatorsInForce separators(settings);
    const ScopedSetting<bool> blankZero(BlankZeroResults, settings.BlankWhenZero);
    // Only the magnitude is formatted, with the library's plus sign off, because the sign is added
    // after padding below.
    const ScopedSetting<bool> plusSign(ShowPlusSign, false);
    const Extended magnitude = std::fabs(value);
    const bool indian = settings.LakhFormatting;
    if (Grouped(settings))
      number = trim ? FloatToStrThousandsTrim(decimals, indian, magnitude)
                    : FloatToStrThousands(decimals, indian, magnitude);
    else
      number = trim ? FloatToStrTrim(decimals, magnitude) : FloatToStrFixed(decimals, magnitude);
  }
  // A blank zero (and a value that is no number at all) shows nothing, not even a prefix.
  if (number.empty())
    return number;
  // A value that FloatIsZero counts as zero gets neither sign.
  const bool negative = value < 0 && !FloatIsZero(value);
  const bool plus = value > 0 && !FloatIsZero(value) && settings.ShowPosSign;
  if (settings.ZeroPad && settings.MaxLength > 0)
    number = PadWithZeros(number, negative || plus ? settings.MaxLength - 1 : settings.MaxLength);
  std::string text;
  if (settings.ShowComparisonType)
    text = ComparisonPrefixText(settings.ComparisonType);
  // Brackets replace the minus and come after any comparison prefix, so -5 with 2 decimals gives
  // "(5.00)".
  if (negative && settings.NegAsBrackets)
    return text.append("(").append(number).append(")");
  if (negative)
    text += '-';
  else if (plus)
    text += '+';
  return text.append(number);
}
