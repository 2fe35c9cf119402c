/*
 * Copies the global "Trim Trailing Zeroes" and "Decimal Places" preferences into the given
 * duration field.
 */
#include "DurationEditPreferences.h"

#include "GenPref.h"
#include "QAVDurationEdit.h"

void ApplyDurationEditPreferences(TQAVDurationEdit& edit) {
  const TPreferences& preferences = Preferences();
  edit.SetTrimTrailingZeroes(preferences.TrimTrailingZeroes);
  edit.SetDecimalPlaces(preferences.DecimalPlaces);
}
