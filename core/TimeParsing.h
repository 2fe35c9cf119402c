#pragma once

#include "TDateTime.h"

#include <string_view>

// Tolerant reading of typed times: "1230" and "123045" as digits only; ".", "," or ":" between
// hours, minutes and seconds, a fourth number as milliseconds ("12:30:45:500"); the locale's
// AM and PM designators anywhere, in any letter case, and the forms "am", "a.m.", "a.m", "pm",
// "p.m.", "p.m"; with `allowFirstLetter` the designator's first letter alone ("1:30p"); hour 24
// as 0 ("24:15" is 00:15); a trailing separator is ignored.

// The time of day (0 <= t < 1), 0 for empty text. A text that is no time raises EConvertError
// "Invalid Time", or gives 0 when RaiseConvertErrors is off.
TDateTime StrToTimeFlex(std::string_view text, bool allowFirstLetter = false);

// As StrToTimeFlex, but the designators must be written in the locale's letter case and the
// literal am/pm forms are not read. Empty text gives `def`, and so does a text that is no time
// when RaiseConvertErrors is off.
TDateTime StrToTimeFlexDef(std::string_view text, bool allowFirstLetter, TDateTime def);
