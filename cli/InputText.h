#pragma once

#include "TDateTime.h"

#include <optional>
#include <string_view>

// Reading the command line's date and time inputs.

// A date and a time of day, kept apart as the screens' date and time edits hold them.
struct DateAndTime {
  TDateTime Date = 0; // whole days
  TDateTime Time = 0; // 0 <= t < 1
};

// ISO "YYYY-MM-DD", else whatever the tolerant date parser reads in the locale (a two-digit
// year, a date without a year, "+n" days from today). Raises EConvertError "Invalid Date - "
// and the text.
TDateTime ReadDateInput(std::string_view text);

// ISO "YYYY-MM-DDTHH:MM[:SS]" or "YYYY-MM-DD HH:MM[:SS]", else date text, a blank and time text
// as the tolerant parsers read them ("30 May 2012 2:30 pm"); the time starts at the last word
// with a time separator. Raises EConvertError
// "Invalid Date/Time - " and the text.
DateAndTime ReadDateTimeInput(std::string_view text);

// The strict ISO forms alone, for the clock options: nullopt for any other text or a day that
// does not exist.
std::optional<TDateTime> ReadIsoDate(std::string_view text);
std::optional<DateAndTime> ReadIsoDateTime(std::string_view text);
