/*
 * Builds a time edit's display format, its text, its parsed value, its typed-character filter, the
 * wrapping of shifted times into one day, and its bounds check and message. Formatting and parsing
 * run with the process-wide BlankZeroResults and RaiseConvertErrors switches set by ScopedSetting
 * for the length of each call, so the edit's own settings decide those conversions.
 */
#include "TimeEditText.h"

#include "ConversionSettings.h"
#include "ConvertMessages.h"
#include "DateText.h"
#include "Errors.h"
#include "TimeParsing.h"

#include <cmath>

// Any format type not matched by a case, etfCustom among them, reaches the last return, where an
// empty Format falls back to the short time format.
std::string TimeEditFormat(const TimeEditSettings& settings) {
  switch (settings.FormatType) {
  case TQAVTimeFormatType::etfShortTime:
    return CurrentFormatSettings().ShortTimeFormat;
  case TQAVTimeFormatType::etfLongTime:
    return CurrentFormatSettings().LongTimeFormat;
  case TQAVTimeFormatType::etfCustom:
    break;
  }
  return settings.Format.empty() ? CurrentFormatSettings().ShortTimeFormat : settings.Format;
}

std::string TimeDisplayText(TDateTime value, const TimeEditSettings& settings) {
  // BlankWhenZero decides whether midnight comes out empty. Raising is off, so a value that cannot
  // be formatted gives text instead of an exception.
  const ScopedSetting<bool> blankZero(BlankZeroResults, settings.BlankWhenZero);
  const ScopedSetting<bool> raise(RaiseConvertErrors, false);
  return DateToFormatStr(TimeEditFormat(settings), value);
}

TDateTime ReadTimeText(std::string_view text, const TimeEditSettings& settings,
                       bool checkForErrors) {
  // Empty text reads as midnight only under BlankWhenZero. Otherwise it goes to the parser like
  // any other text.
  if (text.empty() && settings.BlankWhenZero)
    return 0;
  const ScopedSetting<bool> raise(RaiseConvertErrors, checkForErrors);
  // Any EQAVError from the parser is caught. With checkForErrors it is replaced by an
  // EConvertError built from the typed text; otherwise 0 is returned.
  try {
    return StrToTimeFlex(text, settings.AMPMAllowFirst);
  } catch (const EQAVError&) {
    if (checkForErrors)
      throw EConvertError(InvalidTimeMessage(text));
    return 0;
  }
}

TDateTime ShiftedTimeOfDay(TDateTime time, double days) {
  const double shifted = time + days;
  // A NaN or infinite sum gives midnight, because it has no fraction of a day.
  if (!std::isfinite(shifted))
    return 0;
  // Only the fraction of a day is kept. 23:00 (0.9583) plus 25 hours (1.0417) is 2.0, giving 0.
  // 01:00 (0.0417) minus 2 hours is -0.0417, and taking away its floor of -1 gives 0.9583, which
  // is 23:00.
  const double wrapped = shifted - std::floor(shifted);
  // A hair below 0 wraps to a value that rounds to 1, which is midnight.
  return wrapped < 1 ? wrapped : 0;
}

// With NumericOnly off, every character passes. Otherwise a single ASCII digit or ':' passes, and
// anything else must equal the locale's whole time or decimal separator string, which may be
// several UTF-8 bytes. Empty input is refused.
bool TimeEditAcceptsChar(std::string_view ch, const TimeEditSettings& settings) {
  if (!settings.NumericOnly)
    return true;
  if (ch.size() == 1 && ((ch[0] >= '0' && ch[0] <= '9') || ch[0] == ':'))
    return true;
  const FormatSettings& fs = CurrentFormatSettings();
  return !ch.empty() && (ch == fs.TimeSeparator || ch == fs.DecimalSeparator);
}

// Both bounds are inclusive: a value equal to lower or upper gives evtNone.
TQAVBoundsValidationtype TimeBoundsCheck(TDateTime value, TDateTime lower, TDateTime upper) {
  if (value < lower)
    return TQAVBoundsValidationtype::evtBelowLower;
  if (value > upper)
    return TQAVBoundsValidationtype::evtAboveUpper;
  return TQAVBoundsValidationtype::evtNone;
}

// Any type other than evtBelowLower shows the upper bound. Raising is off while the bound is
// formatted.
std::string TimeBoundsMessage(TQAVBoundsValidationtype type, TDateTime lower, TDateTime upper) {
  const ScopedSetting<bool> raise(RaiseConvertErrors, false);
  return BoundsMessage(
      type, TimeToStrHM(type == TQAVBoundsValidationtype::evtBelowLower ? lower : upper));
}
