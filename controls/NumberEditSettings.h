#pragma once

#include "ComparisonPrefix.h"
#include "Extended.h"
#include "FormatSettings.h"
#include "SeparatorStyle.h"

#include <string>

// What shapes the text of a number edit. The blank and bracket rules are the effective ones:
// the widget resolves them from its linked TQAVUICtrl or from its own properties.
struct NumberEditSettings {
  // ---- Whole and real numbers ----
  bool BlankWhenZero = false;
  bool ShowPosSign = false;
  TQAVSeparatorStyle ThousandSeparators = TQAVSeparatorStyle::essNone;
  // Groups of three, then pairs: 12,34,56,789.
  bool LakhFormatting = false;
  // With MaxLength > 0, pad with "0" on the left up to MaxLength characters.
  bool ZeroPad = false;
  int MaxLength = 0;
  // CustomThousands and CustomDecimal replace the locale's separators while the edit
  // formats or reads; an edit starts with the locale's.
  bool CustomSeparators = false;
  std::string CustomThousands = CurrentFormatSettings().ThousandSeparator;
  std::string CustomDecimal = CurrentFormatSettings().DecimalSeparator;

  // ---- Real numbers only ----
  int DecimalPlaces = 4; // 0..255; the text never shows more than 18
  bool TrimTrailingZeroes = false;
  bool FullAccuracy = false;
  bool FullAccuracyEdit = false;
  bool NegAsBrackets = false;
  bool ShowComparisonType = false;
  TQAVComparisonType ComparisonType = TQAVComparisonType::ecEqual;
};
