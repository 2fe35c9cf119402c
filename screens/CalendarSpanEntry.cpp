/*
 * Moves a whole day by a calendar span and puts the sign of a span's components in order.
 * AddYearsThenMonths bounds the span, then checks the resulting year against 1..9999 before each
 * move. As a result AddYears and AddMonths only ever get moves that stay inside, and any other
 * move returns an infinity.
 */
#include "CalendarSpanEntry.h"

#include "QAVKITDateTime.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

constexpr std::int64_t FirstYear = 1;
constexpr std::int64_t LastYear = 9999;

double Outside(std::int64_t year) {
  return year < FirstYear ? -std::numeric_limits<double>::infinity()
                          : std::numeric_limits<double>::infinity();
}

bool InCalendar(std::int64_t year) { return year >= FirstYear && year <= LastYear; }

} // namespace

void CarrySignDown(std::span<std::int64_t> components) {
  bool negative = false;
  for (std::int64_t& c : components) {
    // The int64 minimum has no representable magnitude, so it is kept as it is. For example, {0,
    // -1, 2, 3} becomes {0, -1, -2, -3}.
    if (negative)
      c = c == std::numeric_limits<std::int64_t>::min() ? c : -std::llabs(c);
    else
      negative = c < 0;
  }
}

double AddYearsThenMonths(int day, std::int64_t years, std::int64_t months) {
  // Any move past these leaves the calendar; bounding them first keeps the sums exact.
  years = std::clamp<std::int64_t>(years, -2 * LastYear, 2 * LastYear);
  months = std::clamp<std::int64_t>(months, -24 * LastYear, 24 * LastYear);
  std::int32_t year, month, dayOfMonth;
  DecodeDateInt(day, year, month, dayOfMonth);
  if (!InCalendar(year + years))
    return Outside(year + years);
  const TDateTime moved = AddYears(static_cast<int>(years), static_cast<TDateTime>(day));
  DecodeDateInt(moved, year, month, dayOfMonth);
  const std::int64_t monthIndex = year * 12LL + (month - 1) + months;
  // Floor division, so negative indexes round down. A monthIndex of -1 gives year -1, not 0.
  const std::int64_t newYear = monthIndex >= 0 ? monthIndex / 12 : -((-monthIndex + 11) / 12);
  if (!InCalendar(newYear))
    return Outside(newYear);
  return AddMonths(static_cast<int>(months), moved);
}
