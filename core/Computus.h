#pragma once

#include "TDateTime.h"

// The Easter computus and the lunar numbers of a year. The computus rules are defined for
// years 1..9999.

// 1..19: the year's place in the 19-year lunar cycle.
int GoldenNumber(int year);
// 1..30: the age of the moon on 1 January by the Gregorian rule; a would-be 0 is given as 30.
int Epact(int year);

// Easter Sunday by the Gregorian and by the Julian computus, as fixed days (the Julian one is
// the Orthodox Easter).
int GregorianEasterFixed(int year);
int JulianEasterFixed(int year);

// Gregorian Easter as a date value; "Invalid argument to date encode" outside 1..9999.
TDateTime EasterSundayOf(int year);
TDateTime EasterSundayOfDate(TDateTime date);
TDateTime GoodFridayOf(int year);
