/*
 * Converts a date and time between two zones and renders the Time Zones screen. ConvertFromRow and
 * ConvertToRow run Convert with the zones swapped and replace only the target row's date and time.
 * ShowTimeZones renders the six fields and then the two joined row texts in TimeZonesRows order,
 * and TimeZonesLogInfo reads them at the same indices. TimeZonesOpening seeds both rows from the
 * system zone and the clock.
 */
#include "TimeZones.h"

#include "Clock.h"
#include "Errors.h"
#include "QAVKITDateTime.h"
#include "QAVKITTimeZones.h"
#include "ZoneDatabase.h"

#include <cmath>

namespace {

constexpr double MSecsPerDay = 86400000.0;

struct Moment {
  TDateTime Date;
  TDateTime Time;
};

// Bias arithmetic leaves a hair off whole minutes; without rounding, 01:00 one hour east of GMT
// would come out a hair before midnight, on the day before.
Moment Convert(const TQAVTimeZoneInfo& from, const TQAVTimeZoneInfo& to, TDateTime date,
               TDateTime time) {
  const TDateTime local = ComposeDateTime(DayNumber(date), TimeOfDay(time));
  // Rounded to the nearest millisecond, at 86400000 per day, before the range check.
  const double linear =
      std::round(DateTimeToLinear(ConvertTimeZone(from, to, local)) * MSecsPerDay) / MSecsPerDay;
  // The negated test also rejects NaN, and the throw comes before any result field is set.
  if (!(linear >= MinDateDay && linear < MaxDateDay + 1))
    throw EConvertError(ResText::InvalidDateTime);
  const TDateTime moment = LinearToDateTime(linear);
  // The day and the time of day are split from the rounded moment, not the raw one.
  return {static_cast<TDateTime>(DayNumber(moment)), TimeOfDay(moment)};
}

std::string RowText(const std::string& zone, const std::string& date, const std::string& time) {
  return zone + " " + date + " " + time;
}

} // namespace

DateEditSettings TimeZonesDateEditSettings() {
  DateEditSettings settings;
  settings.ImplyHistoric = true;
  settings.YearCutOff = 1950;
  settings.YearDigitType = TQAV2DigitYr::edyCutOff;
  return settings;
}

TimeEditSettings TimeZonesTimeEditSettings() {
  TimeEditSettings settings;
  settings.NumericOnly = false;
  return settings;
}

TQAVTimeZoneInfo TimeZoneOfKey(const std::string& keyName) {
  TQAVTimeZoneInfo zone;
  // An empty name skips the lookup and returns the default record.
  if (!keyName.empty() && !GetTimeZoneInfo(keyName, zone))
    throw EConvertError(ResourceText(ResText::InvalidTimeZone) + " - " + keyName);
  return zone;
}

TimeZonesInput TimeZonesOpening() {
  TimeZonesInput input;
  // Without a zone of the database the record stays empty, as a zone list with nothing chosen.
  GetTimeZoneInfo(SystemZoneId(), input.FromZone);
  input.ToZone = input.FromZone;
  // One clock reading feeds both the date and the time, so the two cannot straddle midnight.
  const TDateTime now = ClockNow();
  input.FromDate = input.ToDate = DayNumber(now);
  input.FromTime = input.ToTime = TimeOfDay(now);
  return input;
}

TimeZonesInput ConvertFromRow(const TimeZonesInput& input) {
  TimeZonesInput result = input;
  const Moment to = Convert(input.FromZone, input.ToZone, input.FromDate, input.FromTime);
  result.ToDate = to.Date;
  result.ToTime = to.Time;
  return result;
}

TimeZonesInput ConvertToRow(const TimeZonesInput& input) {
  TimeZonesInput result = input;
  const Moment from = Convert(input.ToZone, input.FromZone, input.ToDate, input.ToTime);
  result.FromDate = from.Date;
  result.FromTime = from.Time;
  return result;
}

ScreenOutput ShowTimeZones(const TimeZonesInput& input, const NumberPreferences&) {
  const DateEditSettings dates = TimeZonesDateEditSettings();
  const TimeEditSettings times = TimeZonesTimeEditSettings();
  ScreenOutput output;
  auto& t = output.Texts;
  t.push_back(input.FromZone.DisplayName);
  t.push_back(DateDisplayText(input.FromDate, dates));
  t.push_back(TimeDisplayText(input.FromTime, times));
  t.push_back(input.ToZone.DisplayName);
  t.push_back(DateDisplayText(input.ToDate, dates));
  t.push_back(TimeDisplayText(input.ToTime, times));
  // These land at indices 6 and 7, the FromDT and ToDT rows, which the log line reads at those
  // positions.
  t.push_back(RowText(t[0], t[1], t[2]));
  t.push_back(RowText(t[3], t[4], t[5]));
  return output;
}

ScreenOutput ProcessTimeZones(const TimeZonesInput& input, const NumberPreferences& prefs) {
  return ShowTimeZones(ConvertFromRow(input), prefs);
}

std::string TimeZonesLogInfo(const ScreenOutput& output, const LogStates& logged) {
  // The two rows with log boxes stand in the table in log order.
  std::string line;
  for (std::size_t i = 0; i < TimeZonesRows.size(); ++i) {
    // Only FromDT and ToDT have log boxes; a row past the end of logged counts as cleared.
    if (TimeZonesRows[i].LogBox.empty() || i >= logged.size() || !logged[i])
      continue;
    // The separator goes only between parts.
    if (!line.empty())
      line += " - ";
    line += TimeZonesRows[i].LogLabel;
    if (i < output.Texts.size())
      line += output.Texts[i];
  }
  return line;
}
