#pragma once

// The preferences that shape the numeric result texts of the screens.
struct NumberPreferences {
  int DecimalPlaces = 2;           // "Decimal Places", 0..18
  bool TrimTrailingZeroes = false; // "Trim Trailing Zeroes"
  bool ThousandsSeparators = true; // "Thousands Separators"
  bool LakhFormatting = false;     // "Lakh Formatting"
};
