#pragma once

#include "DurationText.h"
#include "FormatSettings.h"
#include "NumberEditSettings.h"
#include "SeparatorStyle.h"

#include <string>
#include <string_view>

// What shapes the text of a duration edit. The edit keeps its value in days; it shows and reads
// it in DurationType. BlankWhenZero is the effective rule (from the linked TQAVUICtrl or the
// edit's own property).
struct DurationEditSettings {
  TQAVDurationType DurationType = TQAVDurationType::dtDays;
  // The smallest unit shown when ShowDurationSeparators holds.
  TQAVDurationType LastDurationType = TQAVDurationType::dtSecs;
  bool ShowDurationSeparators = false;
  int DecimalPlaces = 2;
  bool TrimTrailingZeroes = false;
  TQAVSeparatorStyle ThousandSeparators = TQAVSeparatorStyle::essNone;
  // CustomThousands and CustomDecimal replace the locale's separators while the edit formats,
  // reads and regroups; an edit starts with the locale's.
  bool CustomSeparators = false;
  std::string CustomThousands = CurrentFormatSettings().ThousandSeparator;
  std::string CustomDecimal = CurrentFormatSettings().DecimalSeparator;
  bool ShowUnits = true;
  bool BlankWhenZero = false;
  DurationTexts Texts;
};

// The edit's separator choice in the form CustomSeparatorsInForce takes.
NumberEditSettings DurationSeparatorSettings(const DurationEditSettings& settings);

// The value in `unit` of a duration of `days`, and back.
double DaysToUnit(double days, TQAVDurationType unit);
double UnitToDays(double amount, TQAVDurationType unit);

// Whether a new value equals the held one for the edit's setters: within 1e-13 times the
// smaller magnitude, or within 1e-13 when either is 0.
bool SameDuration(double a, double b);

// The text of a duration edit holding `days` (a null edit shows its null display instead):
// empty for a zero under BlankWhenZero, else DurationToStr in DurationType down to
// LastDurationType (with ShowDurationSeparators) with the edit's decimals, grouping, trimming,
// units, texts and separators.
std::string DurationDisplayText(double days, const DurationEditSettings& settings);

// ConvertText of a duration edit: the typed text as days. An empty text under BlankWhenZero is
// 0; otherwise StrToDuration from DurationType, so "2 d" typed into an hours edit whose day
// suffix is "d" reads as 2 days. The edit's separators are in force, so that what it shows
// reads back. Never raises: what is no number counts as 0.
double ReadDurationText(std::string_view text, const DurationEditSettings& settings);
