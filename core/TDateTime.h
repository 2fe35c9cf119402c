#pragma once

#include <cstdint>

// A date and time of day: the whole part counts days from 30 December 1899 (day 0), the
// fraction is the time of day. Before day 0 the whole part is negative and the time of day is
// the absolute value of the fraction (-1.25 is 29 December 1899, 06:00).
using TDateTime = double;

using Word = std::uint16_t;

// Day numbers of the valid calendar range, 1 January 0001 and 31 December 9999.
inline constexpr int MinDateDay = -693593;
inline constexpr int MaxDateDay = 2958465;
