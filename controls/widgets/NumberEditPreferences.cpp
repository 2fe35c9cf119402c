/*
 * Pushes the global number preferences into result fields through one shared grouping helper: real
 * fields get trimming, decimal places and grouping, and whole-number fields get grouping only.
 */
#include "NumberEditPreferences.h"

#include "GenPref.h"
#include "QAVPosEdit.h"
#include "QAVPosFloatEdit.h"

namespace {

void ApplyGrouping(TQAVBaseNumericEdit& edit) {
  const TCalculatorSwitches& calculator = Preferences().Calculator;
  // The switch gives essExit rather than essAuto, so fields set up from the preferences never
  // regroup while the user types.
  edit.SetThousandSeparators(calculator.ThousandsSeparators ? TQAVSeparatorStyle::essExit
                                                            : TQAVSeparatorStyle::essNone);
  edit.SetLakhFormatting(calculator.LakhFormatting);
}

} // namespace

void ApplyFloatEditPreferences(TQAVPosFloatEdit& edit) {
  edit.SetTrimTrailingZeroes(Preferences().TrimTrailingZeroes);
  edit.SetDecimalPlaces(Preferences().DecimalPlaces);
  ApplyGrouping(edit);
}

void ApplyIntEditPreferences(TQAVPosEdit& edit) { ApplyGrouping(edit); }
