/*
 * Reads a number edit's text back into its value. Each read runs with the edit's custom separators
 * in force, the same ones NumberDisplay writes with. ConvertFloatText compares the text with
 * NumberDisplay's own output to decide whether it needs reading at all.
 */
#include "NumberReading.h"

#include "CustomSeparators.h"
#include "FormatSettings.h"
#include "NumberDisplay.h"
#include "QAVKITConvert.h"
#include "StringHelpers.h"

#include <limits>

namespace {

int DigitValue(char c, unsigned base) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (base == 16 && c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (base == 16 && c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  // Any other character ends the number, including a hex letter in base 10.
  return -1;
}

} // namespace

// The library's StrToInt64Safe clamps an overflowing number to the 64-bit range; the edits
// instead keep the digits read before the one that would overflow.
std::int64_t ReadIntText(std::string_view text, const NumberEditSettings& settings) {
  const CustomSeparatorsInForce separators(settings);
  // Separators are removed before trimming, so "1,234" reads as 1234 when "," is the separator.
  const std::string cleaned = RemoveAll(text, CurrentFormatSettings().ThousandSeparator);
  const std::string_view s = TrimStr(cleaned);
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-'))
    negative = s[i++] == '-';
  unsigned base = 10;
  if (i < s.size() && s[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 2 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  // A negative number may reach 2^63, so the int64 minimum can be read.
  const std::uint64_t limit = negative ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1;
  std::uint64_t magnitude = 0;
  for (; i < s.size(); ++i) {
    const int digit = DigitValue(s[i], base);
    // Testing against (limit - digit) / base keeps magnitude * base + digit within limit. For
    // example, "9223372036854775808" stops before its last digit and gives 922337203685477580,
    // while with a leading "-" it reaches 2^63 exactly.
    if (digit < 0 || magnitude > (limit - digit) / base)
      break;
    magnitude = magnitude * base + digit;
  }
  if (!negative)
    return static_cast<std::int64_t>(magnitude);
  // 2^63 cannot be negated as an int64, so it maps straight to the minimum.
  return magnitude == limit ? std::numeric_limits<std::int64_t>::min()
                            : -static_cast<std::int64_t>(magnitude);
}

Extended ReadFloatText(std::string_view text, const NumberEditSettings& settings) {
  const CustomSeparatorsInForce separators(settings);
  return StrToFloatFlex(text);
}

FloatTextReading ConvertFloatText(std::string_view text, Extended shown,
                                  const NumberEditSettings& settings, bool editing) {
  FloatTextReading reading{std::nullopt, settings.ComparisonType};
  std::string_view number = TrimStr(text);
  if (settings.ShowComparisonType) {
    const ComparisonPrefixReading prefix = ReadComparisonPrefix(number);
    if (prefix.Type) {
      reading.ComparisonType = *prefix.Type;
      number = prefix.Rest;
    }
  }
  if (settings.FullAccuracy) {
    // Compared with the prefix just typed, so that changing only the comparison keeps the
    // value's precision.
    NumberEditSettings current = settings;
    current.ComparisonType = reading.ComparisonType;
    if (text == FloatDisplayText(shown, current, editing))
      return reading;
  }
  // The number is read from the text with any comparison prefix already removed.
  reading.Number = ReadFloatText(number, settings);
  return reading;
}
