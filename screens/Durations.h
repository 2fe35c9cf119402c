#pragma once

#include "DurationEditText.h"
#include "DurationRec.h"
#include "NumberPreferences.h"
#include "ResultRow.h"
#include "ScreenOutput.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The Durations tool: a list of durations typed as hours and minutes, hours, minutes and
// seconds, or minutes and seconds, and their total. The entries live in the application's list
// (the count is its size), which outlives the screen; the screen holds its list box and total.

// The choices of TypeRG, in its order.
enum class DurationsFormat { HoursMinutes, HoursMinutesSeconds, MinutesSeconds };

inline constexpr std::array<std::string_view, 3> DurationsFormatCaptions{
    "hours : minutes", "hours : minutes : seconds", "minutes : seconds"};

// The first and last unit a format shows.
struct DurationUnits {
  TQAVDurationType DurTypeStart;
  TQAVDurationType DurTypeEnd;
};

DurationUnits UnitsOfFormat(DurationsFormat format);

// DurEdit and TotalDuration as UpdateControls leaves them: split into the format's units with
// "Decimal Places" and "Trim Trailing Zeroes", suffixes "d" and "hrs"; the total is blank when
// zero. The Durations tool reads typed durations with DurEdit's settings (ReadDurationText).
DurationEditSettings DurEditSettings(DurationsFormat format, const NumberPreferences& prefs);
DurationEditSettings TotalDurationSettings(DurationsFormat format, const NumberPreferences& prefs);

// One line of the list box and the index of the entry it shows.
struct DurationsItem {
  std::string Text;
  std::size_t Index;

  friend bool operator==(const DurationsItem&, const DurationsItem&) = default;
};

// What the screen holds beside the application's list. It opens with the first format, an
// empty list box and a zero total, whatever the list holds.
struct DurationsInput {
  DurationsFormat Format = DurationsFormat::HoursMinutes;
  std::vector<DurationsItem> LB;
  double TotalDays = 0; // TotalDuration's value
};

// The list box and the total, for the command line and the copy. The tool has no log.
inline constexpr std::array<ResultRow, 2> DurationsRows{{
    {"LB", "", "", "", 0, "", RowKind::Text},
    {"TotalDuration", "Total", "", "", 0, "", RowKind::Text},
}};

// The texts of the two rows: the list box's lines, each ended by a line break, and the total as
// its edit shows it. No subject, no check boxes.
ScreenOutput ProcessDurations(const DurationsInput& input, const NumberPreferences& prefs);

// Copy: every list line, each ended by a line break, then "Total: " and the total's text.
std::string DurationsCopyText(const ScreenOutput& output);

// RefreshLB (Compute, a new format, new decimal places): the list box rebuilt from the entries
// not deleted, in the format's units ("Decimal Places" decimals, trimmed with "Trim Trailing
// Zeroes", the first unit's suffix after a blank, no grouping), and the total of those entries.
DurationsInput RefreshLB(std::span<const TDurationRec> list, DurationsFormat format,
                         const NumberPreferences& prefs);

// Add: a new entry of `days` (DurEdit's value) at the end of the list, which grows by
// DurationListGrowth places when it is full; the list box gets DurEdit's text and the total
// grows by the entry.
DurationsInput AddDuration(std::vector<TDurationRec>& list, const DurationsInput& screen,
                           double days, const NumberPreferences& prefs);

// Delete: the entry of the selected list line (a row of LB) marked deleted and taken off the
// total, and the line removed. No selection, or a row past the list box, changes nothing.
DurationsInput DeleteDuration(std::vector<TDurationRec>& list, const DurationsInput& screen,
                              std::optional<std::size_t> selected);

// Clear: no entries (the list keeps its room), an empty list box, a zero total.
DurationsInput ClearDurations(std::vector<TDurationRec>& list, const DurationsInput& screen);
