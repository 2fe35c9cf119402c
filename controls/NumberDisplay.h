#pragma once

#include "Extended.h"
#include "NumberEditSettings.h"

#include <cstdint>
#include <string>

// The text a number edit shows for its value (a null edit shows its null display instead,
// which the widget supplies).

// Whole numbers: optional grouping, "+" under ShowPosSign, empty for 0 under BlankWhenZero,
// zero padding to MaxLength with the sign kept in front: 42 -> "000042", -42 -> "-00042".
std::string IntDisplayText(std::int64_t value, const NumberEditSettings& settings);

// The decimals a real-number edit writes: 18 while the user edits a FullAccuracyEdit value,
// else DecimalPlaces. `editing` means the edit has the focus and is not read-only.
int FloatDisplayDecimals(const NumberEditSettings& settings, bool editing);

// Real numbers: `value` is AsScaledFloat. Fixed notation (exponent notation past 18 integer
// digits), optional grouping and trimming, zero padding, then the sign ("-", "+" or brackets)
// and the comparison prefix. A blank zero shows no sign and no prefix.
std::string FloatDisplayText(Extended value, const NumberEditSettings& settings, bool editing);
