#pragma once

#include "TDateTime.h"

#include <string>

// Fixed, locale-independent date texts.

// "YYYYMMDD", e.g. "20120530". Raises EConvertError "Invalid Date/Time" outside the calendar.
std::string DateToDigitStr(TDateTime date);
// ISO year, "-W", ISO week in 2 digits, "-", ISO weekday: 1 January 2010 is "2009-W53-5".
// Raises EConvertError "Invalid Date/Time" outside the calendar.
std::string ISOWeekStr(TDateTime date);
// "#MM/DD/YYYY#", e.g. "#05/30/2012#"; empty when the date cannot be decoded.
std::string DateToAccessStr(TDateTime date);
// "{ d 'YYYY-MM-DD' }"; empty when the date cannot be decoded.
std::string DateToSQLStr(TDateTime date);
// The sign of the zodiac the date falls in ("Capricorn" from 22 December to 19 January); empty
// when the date cannot be decoded.
std::string StarSignStr(TDateTime date);
