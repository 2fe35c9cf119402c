/*
 * Turns a preset button and today's day number into the whole days it sets, keeping both days on
 * the working date range.
 */
#include "RangeChoices.h"

#include "QAVKITDateTime.h"
#include "WorkingDateRange.h"

#include <stdexcept>

namespace {

int WorkingDay(double day) { return static_cast<int>(ClampToWorkingRange(day)); }

} // namespace

DayRange PresetDays(RangePreset preset, int today) {
  // Today is clamped first, so the month and year functions only see days inside the range.
  today = WorkingDay(today);
  switch (preset) {
  case RangePreset::YearToDate:
    return {DayNumber(StartOfYear(today)), today};
  case RangePreset::ThisYear:
    return {DayNumber(StartOfYear(today)), DayNumber(EndOfYear(today))};
  case RangePreset::MonthToDate:
    return {DayNumber(StartOfMonth(today)), today};
  case RangePreset::ThisMonth:
    return {DayNumber(StartOfMonth(today)), DayNumber(EndOfMonth(today))};
  case RangePreset::LastMonth: {
    const int last = DayNumber(StartOfMonth(today)) - 1;
    // When the month before lies outside the range, both days become the range's first day.
    if (last < MinWorkingDate)
      return {WorkingDay(last), WorkingDay(last)};
    return {WorkingDay(DayNumber(StartOfMonth(last))), last};
  }
  case RangePreset::NextMonth: {
    // The month after December 9999 lies outside the calendar: both dates stay on its last day.
    const int first = DayNumber(EndOfMonth(today)) + 1;
    if (first > MaxWorkingDate)
      return {WorkingDay(first), WorkingDay(first)};
    return {first, DayNumber(EndOfMonth(first))};
  }
  case RangePreset::SwapDates:
    break;
  }
  // SwapDates reaches here, and so does any value outside the enum.
  throw std::invalid_argument("SwapDates sets no days of its own");
}
