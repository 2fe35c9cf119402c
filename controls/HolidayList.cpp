/*
 * Keeps special days in date order and finds one by whole day with a binary search, so FindHoliday
 * needs a list that SortHolidays has ordered.
 */
#include "HolidayList.h"

#include "QAVKITDateTime.h"

#include <algorithm>

void SortHolidays(TQAVHolidayList& list) {
  // Comparing day numbers, not doubles, keeps the ordering strict for any stored value.
  std::sort(list.begin(), list.end(), [](const TQAVHolidayRec& a, const TQAVHolidayRec& b) {
    return DayNumber(a.HolDate) < DayNumber(b.HolDate);
  });
}

int FindHoliday(const TQAVHolidayList& list, TDateTime date, bool& nonWorking) {
  nonWorking = false;
  const int day = DayNumber(date);
  int low = 0;
  int high = static_cast<int>(list.size()) - 1;
  while (low <= high) {
    // This midpoint form cannot overflow int. An empty list makes high -1, so the loop is skipped
    // and -1 is returned.
    const int middle = low + (high - low) / 2;
    const int found = DayNumber(list[static_cast<size_t>(middle)].HolDate);
    if (found == day) {
      nonWorking = list[static_cast<size_t>(middle)].NonWorkingDay;
      return middle;
    }
    if (found < day)
      low = middle + 1;
    else
      high = middle - 1;
  }
  return -1;
}
