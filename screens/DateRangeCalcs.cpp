/*
 * Computes how far apart two dates are, and moves one of them when a distance is typed.
 * ProcessDateRangeCalcs cuts both dates to whole days and fills the results in row order; every
 * integer field is grouped by the preferences except months and days. Typed days or weeks shift
 * the moving date directly. A typed year, month or day component is merged with the two components
 * the screen currently shows and passed to EnterDateRangeCalcsYMD, which carries the sign down and
 * adds years, then months, then days. Fixed picks which date moves, and every moved date is
 * clamped to the working range.
 */
#include "DateRangeCalcs.h"

#include "CalendarSpanEntry.h"
#include "DateDifferences.h"
#include "DateEditText.h"
#include "NumberDisplay.h"
#include "NumberReading.h"
#include "QAVKITDateTime.h"
#include "RangeFieldSettings.h"
#include "SpanText.h"
#include "WorkingDateRange.h"

#include <array>

namespace {

// Unit names in the same order as the three component texts handed to SpanText.
constexpr std::array<ResText, 3> YMDUnits{ResText::UnitYears, ResText::UnitMonths,
                                          ResText::UnitDays};

// Years, months and days from start to end; a backward span has its first non-zero component
// negative.
std::array<std::int64_t, 3> SignedYMD(int start, int end) {
  int years, months, days;
  YMDApart(end, start, years, months, days);
  std::array<std::int64_t, 3> ymd{years, months, days};
  // When start is after end, only the first positive component is negated: a result of 1, 0, 2
  // becomes -1, 0, 2.
  if (start > end)
    for (std::int64_t& component : ymd)
      if (component > 0) {
        component = -component;
        break;
      }
  return ymd;
}

// The number edit of a typed-in field.
NumberEditSettings FieldSettings(std::string_view field, const NumberPreferences& prefs) {
  // These must be the settings each field is displayed with, so that typed text is read the way it
  // was shown.
  return field == "YMDMonths" || field == "YMDDays" ? PlainIntFieldSettings()
                                                    : GroupedIntFieldSettings(prefs);
}

// The other date `days` after the fixed start, or `days` before the fixed end.
DateRangeCalcsInput MoveByDays(double days, const DateRangeCalcsInput& current) {
  DateRangeCalcsInput moved = current;
  // First date fixed: end = start + days; otherwise start = end - days. A positive count therefore
  // always leaves start before end.
  if (current.Fixed == FixedDate::First)
    moved.EndDate = ClampToWorkingRange(DayNumber(current.StartDate) + days);
  else
    moved.StartDate = ClampToWorkingRange(DayNumber(current.EndDate) - days);
  return moved;
}

} // namespace

// The preset gets a default input, so Fixed starts as FixedDate::First.
DateRangeCalcsInput DateRangeCalcsOpening() {
  return DateRangeCalcsPreset(RangePreset::YearToDate, {});
}

ScreenOutput ProcessDateRangeCalcs(const DateRangeCalcsInput& input,
                                   const NumberPreferences& prefs) {
  const int s = DayNumber(input.StartDate);
  const int e = DayNumber(input.EndDate);
  const NumberEditSettings grouped = GroupedIntFieldSettings(prefs);
  const NumberEditSettings plain = PlainIntFieldSettings();
  // The working-day count includes both ends; the screen leaves one out and signs the result
  // by the direction of the span.
  const int weekDays = s <= e ? WorkingDaysBetween(e, s) - 1 : 1 - WorkingDaysBetween(s, e);
  const std::array<std::int64_t, 3> ymd = SignedYMD(s, e);
  const std::array<std::string, 3> ymdTexts{IntDisplayText(ymd[0], grouped),
                                            IntDisplayText(ymd[1], plain),
                                            IntDisplayText(ymd[2], plain)};
  const DateEditSettings dateEdit;
  ScreenOutput out;
  out.Subject = DateDisplayText(s, dateEdit) + " to " + DateDisplayText(e, dateEdit) + "  ";
  // The order must match DateRangeCalcsRows; the last text, built from the same three component
  // texts, fills the hidden YMD row.
  out.Texts = {
      IntDisplayText(DaysApart(e, s), grouped),
      IntDisplayText(WeeksApart(e, s), grouped),
      IntDisplayText(weekDays, grouped),
      IntDisplayText(Days360Apart(false, e, s), grouped),
      IntDisplayText(Days360Apart(true, e, s), grouped),
      ymdTexts[0],
      ymdTexts[1],
      ymdTexts[2],
      SpanText(ymdTexts, YMDUnits),
  };
  return out;
}

DateRangeCalcsInput EnterDateRangeCalcsField(std::string_view field, std::string_view typed,
                                             const DateRangeCalcsInput& current,
                                             const NumberPreferences& prefs) {
  // Read with the same settings the field is displayed with.
  const std::int64_t n = ReadIntText(typed, FieldSettings(field, prefs));
  if (field == "DaysApart")
    return MoveByDays(static_cast<double>(n), current);
  if (field == "WeeksApart")
    return MoveByDays(7.0 * static_cast<double>(n), current);
  // The components are recomputed from current so that the two fields not typed into keep their
  // shown values, including a component already made negative.
  std::array<std::int64_t, 3> ymd =
      SignedYMD(DayNumber(current.StartDate), DayNumber(current.EndDate));
  if (field == "YMDYears")
    ymd[0] = n;
  else if (field == "YMDMonths")
    ymd[1] = n;
  else if (field == "YMDDays")
    ymd[2] = n;
  else
    return current;
  return EnterDateRangeCalcsYMD(ymd[0], ymd[1], ymd[2], current);
}

DateRangeCalcsInput EnterDateRangeCalcsYMD(std::int64_t years, std::int64_t months,
                                           std::int64_t days, const DateRangeCalcsInput& current) {
  std::array<std::int64_t, 3> ymd{years, months, days};
  // The sign carry runs before any date arithmetic, so the move uses the adjusted components.
  CarrySignDown(ymd);
  DateRangeCalcsInput moved = current;
  // With the second date fixed, the same components are subtracted in the same order: years and
  // months first, then days.
  if (current.Fixed == FixedDate::First)
    moved.EndDate =
        ClampToWorkingRange(AddYearsThenMonths(DayNumber(current.StartDate), ymd[0], ymd[1]) +
                            static_cast<double>(ymd[2]));
  else
    moved.StartDate =
        ClampToWorkingRange(AddYearsThenMonths(DayNumber(current.EndDate), -ymd[0], -ymd[1]) -
                            static_cast<double>(ymd[2]));
  return moved;
}

DateRangeCalcsInput DateRangeCalcsPreset(RangePreset preset, const DateRangeCalcsInput& current) {
  DateRangeCalcsInput next = current;
  // Swapping keeps Fixed and reads no clock.
  if (preset == RangePreset::SwapDates) {
    next.StartDate = current.EndDate;
    next.EndDate = current.StartDate;
    return next;
  }
  // Every other preset takes both days from today's day number.
  const DayRange days = PresetDays(preset, DayNumber(CurrentDate()));
  next.StartDate = days.Start;
  next.EndDate = days.End;
  return next;
}

DateRangeCalcsInput ClearDateRangeCalcsInput(const DateRangeCalcsInput& current) {
  DateRangeCalcsInput cleared = current;
  // Today is clamped, so Clear never sets a date outside the working range.
  cleared.StartDate = cleared.EndDate = ClampToWorkingRange(CurrentDate());
  return cleared;
}

LogStates ClearDateRangeCalcsLogStates(const LogStates& current) {
  LogStates states = current;
  // The resize gives one state per row even if current is shorter or longer. A 360-day state that
  // current lacks keeps the default value the resize gives it.
  states.resize(DateRangeCalcsRows.size());
  for (std::size_t i = 0; i < DateRangeCalcsRows.size(); ++i) {
    const std::string_view box = DateRangeCalcsRows[i].LogBox;
    // The two 360-day boxes are skipped, so they stay as the user set them; every other box goes
    // back to its design state.
    if (box != "LogDaysApartUS" && box != "LogDaysApartEuro")
      states[i] = DateRangeCalcsRows[i].LoggedByDesign;
  }
  return states;
}
