#pragma once

#include <cstdint>

// A colour number: 0 and above is 0x00BBGGRR; a top byte of 0xFF names a system colour by the
// index in its low byte, so system colours are negative (info background is -16777192).
using TColor = std::int32_t;

constexpr TColor RGBColor(int red, int green, int blue) {
  return static_cast<TColor>(red | (green << 8) | (blue << 16));
}

constexpr TColor SystemColor(int index) {
  return static_cast<TColor>(static_cast<std::uint32_t>(0xFF000000u) |
                             static_cast<std::uint32_t>(index));
}

static_assert(SystemColor(24) == -16777192);
static_assert(RGBColor(240, 255, 255) == 16777200);
