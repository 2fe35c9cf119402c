/*
 * Sets the process-wide calendar defaults: Sunday and Saturday off, every Easter and Christmas
 * holiday on.
 */
#include "QAVKITGlobals.h"

std::bitset<8> DefaultNonWorkingDays() {
  std::bitset<8> days;
  days.set(1);
  days.set(7);
  return days;
}

std::bitset<8> NonWorkingDays = DefaultNonWorkingDays();
bool EasterChristmasHolidays = true;
bool EasterSaturdayHoliday = true;
bool EasterMondayHoliday = true;
