#pragma once

#include <array>
#include <string_view>

// The choices the two range screens share: which date stays put when a distance is typed in
// (FixedRG), and the preset buttons beside the date pickers.

enum class FixedDate {
  First,  // "1st Date Fixed": a typed distance moves the end
  Second, // "2nd Date Fixed": a typed distance moves the start
};

inline constexpr std::array<std::string_view, 2> FixedDateCaptions{"1st Date Fixed",
                                                                   "2nd Date Fixed"};

enum class RangePreset {
  YearToDate,
  ThisYear,
  MonthToDate,
  ThisMonth,
  LastMonth,
  NextMonth,
  SwapDates
};

struct RangePresetButton {
  RangePreset Preset;
  std::string_view Name;
  std::string_view Caption;
};

// The preset buttons in their column order.
inline constexpr std::array<RangePresetButton, 7> RangePresetButtons{{
    {RangePreset::YearToDate, "YTDBtn", "Year To Date"},
    {RangePreset::ThisYear, "ThisYearBtn", "This Year"},
    {RangePreset::MonthToDate, "MTDBtn", "Month To Date"},
    {RangePreset::ThisMonth, "ThisMonthBtn", "This Month"},
    {RangePreset::LastMonth, "LastMonthBtn", "Last Month"},
    {RangePreset::NextMonth, "NextMonthBtn", "Next Month"},
    {RangePreset::SwapDates, "SwapBtn", "Swap Dates"},
}};

// The whole days a preset other than SwapDates sets, for today's date `today`, both inside the
// working date range.
struct DayRange {
  int Start;
  int End;
};
DayRange PresetDays(RangePreset preset, int today);
