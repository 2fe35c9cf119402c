/*
 * Keeps the Durations screen state in step with the application's entry list. RefreshLB rebuilds
 * the list box and the total from the entries not deleted. AddDuration, DeleteDuration and
 * ClearDurations change the list and patch a copy of the screen state. Entries hold hours, the
 * total holds days, and each line carries its entry's list index.
 */
#include "Durations.h"

namespace {

// DurEdit's suffixes; FormCreate makes its hour, minute and second suffixes the ones every
// duration text of the tool appends.
DurationTexts DurationsTexts() {
  DurationTexts texts;
  texts.SuffixDays = "d";
  texts.SuffixHrs = "hrs";
  return texts;
}

} // namespace

DurationUnits UnitsOfFormat(DurationsFormat format) {
  switch (format) {
  case DurationsFormat::HoursMinutesSeconds:
    return {TQAVDurationType::dtHrs, TQAVDurationType::dtSecs};
  case DurationsFormat::MinutesSeconds:
    return {TQAVDurationType::dtMins, TQAVDurationType::dtSecs};
  case DurationsFormat::HoursMinutes:
    break;
  }
  return {TQAVDurationType::dtHrs, TQAVDurationType::dtMins};
}

DurationEditSettings DurEditSettings(DurationsFormat format, const NumberPreferences& prefs) {
  const DurationUnits units = UnitsOfFormat(format);
  DurationEditSettings settings;
  settings.DurationType = units.DurTypeStart;
  settings.LastDurationType = units.DurTypeEnd;
  settings.ShowDurationSeparators = true;
  settings.DecimalPlaces = prefs.DecimalPlaces;
  settings.TrimTrailingZeroes = prefs.TrimTrailingZeroes;
  settings.Texts = DurationsTexts();
  return settings;
}

DurationEditSettings TotalDurationSettings(DurationsFormat format, const NumberPreferences& prefs) {
  DurationEditSettings settings = DurEditSettings(format, prefs);
  settings.BlankWhenZero = true;
  return settings;
}

// Texts[0] is the LB row and Texts[1] the TotalDuration row, in DurationsRows order; lines "A" and
// "B" give "A\nB\n".
ScreenOutput ProcessDurations(const DurationsInput& input, const NumberPreferences& prefs) {
  ScreenOutput output;
  std::string lines;
  for (const DurationsItem& item : input.LB)
    lines += item.Text + "\n";
  output.Texts.push_back(std::move(lines));
  output.Texts.push_back(
      DurationDisplayText(input.TotalDays, TotalDurationSettings(input.Format, prefs)));
  return output;
}

std::string DurationsCopyText(const ScreenOutput& output) {
  // Each list line already ends with a line break, so "Total: " starts its own line unless the
  // list box is empty.
  return output.Texts.at(0) + "Total: " + output.Texts.at(1);
}

DurationsInput RefreshLB(std::span<const TDurationRec> list, DurationsFormat format,
                         const NumberPreferences& prefs) {
  const DurationUnits units = UnitsOfFormat(format);
  const DurationTexts texts = DurationsTexts();
  DurationsInput screen;
  screen.Format = format;
  double total = 0;
  // i counts deleted entries too, so each line's Index is the entry's position in the list.
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].Deleted)
      continue;
    // Entries are hours, and a minutes-first format scales them: 1.5 hours gives 90 minutes. The
    // line and the total are then both in the first unit, which UnitToDays undoes.
    const double v =
        units.DurTypeStart == TQAVDurationType::dtMins ? list[i].Value * 60 : list[i].Value;
    total += v;
    screen.LB.push_back({DurationToStr(v, units.DurTypeStart, units.DurTypeEnd, prefs.DecimalPlaces,
                                       true, false, prefs.TrimTrailingZeroes, texts),
                         i});
  }
  screen.TotalDays = UnitToDays(total, units.DurTypeStart);
  return screen;
}

DurationsInput AddDuration(std::vector<TDurationRec>& list, const DurationsInput& screen,
                           double days, const NumberPreferences& prefs) {
  // Room grows in steps of DurationListGrowth, and only when the list is full: size and capacity
  // 100 become capacity 200.
  if (list.size() == list.capacity())
    list.reserve(list.size() + DurationListGrowth);
  // Stored in hours, the unit RefreshLB and DeleteDuration read; the new line's Index is this
  // entry's position, size minus one.
  list.push_back({DaysToUnit(days, TQAVDurationType::dtHrs), false});
  DurationsInput result = screen;
  result.LB.push_back(
      {DurationDisplayText(days, DurEditSettings(screen.Format, prefs)), list.size() - 1});
  result.TotalDays += days;
  return result;
}

DurationsInput DeleteDuration(std::vector<TDurationRec>& list, const DurationsInput& screen,
                              std::optional<std::size_t> selected) {
  if (!selected || *selected >= screen.LB.size())
    return screen;
  DurationsInput result = screen;
  const std::size_t index = result.LB[*selected].Index;
  // A line whose Index is past the list's end only loses its line; the total is left as it is.
  if (index < list.size()) {
    list[index].Deleted = true;
    result.TotalDays -= UnitToDays(list[index].Value, TQAVDurationType::dtHrs);
  }
  result.LB.erase(result.LB.begin() + static_cast<std::ptrdiff_t>(*selected));
  return result;
}

DurationsInput ClearDurations(std::vector<TDurationRec>& list, const DurationsInput& screen) {
  list.clear();
  DurationsInput result;
  result.Format = screen.Format;
  return result;
}
