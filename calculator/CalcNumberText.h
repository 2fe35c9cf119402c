#pragma once

#include <string>

// Number texts of the calculator; the separators are the locale's (CurrentFormatSettings).

// How the engine writes a number on its display and its paper tape.
struct TCalcNumberFormat {
  int DecimalPlaces = 4;
  bool ThousandsSeparators = true;
  bool LakhFormatting = false;
  bool TrimTrailingZeroes = false;
  bool SciRange = false;
  bool SciUsage = false;
  long double SciMin = 0.0001L;
  long double SciMax = 1000000.0L;
  int MaxDisplayLength = 26;
};

// A number in fixed or exponent notation, grouped and trimmed as the format says, cut to the
// display length.
std::string FormatCalcNumber(long double Value, const TCalcNumberFormat& Format);

// A typed number text with its integer part regrouped (lakh grouping: 3 digits, then pairs).
std::string GroupCalcText(const std::string& Text, bool Lakh);

// The number a typed or pasted text stands for; false when the text is no number.
bool ReadCalcNumber(const std::string& Text, long double& Value);
