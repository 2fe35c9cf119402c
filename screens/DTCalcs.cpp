/*
 * Computes the Date/Time Calculations screen from a date field and a time field, and reads a typed
 * day number back into them. DTCalcsMoment joins the two fields into the one TDateTime that every
 * result and every entry starts from. ProcessDTCalcs turns that moment into the float and calendar
 * texts. EnterDTCalcsField converts a typed Computer, Julian or Modified Julian Day back into a
 * moment, clamps it and splits it into date and time again.
 */
#include "DTCalcs.h"

#include "Clock.h"
#include "DateEditText.h"
#include "EraDates.h"
#include "JulianCalendar.h"
#include "JulianDay.h"
#include "NumberDisplay.h"
#include "NumberReading.h"
#include "QAVKITDateTime.h"
#include "QAVKITJewishDates.h"
#include "QAVKITMuslimDates.h"
#include "TimeEditText.h"
#include "WorkingDateRange.h"

namespace {

// The Modified Julian Day is the Julian Day minus this offset, so the Modified count starts at
// midnight rather than noon.
constexpr double ModifiedJulianOffset = 2400000.5;

// The float fields as UpdateControls leaves them: full accuracy, the number preferences.
NumberEditSettings FloatFieldSettings(const NumberPreferences& prefs) {
  NumberEditSettings settings;
  settings.DecimalPlaces = prefs.DecimalPlaces;
  settings.TrimTrailingZeroes = prefs.TrimTrailingZeroes;
  settings.ThousandSeparators =
      prefs.ThousandsSeparators ? TQAVSeparatorStyle::essExit : TQAVSeparatorStyle::essNone;
  settings.LakhFormatting = prefs.LakhFormatting;
  settings.FullAccuracy = true;
  return settings;
}

// The working date range holds whole days: a moment counts as inside while its day does, on
// both sides of 30 December 1899 (1 January 1600 06:00 is -109571.25, below the first day's
// value yet on it). Outside, the moment becomes that end's day at 00:00.
TDateTime ClampMoment(TDateTime moment) {
  // The moment is compared on DateTimeToLinear's scale rather than as a raw value, so the
  // negative-day example above counts as inside.
  const double linear = DateTimeToLinear(moment);
  // The comparison is written negated so that a NaN moment also goes to the first day.
  if (!(linear >= MinWorkingDate))
    return MinWorkingDate;
  // The bound is MaxWorkingDate + 1 so that every time on the last day, such as 9999-12-31 18:00,
  // stays inside.
  if (linear >= MaxWorkingDate + 1)
    return MaxWorkingDate;
  return moment;
}

} // namespace

DTCalcsInput DTCalcsInputNow() {
  const TDateTime now = ClockNow();
  // Date and time are split from one clock reading, so they cannot fall on either side of
  // midnight.
  return {static_cast<TDateTime>(DayNumber(now)), TimeOfDay(now)};
}

DTCalcsInput ClearDTCalcsInput(const DTCalcsInput& current) {
  return {CurrentDate(), current.StartTime};
}

TDateTime DTCalcsMoment(const DTCalcsInput& input) {
  // Each field is cut to its own part before the two are joined.
  return ComposeDateTime(DayNumber(input.StartDate), TimeOfDay(input.StartTime));
}

ScreenOutput ProcessDTCalcs(const DTCalcsInput& input, const NumberPreferences& prefs) {
  const TDateTime x = DTCalcsMoment(input);
  const NumberEditSettings settings = FloatFieldSettings(prefs);
  const auto floatText = [&settings](double value) {
    return FloatDisplayText(value, settings, false);
  };
  // The time keeps its own edit format and follows a blank after the Julian, Muslim and Jewish
  // date texts, which carry no time of their own.
  const std::string timeSuffix = " " + TimeDisplayText(input.StartTime, TimeEditSettings{});
  std::int32_t year, month, day;
  // The Julian and Jewish conversions take the decoded Gregorian year, month and day, while the
  // float conversions take the whole moment with its time.
  DecodeDateInt(x, year, month, day);
  const CalendarDate julian = GregorianToJulianCal(year, month, day);
  const CalendarDate jewish = DateToJewish(year, month, day);
  ScreenOutput out;
  out.Subject = DateDisplayText(DayNumber(input.StartDate), DateEditSettings{}) + "  ";
  // The texts follow DTCalcsRows in order: Computer, Julian Day, Modified Julian, Julian calendar,
  // ANSI, Muslim and Jewish.
  out.Texts = {
      floatText(x),
      floatText(DateToJulianDay(true, x)),
      floatText(DateToModifiedJulian(x)),
      EraDateToStr(julian.Year, julian.Month, julian.Day, TEraAbbrev::ea_BC,
                   TQAVUniDateOrder::eudSystem, false, 0, false) +
          timeSuffix,
      floatText(DateToANSIDate(x)),
      MuslimDateStr(DateToMuslim(x)) + timeSuffix,
      JewishDateStr(jewish.Year, jewish.Month, jewish.Day) + timeSuffix,
  };
  return out;
}

DTCalcsInput EnterDTCalcsField(std::string_view field, std::string_view typed,
                               const DTCalcsInput& current, const NumberPreferences& prefs) {
  const TDateTime x = DTCalcsMoment(current);
  // Text that fails to read gives back the shown value, so the moment does not change. Reading
  // against the shown number lets text that still matches the field keep the moment's full
  // precision.
  const auto read = [&](double shown) {
    const FloatTextReading reading =
        ConvertFloatText(typed, shown, FloatFieldSettings(prefs), false);
    return reading.Number ? static_cast<double>(*reading.Number) : shown;
  };
  TDateTime moment;
  // Each field is read in its own unit and converted back. A Modified Julian value is first
  // shifted by the offset into a Julian Day.
  if (field == "ComputerDate")
    moment = read(x);
  else if (field == "JulianDay")
    moment = JulianDayToDate(read(DateToJulianDay(true, x)));
  else if (field == "ModifiedJulian")
    moment = JulianDayToDate(read(DateToModifiedJulian(x)) + ModifiedJulianOffset);
  else
    return current;
  // The clamp comes before the split, so a moment out of range becomes a whole end day with time
  // 00:00.
  moment = ClampMoment(moment);
  return {static_cast<TDateTime>(DayNumber(moment)), TimeOfDay(moment)};
}
