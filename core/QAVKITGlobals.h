#pragma once

#include <bitset>

// Process-wide settings of the routine library, read without locking on the UI thread.

// Days of the week (1 = Sunday .. 7 = Saturday) that are never working days; bit 0 unused.
extern std::bitset<8> NonWorkingDays;
// Good Friday, Easter Sunday and Christmas Day are holidays.
extern bool EasterChristmasHolidays;
// The day before Easter Sunday is a holiday (only with EasterChristmasHolidays).
extern bool EasterSaturdayHoliday;
// The day after Easter Sunday is a holiday (only with EasterChristmasHolidays).
extern bool EasterMondayHoliday;

// The week-end days the library starts with: Sunday and Saturday.
std::bitset<8> DefaultNonWorkingDays();
