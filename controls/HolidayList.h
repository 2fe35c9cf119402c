#pragma once

#include "TDateTime.h"

#include <string>
#include <vector>

// One special day: a description on a fixed date.
struct TQAVHolidayRec {
  std::string Desc;
  TDateTime HolDate = 0; // whole days
  bool NonWorkingDay = false;
  bool Deleted = false; // marked for removal; kept until the next save leaves it out

  bool operator==(const TQAVHolidayRec&) const = default;
};

using TQAVHolidayList = std::vector<TQAVHolidayRec>;

// Sorts by date, ascending; the order of several special days on one date is not defined.
void SortHolidays(TQAVHolidayList& list);

// Binary search of a list sorted by date, comparing whole days. The index of the first special
// day met on that date, or -1; `nonWorking` receives its flag (False when none is found).
// Records marked deleted still answer.
int FindHoliday(const TQAVHolidayList& list, TDateTime date, bool& nonWorking);
