/*
 * Clamps a time-line value onto the working date range and rounds it to the millisecond.
 */
#include "WorkingMoment.h"

#include "QAVKITDateTime.h"
#include "WorkingDateRange.h"

#include <cmath>

namespace {

constexpr double MSecsPerDay = 86400000.0;

} // namespace

TDateTime WorkingMoment(double linear) {
  if (!(linear >= MinWorkingDate))
    return MinWorkingDate;
  if (linear >= MaxWorkingDate + 1)
    return MaxWorkingDate;
  const double rounded = std::round(linear * MSecsPerDay) / MSecsPerDay;
  // Rounding can reach the day after the range, and that also becomes MaxWorkingDate.
  return LinearToDateTime(rounded >= MaxWorkingDate + 1 ? MaxWorkingDate : rounded);
}
