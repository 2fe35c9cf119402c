#pragma once

#include <optional>
#include <string>

// Pins the clock for --today and --now: the date from --today, else from --now; the time of
// day from --now, else the real clock's. Without either the clock runs. A text that is not
// the ISO form raises UsageError.
void ApplyClockOptions(const std::optional<std::string>& today,
                       const std::optional<std::string>& now);
