/*
 * Holds the Durations tool's entries for the whole run and resets them, empty and with room
 * reserved.
 */
#include "DurationList.h"

std::vector<TDurationRec> DurationList;

void ReserveDurationList() {
  DurationList.clear();
  DurationList.reserve(DurationListGrowth);
}
