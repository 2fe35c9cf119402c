/*
 * Sets an edit's custom separators in the current format settings for the object's lifetime, but
 * only when CustomSeparators is set.
 */
#include "CustomSeparators.h"

#include "FormatSettings.h"

CustomSeparatorsInForce::CustomSeparatorsInForce(const NumberEditSettings& settings) {
  if (!settings.CustomSeparators)
    return;
  FormatSettings& fs = CurrentFormatSettings();
  thousands_.emplace(fs.ThousandSeparator, settings.CustomThousands);
  decimal_.emplace(fs.DecimalSeparator, settings.CustomDecimal);
}
