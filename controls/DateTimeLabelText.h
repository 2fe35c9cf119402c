#pragma once

#include "FormatSettings.h"
#include "TDateTime.h"

#include <string>

enum class TQAVDateTimeFormatType {
  edtfCustom,
  edtfCustomRFC822,
  edtfShortDateShortTime,
  edtfLongDateShortTime,
  edtfShortDateLongTime,
  edtfLongDateLongTime,
  edtfRFC822,
  edtfLongRFC822,
  edtfLocalRFC822,
  edtfLocalLongRFC822
};

// The two types whose pattern the user writes.
bool IsCustomFormatType(TQAVDateTimeFormatType type);

// The pattern a date-time label reads as its Format: the locale's date and time formats joined
// by a blank for the four locale types, "N/A" for the four RFC 822 types, the stored pattern
// for the two custom types.
std::string DateTimeLabelFormat(TQAVDateTimeFormatType type, const std::string& stored,
                                const FormatSettings& settings = CurrentFormatSettings());

// What a date-time label shows: nothing for a value within one second of 0 under
// blankWhenZero; otherwise the value by its type, the RFC 822 types with `bias` (minutes, GMT =
// local + bias) and edtfCustomRFC822 with the computer's current bias. A value the pattern
// cannot write shows nothing.
std::string DateTimeLabelText(TQAVDateTimeFormatType type, const std::string& format,
                              TDateTime value, int bias, bool blankWhenZero);

// The value of seven components. A day the month does not have gives the first of that month;
// a year or month that cannot be encoded raises EConvertError, a time "Invalid Time".
TDateTime EncodeDateTimeComponents(int year, int month, int day, int hour, int minute, int second,
                                   int millisecond);
