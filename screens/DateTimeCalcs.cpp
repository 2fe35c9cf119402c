/*
 * Computes the distance between two date-times, and moves one of them when a distance is typed.
 * Each side is a date field and a time field joined by DateTimeCalcsStart or DateTimeCalcsEnd.
 * From the two joined moments, ProcessDateTimeCalcs derives exact float distances, a
 * year-to-minute breakdown and a days:hours:minutes text. A typed exact value becomes a day offset
 * from the fixed moment; a typed component is merged with the shown ones and applied by
 * EnterDateTimeCalcsYMDHM. Every move goes through MoveTo, which places the moving side at a point
 * on the linear time line and splits that point back into a date and a time.
 */
#include "DateTimeCalcs.h"

#include "CalendarSpanEntry.h"
#include "Clock.h"
#include "DateDifferences.h"
#include "DateEditText.h"
#include "FormatSettings.h"
#include "NumberDisplay.h"
#include "NumberReading.h"
#include "QAVKITConvert.h"
#include "QAVKITDateTime.h"
#include "RangeFieldSettings.h"
#include "SpanText.h"
#include "TimeEditText.h"
#include "WorkingDateRange.h"
#include "WorkingMoment.h"

#include <array>

namespace {

// Same order as the five component texts handed to SpanText.
constexpr std::array<ResText, 5> YMDHMUnits{ResText::UnitYears, ResText::UnitMonths,
                                            ResText::UnitDays, ResText::UnitHours,
                                            ResText::UnitMins};
// Field names in component order. A name's index picks which of the five values a typed number
// replaces, and index 0, the years, is read with grouping.
constexpr std::array<std::string_view, 5> YMDHMFields{"YMDYears", "YMDMonths", "YMDDays", "YMDHrs",
                                                      "YMDMins"};

// 23:59:00, the end of a preset's last day.
constexpr double EndOfDayTime = 1439.0 / 1440.0;

std::array<std::int64_t, 5> YMDHM(TDateTime start, TDateTime end) {
  int years, months, days, hours, minutes;
  // The arguments go end first, start second, as in every ...Apart call in this file.
  YMDHMApart(end, start, years, months, days, hours, minutes);
  return {years, months, days, hours, minutes};
}

// Days, time separator, hours and minutes in two digits. DHMApart keeps the sign in the days
// alone, so a backward span under one day would read as the forward one: it shows "-0".
std::string DHMText(TDateTime start, TDateTime end) {
  int days, hours, minutes;
  DHMApart(end, start, days, hours, minutes);
  const std::string& separator = CurrentFormatSettings().TimeSeparator;
  // Example: 10:00 back to 09:30 on the same day gives 0 days, 0 hours and 30 minutes, shown as
  // -0:00:30 with a colon separator.
  const bool backwardUnderADay =
      days == 0 && (hours != 0 || minutes != 0) && DateTimeToLinear(end) < DateTimeToLinear(start);
  return (backwardUnderADay ? "-" : "") + IntToStrFlex(days) + separator +
         IntToStrZeroPad(hours, 2) + separator + IntToStrZeroPad(minutes, 2);
}

// The side that moves takes the moment `linear` on the continuous time line.
DateTimeCalcsInput MoveTo(double linear, const DateTimeCalcsInput& current) {
  // WorkingMoment keeps the moment on the working date range. Its result is split into a whole day
  // and a time of day, so both edits of the moving side change together.
  const TDateTime moment = WorkingMoment(linear);
  DateTimeCalcsInput moved = current;
  if (current.Fixed == FixedDate::First) {
    moved.EndDate = DayNumber(moment);
    moved.EndTime = TimeOfDay(moment);
  } else {
    moved.StartDate = DayNumber(moment);
    moved.StartTime = TimeOfDay(moment);
  }
  return moved;
}

// The fixed moment moved by `days` toward the other side.
DateTimeCalcsInput MoveByDays(double days, const DateTimeCalcsInput& current) {
  // With the first date fixed, positive days move the end later; with the second fixed, they move
  // the start earlier. Either way the span grows.
  return current.Fixed == FixedDate::First
             ? MoveTo(DateTimeToLinear(DateTimeCalcsStart(current)) + days, current)
             : MoveTo(DateTimeToLinear(DateTimeCalcsEnd(current)) - days, current);
}

// Today and the time now from the local clock, today kept on the working date range.
struct Now {
  int Day;
  double Time;
};

// Only the date is clamped; the time comes straight from ClockNow.
Now ClockToday() {
  return {static_cast<int>(ClampToWorkingRange(CurrentDate())), TimeOfDay(ClockNow())};
}

} // namespace

DateTimeCalcsInput DateTimeCalcsOpening() {
  return DateTimeCalcsPreset(RangePreset::YearToDate, {});
}

TDateTime DateTimeCalcsStart(const DateTimeCalcsInput& input) {
  // Only the day of StartDate and the time of StartTime count; any other part of either field is
  // dropped before the join.
  return ComposeDateTime(DayNumber(input.StartDate), TimeOfDay(input.StartTime));
}

TDateTime DateTimeCalcsEnd(const DateTimeCalcsInput& input) {
  return ComposeDateTime(DayNumber(input.EndDate), TimeOfDay(input.EndTime));
}

ScreenOutput ProcessDateTimeCalcs(const DateTimeCalcsInput& input, const NumberPreferences& prefs) {
  const TDateTime s = DateTimeCalcsStart(input);
  const TDateTime e = DateTimeCalcsEnd(input);
  const NumberEditSettings exact = ExactFloatFieldSettings(prefs);
  // The same false flag is passed to ConvertFloatText when an exact field is read back.
  const auto exactText = [&exact](double value) { return FloatDisplayText(value, exact, false); };
  const std::array<std::int64_t, 5> ymdhm = YMDHM(s, e);
  std::array<std::string, 5> ymdhmTexts;
  // Only the years are grouped. The other four components are plain, which matches how
  // EnterDateTimeCalcsField reads them back.
  ymdhmTexts[0] = IntDisplayText(ymdhm[0], GroupedIntFieldSettings(prefs));
  for (std::size_t i = 1; i < ymdhm.size(); ++i)
    ymdhmTexts[i] = IntDisplayText(ymdhm[i], PlainIntFieldSettings());
  const DateEditSettings dateEdit;
  const TimeEditSettings timeEdit;
  ScreenOutput out;
  out.Subject = DateDisplayText(DayNumber(input.StartDate), dateEdit) + " " +
                TimeDisplayText(TimeOfDay(input.StartTime), timeEdit) + " to " +
                DateDisplayText(DayNumber(input.EndDate), dateEdit) + " " +
                TimeDisplayText(TimeOfDay(input.EndTime), timeEdit) + "  ";
  // The order must match DateTimeCalcsRows, where weeks come second although their log order
  // number is 3; the tenth text fills the hidden YMD row.
  out.Texts = {
      exactText(ExactDaysApart(e, s)),
      exactText(ExactWeeksApart(e, s)),
      exactText(ExactHoursApart(e, s)),
      exactText(ExactMinutesApart(e, s)),
      ymdhmTexts[0],
      ymdhmTexts[1],
      ymdhmTexts[2],
      ymdhmTexts[3],
      ymdhmTexts[4],
      SpanText(ymdhmTexts, YMDHMUnits),
      DHMText(s, e),
  };
  return out;
}

DateTimeCalcsInput EnterDateTimeCalcsField(std::string_view field, std::string_view typed,
                                           const DateTimeCalcsInput& current,
                                           const NumberPreferences& prefs) {
  const TDateTime s = DateTimeCalcsStart(current);
  const TDateTime e = DateTimeCalcsEnd(current);
  // An exact field: the number typed and the days one of its units stands for.
  double shown = 0;
  double daysPerUnit = 0;
  if (field == "ExactDaysApart") {
    shown = ExactDaysApart(e, s);
    daysPerUnit = 1;
  } else if (field == "ExactWeeksApart") {
    shown = ExactWeeksApart(e, s);
    daysPerUnit = 7;
  } else if (field == "HoursApart") {
    shown = ExactHoursApart(e, s);
    daysPerUnit = 1.0 / 24;
  } else if (field == "MinutesApart") {
    shown = ExactMinutesApart(e, s);
    daysPerUnit = 1.0 / 1440;
  }
  // daysPerUnit is still 0 only for a field that is not exact; such fields fall through to the
  // component check.
  if (daysPerUnit != 0) {
    const FloatTextReading reading =
        ConvertFloatText(typed, shown, ExactFloatFieldSettings(prefs), false);
    if (!reading.Number)
      return current;
    // Example: 36 typed into HoursApart moves by 36 × 1/24 = 1.5 days.
    return MoveByDays(static_cast<double>(*reading.Number) * daysPerUnit, current);
  }
  for (std::size_t i = 0; i < YMDHMFields.size(); ++i)
    if (field == YMDHMFields[i]) {
      std::array<std::int64_t, 5> ymdhm = YMDHM(s, e);
      // The four other components keep the values the screen shows for current, so only the typed
      // one changes.
      ymdhm[i] =
          ReadIntText(typed, i == 0 ? GroupedIntFieldSettings(prefs) : PlainIntFieldSettings());
      return EnterDateTimeCalcsYMDHM(ymdhm[0], ymdhm[1], ymdhm[2], ymdhm[3], ymdhm[4], current);
    }
  return current;
}

DateTimeCalcsInput EnterDateTimeCalcsYMDHM(std::int64_t years, std::int64_t months,
                                           std::int64_t days, std::int64_t hours,
                                           std::int64_t minutes,
                                           const DateTimeCalcsInput& current) {
  std::array<std::int64_t, 5> c{years, months, days, hours, minutes};
  CarrySignDown(c);
  // Days, hours and minutes collapse into one count of days: 1 day, 6 hours and 30 minutes gives 1
  // + 0.25 + 0.020833 = 1.270833.
  const double span =
      static_cast<double>(c[2]) + static_cast<double>(c[3]) / 24 + static_cast<double>(c[4]) / 1440;
  if (current.Fixed == FixedDate::First)
    return MoveTo(AddYearsThenMonths(DayNumber(current.StartDate), c[0], c[1]) +
                      TimeOfDay(current.StartTime) + span,
                  current);
  return MoveTo(AddYearsThenMonths(DayNumber(current.EndDate), -c[0], -c[1]) +
                    TimeOfDay(current.EndTime) - span,
                current);
}

DateTimeCalcsInput DateTimeCalcsPreset(RangePreset preset, const DateTimeCalcsInput& current) {
  DateTimeCalcsInput next = current;
  // Swapping exchanges date and time as pairs, keeps Fixed and reads no clock.
  if (preset == RangePreset::SwapDates) {
    next.StartDate = current.EndDate;
    next.StartTime = current.EndTime;
    next.EndDate = current.StartDate;
    next.EndTime = current.StartTime;
    return next;
  }
  const Now now = ClockToday();
  const DayRange days = PresetDays(preset, now.Day);
  // Only the to-date presets end at the current time; the others end at 23:59 on their last day.
  const bool toNow = preset == RangePreset::YearToDate || preset == RangePreset::MonthToDate;
  next.StartDate = days.Start;
  // Every preset other than the swap starts at midnight.
  next.StartTime = 0;
  next.EndDate = days.End;
  next.EndTime = toNow ? now.Time : EndOfDayTime;
  return next;
}

DateTimeCalcsInput ClearDateTimeCalcsInput(const DateTimeCalcsInput& current) {
  const Now now = ClockToday();
  DateTimeCalcsInput cleared = current;
  // Both sides get the same moment, so every distance reads zero after Clear.
  cleared.StartDate = cleared.EndDate = now.Day;
  cleared.StartTime = cleared.EndTime = now.Time;
  return cleared;
}
