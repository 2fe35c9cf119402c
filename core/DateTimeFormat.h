#pragma once

#include "FormatSettings.h"
#include "TDateTime.h"

#include <string>
#include <string_view>

// Formats a date-time with the date-time pattern language (letters in either case):
//   d dd          day of month, plain or padded to 2 digits
//   ddd dddd      short or long weekday name
//   ddddd dddddd  the short or long date format;  c  short date, then long time if not midnight
//   m mm          month, plain or padded (minutes when right after h or hh)
//   mmm mmmm      short or long month name
//   yy yyyy       year in 2 or 4 digits
//   h hh          hour, plain or padded; 12-hour clock when the pattern has an am/pm code
//   n nn  s ss    minute and second, plain or padded
//   z zzz         millisecond, plain or padded to 3 digits
//   t tt          the short or long time format
//   am/pm a/p     "am"/"pm" or "a"/"p" in the letter case written; ampm the locale's designators
//   / :           the locale's date and time separators
//   '...' "..."   quoted text, copied as it stands
// Every other character is copied. Raises EConvertError "Invalid Date/Time" for a value outside
// 1 January 0001 .. 31 December 9999 or not a number.
std::string FormatDateTime(std::string_view format, TDateTime value,
                           const FormatSettings& settings = CurrentFormatSettings());
