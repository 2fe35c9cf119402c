#include "Clock.h"

#include <ctime>

namespace {

std::optional<TDateTime> pinnedNow;

// Days from 30 December 1899 to 1 January 1970.
constexpr double UnixEpochDay = 25569.0;

} // namespace

TDateTime ClockNow() {
  if (pinnedNow)
    return *pinnedNow;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  // timegm of the broken-down local time gives the local wall clock as seconds since 1970.
  const time_t wallSeconds = timegm(&local);
  const double ms = static_cast<double>(now.tv_nsec / 1000000);
  return UnixEpochDay + (static_cast<double>(wallSeconds) + ms / 1000.0) / 86400.0;
}

void PinClock(std::optional<TDateTime> pinned) { pinnedNow = pinned; }
