#pragma once

#include <string>
#include <string_view>

// The messages a date or time edit shows when the text it is left with is no date or time:
// "Invalid Date" or "Invalid Time", a blank and the text as typed.
std::string InvalidDateMessage(std::string_view typed);
std::string InvalidTimeMessage(std::string_view typed);
