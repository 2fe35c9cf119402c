/*
 * Turns zone data into TQAVTimeZoneInfo records with a bias in minutes west of UTC, a daylight
 * bias and transition dates. TimeZoneInfoFromTZif prefers the file's POSIX footer rule, converted
 * by TimeZoneInfoFromRule and TransitionToSystemTime. Without a footer, it takes the offset in
 * force after the last transition. Day and second arithmetic uses floor division, so negative
 * transition times land on the previous day.
 */
#include "TimeZoneRecord.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::int32_t SecondsPerDay = 86400;
constexpr int DaysInCommonYear = 365;
constexpr std::array<int, 13> CommonYearMonthStarts = {0,   31,  59,  90,  120, 151, 181,
                                                       212, 243, 273, 304, 334, 365};

// Rounds toward negative infinity; for example, FloorDiv(-1, 86400) is -1 and FloorMod(-1, 7) is
// 6, where plain / and % give 0 and -1.
int FloorDiv(int a, int b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }
int FloorMod(int a, int b) { return a - b * FloorDiv(a, b); }

// Minutes of an offset in seconds, to the nearest minute (old local mean times have seconds).
std::int32_t MinutesOf(std::int32_t seconds) {
  // lround rounds halves away from zero; for example, 5430 s is 90.5 min and becomes 91.
  return static_cast<std::int32_t>(std::lround(seconds / 60.0));
}

// Day of a common year, 0-based, of a fixed-date rule.
int ZeroBasedDayOf(const PosixTransition& t) {
  return t.form == PosixTransition::Form::JulianNoLeap ? t.day - 1 : t.day;
}

// RFC 8536: daylight saving all year is written as a start on 1 January 00:00 and an end on
// 31 December at 24:00 plus the daylight shift, leaving no standard time at all.
bool DaylightAllYear(const PosixTZRule& rule) {
  const PosixTransition& s = rule.start;
  const PosixTransition& e = rule.end;
  // With standard offset 18000 and daylight offset 14400, the end must be at least 90000 s, which
  // is J365 at 25:00.
  return s.form != PosixTransition::Form::MonthWeekDay && ZeroBasedDayOf(s) == 0 && s.time == 0 &&
         e.form == PosixTransition::Form::JulianNoLeap && e.day == 365 &&
         e.time >= SecondsPerDay + rule.standardOffset - rule.daylightOffset;
}

} // namespace

TSystemTime TransitionToSystemTime(const PosixTransition& t) {
  // Times may be negative or past 24 h; for example, -3600 gives days -1 and 23:00 on the previous
  // day.
  const int days = FloorDiv(t.time, SecondsPerDay);
  const int seconds = t.time - days * SecondsPerDay;
  TSystemTime st;
  st.wHour = static_cast<Word>(seconds / 3600);
  st.wMinute = static_cast<Word>(seconds / 60 % 60);
  st.wSecond = static_cast<Word>(seconds % 60);
  if (t.form == PosixTransition::Form::MonthWeekDay) {
    st.wMonth = static_cast<Word>(t.month);
    st.wDay = static_cast<Word>(t.week);
    // The weekday moves with the day overflow, while the week number in wDay is kept as it is.
    st.wDayOfWeek = static_cast<Word>(FloorMod(t.day + days, 7));
    return st;
  }
  // Wraps within a 365-day year; for example, J365 at 25:00 is day 364 plus 1, giving 1 January
  // 01:00, and J60 is day 59, giving 1 March.
  const int day = FloorMod(ZeroBasedDayOf(t) + days, DaysInCommonYear);
  int month = 1;
  while (CommonYearMonthStarts[month] <= day)
    ++month;
  st.wYear = FixedDateRuleYear;
  st.wMonth = static_cast<Word>(month);
  st.wDay = static_cast<Word>(day - CommonYearMonthStarts[month - 1] + 1);
  return st;
}

TQAVTimeZoneInfo TimeZoneInfoFromRule(const PosixTZRule& rule) {
  TQAVTimeZoneInfo info;
  info.Bias = MinutesOf(rule.standardOffset);
  info.StandardName = rule.standardName;
  if (!rule.hasDaylight)
    return info;
  if (DaylightAllYear(rule)) {
    info.Bias = MinutesOf(rule.daylightOffset);
    info.StandardName = rule.daylightName;
    return info;
  }
  info.UseDaylightTime = true;
  info.DaylightName = rule.daylightName;
  // Measured relative to the standard bias; for example, offsets 18000 and 14400 give Bias 300 and
  // DaylightBias -60.
  info.DaylightBias = MinutesOf(rule.daylightOffset) - info.Bias;
  info.DaylightDate = TransitionToSystemTime(rule.start);
  info.StandardDate = TransitionToSystemTime(rule.end);
  return info;
}

std::string TimeZoneDisplayName(const std::string& keyName, int bias) {
  // Bias counts west, so for example 300 becomes -300 and prints as (GMT-05:00).
  const int offset = -bias;
  const int magnitude = std::abs(offset);
  char prefix[32];
  std::snprintf(prefix, sizeof prefix, "(GMT%c%02d:%02d) ", offset < 0 ? '-' : '+', magnitude / 60,
                magnitude % 60);
  std::string name = prefix + keyName;
  for (char& c : name)
    if (c == '_')
      c = ' ';
  return name;
}

std::optional<TQAVTimeZoneInfo> TimeZoneInfoFromTZif(const std::string& keyName,
                                                     const TZifData& data) {
  TQAVTimeZoneInfo info;
  if (!data.footer.empty()) {
    const auto rule = ParsePosixTZ(data.footer);
    if (!rule)
      return std::nullopt;
    info = TimeZoneInfoFromRule(*rule);
  } else {
    if (data.types.empty())
      return std::nullopt;
    // Before the first transition, and in a file without any, the first type is in force.
    const auto& type = data.types[data.transitionTypes.empty() ? 0 : data.transitionTypes.back()];
    // utcOffset counts east, so 3600 s gives Bias -60.
    info.Bias = MinutesOf(-type.utcOffset);
    info.StandardName = type.abbreviation;
  }
  info.KeyName = keyName;
  info.DisplayName = TimeZoneDisplayName(keyName, info.Bias);
  return info;
}
