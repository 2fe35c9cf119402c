/*
 * Turns date values into a date edit's text and back under the edit's settings, and checks a value
 * against the edit's bounds. Display and reading both set library-wide switches through
 * ScopedSetting objects for the length of the call, so that the conversion routines apply the
 * edit's blank-zero, two-digit-year and error-raising rules. The short date type uses the
 * library's short-date routines; every other type formats and parses with the pattern from
 * DateEditFormat. Both bounds functions take one DateEditBounds, and its year check takes
 * precedence over the date check.
 */
#include "DateEditText.h"

#include "ConvertMessages.h"
#include "DateParsing.h"
#include "DateText.h"
#include "Errors.h"
#include "QAVKITDateTime.h"

std::string DateEditFormat(const DateEditSettings& settings) {
  switch (settings.FormatType) {
  case TQAVDateFormatType::edfShortDate:
    return CurrentFormatSettings().ShortDateFormat;
  case TQAVDateFormatType::edfLongDate:
    return CurrentFormatSettings().LongDateFormat;
  case TQAVDateFormatType::edfCustom:
    break;
  }
  // A custom type with an empty Format falls back to the locale's short date format.
  return settings.Format.empty() ? CurrentFormatSettings().ShortDateFormat : settings.Format;
}

std::string DateDisplayText(TDateTime value, const DateEditSettings& settings) {
  // Under the file-time rule, every value at or before 1 January 1601 is blank, not only the exact
  // zero.
  if (settings.BlankWhenFileTimeIsZero && value <= FileTimeZero)
    return {};
  const ScopedSetting<bool> blankZero(BlankZeroResults, settings.BlankWhenZero);
  const ScopedSetting<bool> raise(RaiseConvertErrors, false);
  if (settings.FormatType == TQAVDateFormatType::edfShortDate)
    return DateToStrBlank(value);
  return DateToFormatStr(DateEditFormat(settings), value);
}

TDateTime ReadDateText(std::string_view text, const DateEditSettings& settings, bool checkForErrors,
                       std::string_view typed) {
  // Empty text maps to the edit's blank value, and the file-time rule wins over BlankWhenZero.
  // With neither rule set, the empty text goes on to the parser.
  if (text.empty()) {
    if (settings.BlankWhenFileTimeIsZero)
      return FileTimeZero;
    if (settings.BlankWhenZero)
      return 0;
  }
  const ScopedSetting<TQAV2DigitYr> mode(TwoDigitYearMode, settings.YearDigitType);
  const ScopedSetting<Word> cutOff(TwoDigitYearCutOff, settings.YearCutOff);
  const ScopedSetting<bool> raise(RaiseConvertErrors, checkForErrors);
  try {
    if (settings.FormatType == TQAVDateFormatType::edfShortDate)
      return StrToDateFlex(text, settings.ImplyHistoric);
    return StrToDateFmt(text, DateEditFormat(settings));
  } catch (const EQAVError&) {
    if (checkForErrors)
      throw EConvertError(InvalidDateMessage(typed));
    return 0;
  }
}

TDateTime ReadDateText(std::string_view text, const DateEditSettings& settings,
                       bool checkForErrors) {
  return ReadDateText(text, settings, checkForErrors, text);
}

TDateTime DateOfComponents(int year, int month, int day) {
  // A day past the month's end, such as 31 April, falls back to day 1. An invalid month fails the
  // test and goes to EncodeDateChecked with day 1.
  if (month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonthOf(month, year))
    return EncodeDateChecked(year, month, day);
  return EncodeDateChecked(year, month, 1);
}

TQAVBoundsValidationtype DateBoundsCheck(TDateTime value, const DateEditBounds& bounds) {
  // Years are compared only when year bounds are on; the date bounds are then ignored, even if
  // they are enabled.
  if (bounds.BoundsYearEnable) {
    Word year, month, day;
    SafeDecodeDate(value, year, month, day);
    if (year < bounds.BoundLowerYear)
      return TQAVBoundsValidationtype::evtBelowLower;
    if (year > bounds.BoundUpperYear)
      return TQAVBoundsValidationtype::evtAboveUpper;
  } else if (bounds.BoundsEnabled) {
    if (value < bounds.BoundLower)
      return TQAVBoundsValidationtype::evtBelowLower;
    if (value > bounds.BoundUpper)
      return TQAVBoundsValidationtype::evtAboveUpper;
  }
  return TQAVBoundsValidationtype::evtNone;
}

std::string DateBoundsMessage(TQAVBoundsValidationtype type, const DateEditBounds& bounds) {
  const bool below = type == TQAVBoundsValidationtype::evtBelowLower;
  if (bounds.BoundsYearEnable)
    return BoundsMessage(type,
                         std::to_string(below ? bounds.BoundLowerYear : bounds.BoundUpperYear));
  // The bound is always written out, also when it is day 0.
  const ScopedSetting<bool> blankZero(BlankZeroResults, false);
  const ScopedSetting<bool> raise(RaiseConvertErrors, false);
  return BoundsMessage(type, DateToStrBlank(below ? bounds.BoundLower : bounds.BoundUpper));
}
