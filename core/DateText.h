#pragma once

#include "TDateTime.h"

#include <string>
#include <string_view>

// Dates and times to text in the locale's formats. A value that cannot be formatted gives an
// empty text, and raises EConvertError as well when RaiseConvertErrors is on. Under
// BlankZeroResults a value of (nearly) 0 gives an empty text.

// The short date text; blank within 1 ms of 0.
std::string DateToStrBlank(TDateTime date);
// The value in a pattern of the date-time pattern language; blank within 1 ms of 0.
std::string DateToFormatStr(std::string_view format, TDateTime date);
// As DateToFormatStr; blank within 0.000001 day of 0.
std::string DateTimeToFormatStr(std::string_view format, TDateTime date);
// Hour (not padded), time separator, minute in 2 digits, on the 24-hour clock: "9:05".
std::string TimeToStrHM(TDateTime date);
// DateToStrBlank, a blank and TimeToStrHM; empty when the date text is blank.
std::string DateTimeToStrBlank(TDateTime date);
