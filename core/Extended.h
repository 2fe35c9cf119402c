#pragma once

#include <cmath>

// The extended-precision float of the number routines: 80-bit on x86-64 Linux.
using Extended = long double;

// Magnitudes below the smallest positive double (about 4.9e-324) count as zero.
inline constexpr Extended ZeroThreshold = 4.9406564584124654e-324L;

inline bool FloatIsZero(Extended x) { return std::fabs(x) < ZeroThreshold; }
