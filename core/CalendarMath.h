#pragma once

#include <cstdint>

// Floor division and its non-negative remainder for a positive divisor, the arithmetic every
// calendar conversion is written in. The divisors are the calendars' own constants (7, 19, 1461,
// 146097, ...), so these stay inline and the zero check of FloorDiv is not needed here. The
// operands are 64-bit so that no intermediate product of a year or day count can overflow.
constexpr std::int64_t FloorQuot(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}

constexpr std::int64_t FloorMod(std::int64_t a, std::int64_t b) {
  const std::int64_t r = a % b;
  return r < 0 ? r + b : r;
}

static_assert(FloorQuot(-7, 2) == -4 && FloorQuot(-8, 2) == -4 && FloorQuot(7, 2) == 3);
static_assert(FloorMod(-6, 7) == 1 && FloorMod(13, 7) == 6);
