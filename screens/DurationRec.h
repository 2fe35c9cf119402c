#pragma once

#include <cstddef>

// One entry of the Durations tool's list.
struct TDurationRec {
  double Value = 0;     // the duration in hours
  bool Deleted = false; // deleted entries stay in the list and no longer count
};

// The list grows by this many places whenever an entry is added to a full list.
inline constexpr std::size_t DurationListGrowth = 100;
