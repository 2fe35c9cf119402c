#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A POSIX TZ rule such as "EST5EDT,M3.2.0,M11.1.0" or "<+0530>-5:30", as it stands at the end
// of a zone file (with the extensions of RFC 8536: transition times from -167 to 167 hours).
// Offsets are in POSIX sign: seconds west of UTC, so "EST5" has 18000.

// When one transition happens each year.
struct PosixTransition {
  enum class Form {
    JulianNoLeap, // Jn: day 1..365, 29 February never counted
    ZeroBased,    // n: day 0..365, 29 February counted in leap years
    MonthWeekDay  // Mm.w.d: weekday d (0 = Sunday) of week w (1..4, 5 = last) of month m
  };
  Form form = Form::MonthWeekDay;
  int day = 0;                  // Jn and n: the day; Mm.w.d: the weekday 0..6
  int week = 0;                 // Mm.w.d only: 1..5
  int month = 0;                // Mm.w.d only: 1..12
  std::int32_t time = 2 * 3600; // seconds of local time in force before the transition

  friend bool operator==(const PosixTransition&, const PosixTransition&) = default;
};

struct PosixTZRule {
  std::string standardName;
  std::int32_t standardOffset = 0; // seconds west of UTC
  // Daylight saving, when the rule has it; start and end are in the local time then in force.
  bool hasDaylight = false;
  std::string daylightName;
  std::int32_t daylightOffset = 0;
  PosixTransition start;
  PosixTransition end;
};

// Parses a whole rule; std::nullopt for anything that does not follow the grammar.
std::optional<PosixTZRule> ParsePosixTZ(std::string_view text);
