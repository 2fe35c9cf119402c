#pragma once

// When number and duration edits insert digit grouping.
enum class TQAVSeparatorStyle {
  essNone, // never grouped
  essExit, // grouped whenever the value is displayed
  essAuto, // also regrouped while the user types
};
