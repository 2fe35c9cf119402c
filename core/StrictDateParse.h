#pragma once

#include "FormatSettings.h"
#include "TDateTime.h"

#include <optional>
#include <string_view>

// The strict final parsers the tolerant ones end in. Blanks may stand around the numbers and
// the separators; nothing else is tolerated.

// Three numbers separated by the locale's date separator, in the order of `format` (see
// DateOrderOf); the year is taken as written (1..9999). No value when the text is not a date.
std::optional<TDateTime>
TryStrictStrToDate(std::string_view text, std::string_view format,
                   const FormatSettings& settings = CurrentFormatSettings());
// The same; raises EConvertError "Invalid Date".
TDateTime StrictStrToDate(std::string_view text, std::string_view format,
                          const FormatSettings& settings = CurrentFormatSettings());

// Hours, time separator, minutes, optionally time separator and seconds, optionally decimal
// separator and milliseconds, optionally the AM or PM designator (any letter case; hours 0..12
// then). The result is the fraction of a day. No value when the text is not a time.
std::optional<TDateTime>
TryStrictStrToTime(std::string_view text, const FormatSettings& settings = CurrentFormatSettings());
// The same; raises EConvertError "Invalid Time".
TDateTime StrictStrToTime(std::string_view text,
                          const FormatSettings& settings = CurrentFormatSettings());
