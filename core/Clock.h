#pragma once

#include "TDateTime.h"

#include <optional>

// The one source of "now" for the whole program: the local wall clock, unless pinned.
// Tests and the command line (--today, --now) pin it so that results are reproducible.
TDateTime ClockNow();

// Pins the clock to a fixed local date-time; std::nullopt returns to the real clock.
void PinClock(std::optional<TDateTime> pinned);
