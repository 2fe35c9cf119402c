#pragma once

#include "DurationRec.h"

#include <vector>

// The Durations tool's entries (the count is its size). It belongs to the application, not to
// the screen, so the entries survive when the screen is closed and built again.
extern std::vector<TDurationRec> DurationList;

// Start of the run: no entries, room for one block.
void ReserveDurationList();
