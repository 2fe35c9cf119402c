#pragma once

#include "TDateTime.h"

// The dates the calculation screens work with, 1 January 1600 .. 31 December 9999: typed dates,
// day numbers and offsets are clamped to this range. Fixed for the whole run, so a screen built
// on its own (in a test, or before the main window) sees the same range as the running program.
inline constexpr TDateTime MinWorkingDate = -109571;
inline constexpr TDateTime MaxWorkingDate = MaxDateDay;

// A date below the range gives its first day, one above it its last day; NaN gives the first.
inline constexpr TDateTime ClampToWorkingRange(TDateTime date) {
  if (!(date >= MinWorkingDate))
    return MinWorkingDate;
  return date > MaxWorkingDate ? MaxWorkingDate : date;
}
