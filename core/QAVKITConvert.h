#pragma once

#include "Extended.h"
#include "TDateTime.h"

#include <cstdint>
#include <string>
#include <string_view>

// Number-to-text and text-to-number conversions shared by every screen, entry control and the
// calculator. They read the decimal and thousand separators of CurrentFormatSettings() and the
// switches BlankZeroResults and ShowPlusSign. Formatters give "" for NaN and infinities; the
// parsers never raise.

// ---- Integers to text ----------------------------------------------------------------------

// Decimal text; "" for 0 under BlankZeroResults, "+" before positives under ShowPlusSign.
std::string IntToStrFlex(std::int64_t n);
// The magnitude's digits cut to their first `width` characters (one less when a sign is
// shown), left-padded with "0" to that width, then the sign: (5, 2) is "05", (-5, 3) "-05",
// (123, 2) "12". Under BlankZeroResults a 0 gives `width` spaces.
std::string IntToStrZeroPad(std::int64_t n, int width);
// Digits grouped by the thousand separator: in threes, or the Indian way (3, then 2s).
std::string Int64ToStrThousands(std::int64_t n, bool indian);

// ---- Floats to text ------------------------------------------------------------------------
// Fixed notation works on 18 significant digits, rounded half away from zero; `decimals` is
// clamped to 0..18. Magnitudes of 10^18 and above fall back to exponent notation.

std::string FloatToStrFixed(int decimals, Extended x);
// FloatToStrFixed without trailing fraction zeros, and without a bare decimal separator.
std::string FloatToStrTrim(int decimals, Extended x);
std::string FloatToStrThousands(int decimals, bool indian, Extended x);
std::string FloatToStrThousandsTrim(int decimals, bool indian, Extended x);
// The magnitude's fixed text cut to its first `width` characters (one less when a sign is
// shown), left-padded with "0", then the sign.
std::string FloatToStrZeroPad(int width, int decimals, Extended x);
// Exponent notation with decimals + 1 significant digits: (2, 1234.5) is "1.23E+3".
std::string FloatToStrExp(int decimals, Extended x);
// Existing thousand separators removed, the text trimmed, and separators inserted into the run
// of digits that ends at the decimal separator (or at the end of the text).
std::string InsertThousands(std::string_view text, bool indian);

// ---- Text to numbers -----------------------------------------------------------------------

// Tolerant reading of a typed number: "%" and thousand separators are ignored, "(12.5)",
// "12.5-" and "-12.5" are all negative, trailing "+", "-", "E" and decimal separators are
// dropped ("12." reads 12). Unreadable text gives 0 (or `def`).
Extended StrToFloatFlex(std::string_view text);
Extended StrToFloatFlexDef(std::string_view text, Extended def);
// The leading whole number after removing thousand separators and trimming: an optional sign,
// then decimal digits or hexadecimal after "$" or "0x". Reading stops at the first character
// that does not fit; nothing read gives 0. Values are clamped to the result's range.
std::int32_t StrToIntSafe(std::string_view text);
std::int64_t StrToInt64Safe(std::string_view text);
Word StrToWordSafe(std::string_view text);
std::uint8_t StrToByteSafe(std::string_view text);
