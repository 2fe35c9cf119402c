#include "SpinRange.h"

#include <algorithm>
#include <limits>

namespace {

// value + amount without overflowing; the result is clamped by the caller.
std::int64_t SaturatingAdd(std::int64_t value, std::int64_t amount) {
  std::int64_t sum;
  if (!__builtin_add_overflow(value, amount, &sum))
    return sum;
  return amount > 0 ? std::numeric_limits<std::int64_t>::max()
                    : std::numeric_limits<std::int64_t>::min();
}

} // namespace

void SpinRange::SetMin(std::int64_t value) {
  Min = value;
  Max = std::max(Max, value);
}

void SpinRange::SetMax(std::int64_t value) {
  Max = value;
  Min = std::min(Min, value);
}

// Min wins should the fields have been set crosswise directly.
std::int64_t SpinRange::Clamp(std::int64_t value) const {
  return std::max(Min, std::min(value, Max));
}

std::int64_t SpinRange::Step(std::int64_t value, std::int64_t amount, bool wrap) const {
  const std::int64_t v = Clamp(value);
  const std::int64_t next = SaturatingAdd(v, amount);
  if (next > Max)
    return wrap && v == Max ? Min : Max;
  if (next < Min)
    return wrap && v == Min ? Max : Min;
  return next;
}
