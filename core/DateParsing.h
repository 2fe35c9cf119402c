#pragma once

#include "TDateTime.h"

#include <string_view>

// Tolerant reading of typed dates in the locale's short date order and separator. Accepted:
// any of "-", "/", "\", " ", ".", "," between the numbers; a month name in place of the month
// number; a weekday name (ignored); a year of two digits (expanded by TwoDigitYearMode) or none
// (this year); a bare day (this month); runs of 4, 6 or 8 digits ("1503", "150312",
// "15032012"); "+n" and "-n" for n days from today.

// The date (whole day), 0 for empty text. A text that is no date raises EConvertError
// "Invalid Date - " and the text, or gives 0 when RaiseConvertErrors is off. With
// `implyHistoric` a date typed without a year that would lie after today is taken from last
// year.
TDateTime StrToDateFlex(std::string_view text, bool implyHistoric = false);

// The date, or `def` for empty or unreadable text. Stricter than StrToDateFlex: weekday names
// and leading separators are not tolerated. An offset beyond the calendar raises as
// StrToDateFlex does when RaiseConvertErrors is on.
TDateTime StrToDateFlexDef(std::string_view text, TDateTime def);

// StrToDateFlex and StrToDateFlexDef with the day-month-year order taken from `format` in
// place of the short date format.
TDateTime StrToDateFmt(std::string_view text, std::string_view format);
TDateTime StrToDateFmtDef(std::string_view text, std::string_view format, TDateTime def);

// The date of "YYYYMMDD". Raises EConvertError "Invalid Date" for a text shorter than 8
// characters and "Invalid argument to date encode" for a date that does not exist.
TDateTime DigitStrToDate(std::string_view text);

// The first month (1..12) whose short, then long, name starts with the text, ignoring letter
// case: "Ju" is June, "Sept" September; 0 when none does or the text is empty.
int MonthNameToMonth(std::string_view text);
