#pragma once

#include "BoundsMessage.h"
#include "ConversionSettings.h"
#include "FormatSettings.h"
#include "TDateTime.h"

#include <string>
#include <string_view>

enum class TQAVDateFormatType { edfShortDate, edfLongDate, edfCustom };

// The date value of 1 January 1601, the zero of the operating system's file time.
inline constexpr TDateTime FileTimeZero = -109205;

// What shapes the text of a date edit and how it reads typed text. BlankWhenZero is the
// effective rule (the Date... blank rules of the linked TQAVUICtrl, or the edit's own).
struct DateEditSettings {
  TQAVDateFormatType FormatType = TQAVDateFormatType::edfShortDate;
  // The format of edfCustom, in the date-time pattern language; empty stands for the locale's
  // short date format, so that the default follows the locale.
  std::string Format;
  // A date typed without a year that would lie after today is taken from last year.
  bool ImplyHistoric = false;
  Word YearCutOff = TwoDigitYearCutOff;
  TQAV2DigitYr YearDigitType = TwoDigitYearMode;
  bool BlankWhenZero = false;
  // Excludes BlankWhenZero: the zero file time is shown as, and an empty text read as, 1601.
  bool BlankWhenFileTimeIsZero = false;
};

// The format the edit writes and reads with: the locale's short or long date format, or Format.
std::string DateEditFormat(const DateEditSettings& settings);

// The text of a date edit holding `value` (a null edit shows its null display instead). The
// library's blank-zero switch follows BlankWhenZero for the call; a value that cannot be
// formatted gives an empty text.
std::string DateDisplayText(TDateTime value, const DateEditSettings& settings);

// ConvertText of a date edit: the tolerant date parser with the edit's two-digit-year rule in
// force for the call (the library-wide settings are restored afterwards). Text that is no date
// gives 0 when converting silently, and with `checkForErrors` raises EConvertError
// "Invalid Date", a blank and `typed` (the text before OnBeforeConvert rewrote it).
TDateTime ReadDateText(std::string_view text, const DateEditSettings& settings, bool checkForErrors,
                       std::string_view typed);
TDateTime ReadDateText(std::string_view text, const DateEditSettings& settings,
                       bool checkForErrors);

// The date a date edit holds after its Year, Month or Day was set: the three components, or day
// 1 of that month when the day does not exist in it (31 with month 2 gives 1 February). Raises
// EConvertError for a year or month outside the calendar.
TDateTime DateOfComponents(int year, int month, int day);

// The date range an edit checks on exit: the years with BoundsYearEnable, else the dates with
// BoundsEnabled (the two exclude each other).
struct DateEditBounds {
  bool BoundsEnabled = false;
  TDateTime BoundLower = 0;
  TDateTime BoundUpper = 0;
  bool BoundsYearEnable = false;
  Word BoundLowerYear = 0;
  Word BoundUpperYear = 0;
};

TQAVBoundsValidationtype DateBoundsCheck(TDateTime value, const DateEditBounds& bounds);
// The bound as a whole year, or as short date text.
std::string DateBoundsMessage(TQAVBoundsValidationtype type, const DateEditBounds& bounds);
