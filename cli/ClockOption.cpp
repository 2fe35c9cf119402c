/*
 * Splits the real clock into day and time of day. --now replaces both, then --today replaces the
 * day, and the clock is pinned to the composed value.
 */
#include "ClockOption.h"

#include "Clock.h"
#include "InputText.h"
#include "QAVKITDateTime.h"
#include "UsageError.h"

void ApplyClockOptions(const std::optional<std::string>& today,
                       const std::optional<std::string>& now) {
  if (!today && !now)
    return;
  const TDateTime real = ClockNow();
  DateAndTime pinned{static_cast<TDateTime>(DayNumber(real)), TimeOfDay(real)};
  if (now) {
    const auto moment = ReadIsoDateTime(*now);
    if (!moment)
      throw UsageError("--now takes \"YYYY-MM-DD HH:MM:SS\", not '" + *now + "'");
    pinned = *moment;
  }
  if (today) {
    const auto date = ReadIsoDate(*today);
    if (!date)
      throw UsageError("--today takes YYYY-MM-DD, not '" + *today + "'");
    // Applied after --now, so when both are given the day comes from --today.
    pinned.Date = *date;
  }
  PinClock(ComposeDateTime(static_cast<int>(pinned.Date), pinned.Time));
}
