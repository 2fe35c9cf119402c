#pragma once

#include <string>
#include <string_view>

// The units of a duration, largest first.
enum class TQAVDurationType { dtWeeks, dtDays, dtHrs, dtMins, dtSecs };

// How many of `unit` make one of the next larger unit: 7 days, 24 hours, 60 minutes,
// 60 seconds; 1 for weeks, the largest unit.
int UnitFactor(TQAVDurationType unit);
// How many of `unit` make one day: 1/7 week, 1 day, 24 hours, 1440 minutes, 86400 seconds.
double UnitsPerDay(TQAVDurationType unit);

// The separator between the units of a split duration and the unit names shown after it and
// recognised in typed text.
struct DurationTexts {
  std::string DurationSeparator = ":";
  std::string SuffixWeeks = "weeks";
  std::string SuffixDays = "days";
  std::string SuffixHrs = "hours";
  std::string SuffixMins = "mins";
  std::string SuffixSecs = "secs";

  const std::string& Suffix(TQAVDurationType unit) const;
};

// A duration of `value` units of `first` as text. When `first` is a larger unit than `last`
// the value is split into every unit from `first` down to `last` ("36:00:00.00" for 36 hours
// down to seconds); the last unit carries `decimals` (0..18, rounded half to even) and every
// other unit is whole. Otherwise the value is one number with `decimals`. Grouping (the
// locale's separators) applies to the leading number; `trimZeros` drops trailing zero
// decimals; `showUnits` appends a blank and the suffix of `first`. A value below zero is "-"
// and the split of its magnitude. Zero is written out as zeros; NaN and infinities give "".
std::string DurationToStr(double value, TQAVDurationType first, TQAVDurationType last, int decimals,
                          bool showUnits, bool thousands, bool trimZeros,
                          const DurationTexts& texts = {});

// A typed duration. The first suffix found anywhere in the text (letter case ignored; days,
// weeks, hours, minutes, seconds in that order) sets `unit`; otherwise `unit` stays as given.
// The text before the suffix is split at the separator: the first number counts in `unit`,
// each next one in the next smaller unit, and once seconds are reached the rest of the text
// is one number of seconds. A leading "-" negates the whole duration ("-1:30" is -1.5 hours).
// Numbers are read tolerantly (unreadable parts count as 0). The result is in `unit`.
double StrToDuration(std::string_view text, TQAVDurationType& unit,
                     const DurationTexts& texts = {});
