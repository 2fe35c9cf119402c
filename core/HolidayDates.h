#pragma once

#include "TDateTime.h"

// Fixed and weekday-ruled holidays of a Gregorian year 1..9999 as date values; other years
// raise "Invalid argument to date encode".

TDateTime ChristmasDayOf(int year);
TDateTime ChristmasDayOfDate(TDateTime date);
// First Monday of September.
TDateTime LaborDayUSOf(int year);
// Last Monday of May.
TDateTime MemorialDayUSOf(int year);
// Fourth Thursday of November.
TDateTime ThanksgivingUSOf(int year);
// Second Monday of October.
TDateTime ThanksgivingCanOf(int year);
