#pragma once

#include "IQAVCalcEngine.h"

// The calculator's typed keys: digits, the locale decimal separator, "+" "-" "*" (or "X") "/",
// "^" power, "@" the y-th root, "(" ")", "=" or Enter, Backspace, "_" change sign, "I" 1/x,
// "R" square root, "P" pi, "A" all clear, "C" clear; letters in either case. Returns false for
// a key that is not the calculator's.
bool InputCalcKey(IQAVCalcEngine& Engine, char Key);
