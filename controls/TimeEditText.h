#pragma once

#include "BoundsMessage.h"
#include "FormatSettings.h"
#include "TDateTime.h"

#include <string>
#include <string_view>

enum class TQAVTimeFormatType { etfShortTime, etfLongTime, etfCustom };

// What shapes the text of a time edit and how it reads typed text. BlankWhenZero is the
// effective rule.
struct TimeEditSettings {
  TQAVTimeFormatType FormatType = TQAVTimeFormatType::etfShortTime;
  // The format of etfCustom, in the date-time pattern language; empty stands for the locale's
  // short time format, so that the default follows the locale.
  std::string Format;
  // Only digits, ":" and the locale's time and decimal separators may be typed.
  bool NumericOnly = true;
  // An AM or PM designator may come before the time, and its first letter alone counts.
  bool AMPMAllowFirst = false;
  bool BlankWhenZero = false;
};

// The format the edit writes with: the locale's short or long time format, or Format.
std::string TimeEditFormat(const TimeEditSettings& settings);

// The text of a time edit holding `value` (a null edit shows its null display instead);
// midnight is empty under BlankWhenZero, and so is a value that cannot be formatted.
std::string TimeDisplayText(TDateTime value, const TimeEditSettings& settings);

// ConvertText of a time edit: the tolerant time parser. Text that is no time gives 0 when
// converting silently, and with `checkForErrors` raises EConvertError "Invalid Time", a blank
// and the text.
TDateTime ReadTimeText(std::string_view text, const TimeEditSettings& settings,
                       bool checkForErrors);

// The time a time edit holds after AddHours, SubtractMinutes and the like moved `time` by
// `days` (a fraction of a day, negative to go back): wrapped into one day, so 23:00 plus 25
// hours is 00:00 and 01:00 minus 2 hours is 23:00.
TDateTime ShiftedTimeOfDay(TDateTime time, double days);

// The character filter for one typed character (UTF-8).
bool TimeEditAcceptsChar(std::string_view ch, const TimeEditSettings& settings);

// The time range an edit checks on exit with BoundsEnabled, and its message with the bound as
// hours and minutes ("9:05").
TQAVBoundsValidationtype TimeBoundsCheck(TDateTime value, TDateTime lower, TDateTime upper);
std::string TimeBoundsMessage(TQAVBoundsValidationtype type, TDateTime lower, TDateTime upper);
