#pragma once

#include <cstddef>
#include <vector>

// One entry of the Durations tool.
struct TDurationRec {
  double Value = 0;     // the duration in hours
  bool Deleted = false; // deleted entries stay in the list and no longer count
};

// The list grows by this many places whenever it is full.
inline constexpr std::size_t DurationListGrowth = 100;

// The Durations tool's entries (the count is its size). It belongs to the application, not to
// the screen, so the entries survive when the screen is closed and built again.
extern std::vector<TDurationRec> DurationList;

// Start of the run: no entries, room for one block.
void ReserveDurationList();
