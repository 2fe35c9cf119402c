#pragma once

#include <cstdint>
#include <span>

// A calendar span typed into the year/month/day fields of the range screens, and moving a date
// by it.

// The span's components from the largest unit down. A backward span is shown with its first
// non-zero component negative and the later ones as magnitudes, so the sign of the first negative
// component carries down: every later component becomes minus its magnitude.
void CarrySignDown(std::span<std::int64_t> components);

// The whole day `day` moved by `years` (29 February becomes 28 February in a common year), then
// by `months` (the day clipped to the end of the month). A move that leaves the calendar's years
// 1..9999 gives -infinity or +infinity, so that clamping puts it on the working date range's
// nearer end; nothing is raised.
double AddYearsThenMonths(int day, std::int64_t years, std::int64_t months);
