#pragma once

#include "NumberEditSettings.h"
#include "NumberPreferences.h"

// The number edits of the range screens' result fields as UpdateControls leaves them.

// A whole-number field that takes the preferences: "Thousands Separators" and "Lakh Formatting".
NumberEditSettings GroupedIntFieldSettings(const NumberPreferences& prefs);
// A whole-number field that keeps its design: no grouping.
NumberEditSettings PlainIntFieldSettings();
// A real-number field: full accuracy by design, then "Decimal Places", "Trim Trailing Zeroes",
// "Thousands Separators" and "Lakh Formatting".
NumberEditSettings ExactFloatFieldSettings(const NumberPreferences& prefs);
