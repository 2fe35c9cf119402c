#pragma once

#include "LogLine.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Everything one run of a screen's Process shows: the subject that starts its calculation line,
// the displayed text of every result row (in the order of the screen's row table) and the
// states of its read-only check boxes.
struct ScreenOutput {
  std::string Subject; // the inputs as displayed, with the screen's separator
  std::vector<std::string> Texts;
  std::vector<std::pair<std::string_view, bool>> CheckBoxes; // {"LeapYearCB", true}
};

inline std::string GetLogInfo(const ScreenOutput& output, ResultRows rows,
                              const LogStates& logged) {
  return GetLogInfo(output.Subject, rows, output.Texts, logged);
}
