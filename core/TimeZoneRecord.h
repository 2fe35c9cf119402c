#pragma once

#include "PosixTZRule.h"
#include "QAVKITGlobals2.h"
#include "TZifReader.h"

#include <optional>
#include <string>

// Building the time-zone record of one zone of the system's database from its zone file.

// The year a fixed-date rule carries; any non-zero year marks the fixed form.
inline constexpr Word FixedDateRuleYear = 1;

// A POSIX transition in the record's rule layout. The record keeps times of day within
// 00:00..23:59:59, so a time outside that range moves the rule by whole days: a fixed date moves
// within the year (past 31 December it wraps to January); a weekday rule keeps its occurrence
// and moves its weekday ("M3.4.4/26", Thursday 26:00, becomes Friday 02:00 of the 4th week),
// which is exact unless the moved day falls into the next week of the month. A zero-based day
// "n" is taken in a common year, so from 1 March on it is a day early in leap years.
TSystemTime TransitionToSystemTime(const PosixTransition& transition);

// The record of a parsed POSIX rule; KeyName and DisplayName are left empty.
TQAVTimeZoneInfo TimeZoneInfoFromRule(const PosixTZRule& rule);

// "(GMT-05:00) America/New York": the standard offset and the zone id, underscores as blanks.
std::string TimeZoneDisplayName(const std::string& keyName, int bias);

// The record of a zone file: from its POSIX rule, or, in a file without one, from the local
// time type of its last transition without daylight saving. std::nullopt when the rule does
// not parse.
std::optional<TQAVTimeZoneInfo> TimeZoneInfoFromTZif(const std::string& keyName,
                                                     const TZifData& data);
