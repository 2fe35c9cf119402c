#pragma once

#include "Extended.h"

#include <string>

// How the engine writes a number on its display and its paper tape.
struct TCalcNumberFormat {
  int DecimalPlaces = 4;
  bool ThousandsSeparators = true;
  bool LakhFormatting = false;
  bool TrimTrailingZeroes = false;
  // Fixed notation only for zero and SciMin < |x| < SciMax.
  bool SciRange = false;
  // Exponent notation wherever fixed notation is not called for.
  bool SciUsage = false;
  Extended SciMin = 0.0001L;
  Extended SciMax = 1000000.0L;
  int MaxDisplayLength = 26;
};

// A number in fixed or exponent notation by the format, cut to MaxDisplayLength characters
// (an exponent is kept whole: the mantissa is shortened in front of it).
std::string FormatCalcNumber(Extended Value, const TCalcNumberFormat& Format);
