#pragma once

#include "Extended.h"
#include "NumberEditSettings.h"

#include <cstdint>
#include <string>
#include <string_view>

// The bounds check an edit runs on exit and the message it shows when the check fails.
enum class TQAVBoundsValidationtype { evtNone, evtBelowLower, evtAboveUpper };

// Whole-number edits compare their 64-bit value with the 32-bit bounds.
TQAVBoundsValidationtype IntBoundsCheck(std::int64_t value, std::int32_t lower, std::int32_t upper);
// Real-number edits compare AsFloat; a value that is not at or below `upper` (NaN included)
// is above it.
TQAVBoundsValidationtype FloatBoundsCheck(Extended value, Extended lower, Extended upper);

// "Your entered Value is below the acceptable limit of " (or "above") followed by the bound
// as the edit writes it; "Your entered Value is not acceptable!" for evtNone, the message of
// an edit that checks no range of its own.
std::string BoundsMessage(TQAVBoundsValidationtype type, std::string_view boundText);

// The message of a failed whole-number check, the bound written as a plain decimal integer.
std::string IntBoundsMessage(TQAVBoundsValidationtype type, std::int32_t lower, std::int32_t upper);
// The message of a failed real-number check, the bound in fixed notation with DecimalPlaces
// decimals, the edit's separators in force and no grouping.
std::string FloatBoundsMessage(TQAVBoundsValidationtype type, Extended lower, Extended upper,
                               const NumberEditSettings& settings);
