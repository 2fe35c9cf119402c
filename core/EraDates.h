#pragma once

#include "EraYears.h"

#include <string>
#include <string_view>

// The order of an era date's parts.
enum class TQAVUniDateOrder {
  eudSystem = 0, // as the locale's short date format orders them
  eudDMY = 1,
  eudMDY = 2,
};

// A date with month name, optional weekday name and era year: "Sun 25 Dec 2011 AD" day-first
// (and year-first), "Sunday December 25, 2011 AD" month-first. dow 1..7 (1 = Sunday) puts the
// weekday name in front, 0 leaves it out. Empty when eudSystem finds no day, month or year code
// in the short date format. Never raises.
std::string EraDateToStr(int year, int month, int day, TEraAbbrev era, TQAVUniDateOrder order,
                         bool longDOW, int dow, bool longMonth, std::string_view customCE = {},
                         std::string_view customBCE = {});
