/*
 * Turns the number preferences into the settings of the range screens' result edits; the
 * real-number settings start from the grouped whole-number ones.
 */
#include "RangeFieldSettings.h"

NumberEditSettings GroupedIntFieldSettings(const NumberPreferences& prefs) {
  NumberEditSettings settings;
  // The preference only picks between essExit and essNone.
  settings.ThousandSeparators =
      prefs.ThousandsSeparators ? TQAVSeparatorStyle::essExit : TQAVSeparatorStyle::essNone;
  settings.LakhFormatting = prefs.LakhFormatting;
  return settings;
}

NumberEditSettings PlainIntFieldSettings() { return NumberEditSettings{}; }

NumberEditSettings ExactFloatFieldSettings(const NumberPreferences& prefs) {
  NumberEditSettings settings = GroupedIntFieldSettings(prefs);
  settings.DecimalPlaces = prefs.DecimalPlaces;
  settings.TrimTrailingZeroes = prefs.TrimTrailingZeroes;
  settings.FullAccuracy = true;
  return settings;
}
