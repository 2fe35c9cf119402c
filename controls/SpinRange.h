#pragma once

#include <cstdint>

// The bounds and stepping of a spin edit (year spin edits and the number spin edits).
struct SpinRange {
  std::int64_t Min = 0;
  std::int64_t Max = 100;

  // Setting Max below Min moves Min down to it, and setting Min above Max moves Max up.
  void SetMin(std::int64_t value);
  void SetMax(std::int64_t value);

  std::int64_t Clamp(std::int64_t value) const;
  // One step (the buttons and arrow keys with Step, Page Up and Down with PageStep; a negative
  // amount steps down) from `value` clamped first. A step past a bound stops at the bound,
  // except that with `wrap` a step from the bound itself jumps to the other bound.
  std::int64_t Step(std::int64_t value, std::int64_t amount, bool wrap) const;
};
