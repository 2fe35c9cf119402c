/*
 * Picks the pattern a date-time label shows and writes the label's value with it.
 * DateTimeLabelFormat derives the pattern from the type and the locale. DateTimeLabelText formats
 * the value by type, sending the RFC 822 types through their own routines with the caller's bias.
 * EncodeDateTimeComponents builds a value from separate components, and a day the month lacks
 * falls back to the first of that month.
 */
#include "DateTimeLabelText.h"

#include "DateTimeFormat.h"
#include "Errors.h"
#include "QAVKITDateTime.h"
#include "QAVKITTimeZones.h"

#include <cmath>

bool IsCustomFormatType(TQAVDateTimeFormatType type) {
  return type == TQAVDateTimeFormatType::edtfCustom ||
         type == TQAVDateTimeFormatType::edtfCustomRFC822;
}

std::string DateTimeLabelFormat(TQAVDateTimeFormatType type, const std::string& stored,
                                const FormatSettings& settings) {
  using T = TQAVDateTimeFormatType;
  switch (type) {
  case T::edtfCustom:
  case T::edtfCustomRFC822:
    return stored;
  case T::edtfShortDateShortTime:
    return settings.ShortDateFormat + " " + settings.ShortTimeFormat;
  case T::edtfLongDateShortTime:
    return settings.LongDateFormat + " " + settings.ShortTimeFormat;
  case T::edtfShortDateLongTime:
    return settings.ShortDateFormat + " " + settings.LongTimeFormat;
  case T::edtfLongDateLongTime:
    return settings.LongDateFormat + " " + settings.LongTimeFormat;
  case T::edtfRFC822:
  case T::edtfLongRFC822:
  case T::edtfLocalRFC822:
  case T::edtfLocalLongRFC822:
    break;
  }
  // The RFC 822 types have no pattern of their own, so their Format reads as N/A.
  return "N/A";
}

std::string DateTimeLabelText(TQAVDateTimeFormatType type, const std::string& format,
                              TDateTime value, int bias, bool blankWhenZero) {
  // 1/86400 is one second in days, so any value less than a second from 0, on either side, is
  // blank.
  if (blankWhenZero && std::fabs(value) < 1.0 / 86400)
    return {};
  using T = TQAVDateTimeFormatType;
  try {
    switch (type) {
    case T::edtfCustomRFC822:
      // This type appends the computer's current bias and ignores the `bias` argument.
      return FormatDateTime(format, value) + " " + CurrentBiasStr();
    case T::edtfRFC822:
      return DateTimeToGMTStr(bias, value);
    case T::edtfLongRFC822:
      return DateTimeToGMTStrDOW(bias, value);
    case T::edtfLocalRFC822:
      return DateTimeToLocalGMTStr(bias, value);
    case T::edtfLocalLongRFC822:
      return DateTimeToLocalGMTStrDOW(bias, value);
    case T::edtfCustom:
    case T::edtfShortDateShortTime:
    case T::edtfLongDateShortTime:
    case T::edtfShortDateLongTime:
    case T::edtfLongDateLongTime:
      break;
    }
    // The custom and locale types all format with the pattern the caller passes in.
    return FormatDateTime(format, value);
  } catch (const EConvertError&) {
    return {};
  }
}

TDateTime EncodeDateTimeComponents(int year, int month, int day, int hour, int minute, int second,
                                   int millisecond) {
  const TDateTime time = SafeEncodeTime(hour, minute, second, millisecond);
  TDateTime date = 0;
  try {
    date = EncodeDateChecked(year, month, day);
  } catch (const EConvertError&) {
    // A day the month lacks is retried as day 1. If the year or month itself is bad, this second
    // call also raises and leaves the function.
    date = EncodeDateChecked(year, month, 1);
  }
  // Only the day number of the encoded date is kept, and it is joined with the separately encoded
  // time.
  return ComposeDateTime(DayNumber(date), time);
}
