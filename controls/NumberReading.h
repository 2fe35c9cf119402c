#pragma once

#include "ComparisonPrefix.h"
#include "Extended.h"
#include "NumberEditSettings.h"

#include <cstdint>
#include <optional>
#include <string_view>

// Typed text back into a number edit's value. Number edits never report a conversion error:
// unreadable text reads as 0. A null edit reads as 0 without calling these.

// The leading whole number: thousand separators removed, trimmed, an optional "+" or "-",
// then decimal digits, or hexadecimal after "$" or "0x". Reading stops at the first character
// that does not fit, or before a digit that would overflow 64 bits; what was read counts.
std::int64_t ReadIntText(std::string_view text, const NumberEditSettings& settings);

// The number reader of real-number edits, with the edit's separators in force: "%" and
// thousand separators ignored, "(5)", "5-" and "-5" negative, exponents accepted.
Extended ReadFloatText(std::string_view text, const NumberEditSettings& settings);

struct FloatTextReading {
  // The number read, as the text shows it (before Scale); empty when the held value stays.
  std::optional<Extended> Number;
  // The prefix typed, or the edit's ComparisonType when none was.
  TQAVComparisonType ComparisonType;
};

// ConvertText of a real-number edit holding `shown` (its AsScaledFloat). With
// ShowComparisonType a leading comparison is read and removed. Under FullAccuracy a text
// that still equals what the edit would display is not read again, so 1 / 3 shown as 0.3333
// keeps every digit. `editing`: the edit has the focus and is not read-only.
FloatTextReading ConvertFloatText(std::string_view text, Extended shown,
                                  const NumberEditSettings& settings, bool editing);
