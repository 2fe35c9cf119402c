#pragma once

#include "TDateTime.h"

#include <cstdint>
#include <string>
#include <vector>

// The platform's date-time record. As a transition rule it has two forms: with wYear 0 it
// recurs on occurrence wDay (1..4, 5 = last) of weekday wDayOfWeek (0 = Sunday) in wMonth;
// with a non-zero wYear it is the fixed wMonth and wDay of whichever year is evaluated.
// wMonth 0 means no rule.
struct TSystemTime {
  Word wYear = 0;
  Word wMonth = 0;
  Word wDayOfWeek = 0;
  Word wDay = 0;
  Word wHour = 0;
  Word wMinute = 0;
  Word wSecond = 0;
  Word wMilliseconds = 0;

  friend bool operator==(const TSystemTime&, const TSystemTime&) = default;
};

// One time zone. Biases are minutes: UTC = local standard time + Bias (UTC-5 has 300);
// StandardBias or DaylightBias is added to Bias while that time is in force.
struct TQAVTimeZoneInfo {
  std::string KeyName;
  std::string DisplayName;
  std::int32_t Bias = 0;
  std::string StandardName;
  TSystemTime StandardDate;
  std::int32_t StandardBias = 0;
  std::string DaylightName;
  TSystemTime DaylightDate;
  std::int32_t DaylightBias = 0;
  bool UseDaylightTime = false;

  friend bool operator==(const TQAVTimeZoneInfo&, const TQAVTimeZoneInfo&) = default;
};

using TQAVTimeZoneArray = std::vector<TQAVTimeZoneInfo>;
