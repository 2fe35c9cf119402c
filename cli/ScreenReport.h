#pragma once

#include "LogLine.h"
#include "Report.h"
#include "ResultRow.h"
#include "ScreenOutput.h"

#include <string>

// A calculation screen as the command line reports it: its row table with the two log-box
// states of the calculation lines, worked out once per run.
class ScreenReporter {
public:
  // The screen's calculation line for given log boxes; most screens use GetLogInfo.
  using LogLine = std::string (*)(const ScreenOutput& output, ResultRows rows,
                                  const LogStates& logged);

  explicit ScreenReporter(ResultRows rows, LogLine logLine = &GetLogInfo);

  // Fills report from one Process: the subject (without its separator; none when the screen
  // has none), every row's text (hidden rows included) and the check boxes, and the
  // calculation line with the designed and with every log box checked. The report refers to
  // output's texts.
  void Fill(Report& report, const ScreenOutput& output) const;

private:
  ResultRows rows_;
  LogLine logLine_;
  LogStates designed_;
  LogStates all_;
};
