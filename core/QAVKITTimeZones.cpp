#include "QAVKITTimeZones.h"

#include "Clock.h"
#include "DateTimeFormat.h"
#include "Errors.h"
#include "FormatSettings.h"
#include "QAVKITDateTime.h"
#include "TZifReader.h"
#include "TimeZoneRecord.h"
#include "ZoneDatabase.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace {

constexpr double MinutesPerDay = 1440.0;
constexpr double MSecsPerDay = 86400000.0;

// The fixed-language texts: English month and day names, colons whatever the locale.
const FormatSettings& EnglishFormatSettings() {
  static const FormatSettings english;
  return english;
}

constexpr const char* GMTStrFormat = "dd mmm yy hh':'nn':'ss";

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

template <typename Field>
int FindTZBy(const TQAVTimeZoneArray& zones, const std::string& text, Field field) {
  for (std::size_t i = 0; i < zones.size(); ++i)
    if (EqualsIgnoringCase(zones[i].*field, text))
      return static_cast<int>(i);
  return -1;
}

// A point of the continuous day line (see DateTimeToLinear) in whole milliseconds, so that
// comparisons with a transition are exact: 07:00 GMT less five hours is 02:00, not a hair before.
using Millis = long long;

Millis ToMillis(double linear) { return std::llround(linear * MSecsPerDay); }

// A transition of year on the continuous day line.
double TransitionLinear(const TSystemTime& t, int year) {
  const int day = t.wYear != 0 ? DayNumber(EncodeDateChecked(year, t.wMonth, t.wDay))
                               : DayNumber(NthDOWOfMonth(static_cast<unsigned>(t.wDay) - 1,
                                                         t.wDayOfWeek + 1, t.wMonth, year));
  return day + EncodeTimeChecked(t.wHour, t.wMinute, t.wSecond, t.wMilliseconds);
}

// The point of the day line in milliseconds; values outside the calendar raise.
Millis CheckedMillis(double linear) {
  if (!std::isfinite(linear) || linear < MinDateDay || linear >= MaxDateDay + 1)
    throw EConvertError(ResText::InvalidDateTime);
  return ToMillis(linear);
}

int YearOfMillis(Millis ms) {
  const auto msPerDay = static_cast<Millis>(MSecsPerDay);
  const Millis day = ms / msPerDay - (ms % msPerDay < 0);
  std::int32_t year, month, dayOfMonth;
  DecodeDateInt(static_cast<TDateTime>(day), year, month, dayOfMonth);
  return year;
}

struct YearTransitions {
  Millis standardStart;
  Millis daylightStart;
};

YearTransitions TransitionsOf(const TQAVTimeZoneInfo& zone, int year) {
  return {ToMillis(TransitionLinear(zone.StandardDate, year)),
          ToMillis(TransitionLinear(zone.DaylightDate, year))};
}

// Daylight time at a local time: inside the year when the daylight start comes first (northern
// zones), across the new year otherwise (southern zones). Both comparisons are strict.
bool InDaylightTime(const TQAVTimeZoneInfo& zone, double local) {
  const Millis t = CheckedMillis(local);
  const auto [s, d] = TransitionsOf(zone, YearOfMillis(t));
  return s >= d ? d < t && t < s : t < s || t > d;
}

double Minutes(int minutes) { return minutes / MinutesPerDay; }

} // namespace

int CurrentGMTBias() {
  tzset();
  const TDateTime now = ClockNow();
  Word year, month, day, hour, minute, second, msec;
  SafeDecodeDate(now, year, month, day);
  SafeDecodeTime(now, hour, minute, second, msec);
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  // The system's state now settles the repeated hour at the end of daylight saving; for a
  // pinned clock mktime corrects the hint to whatever is in force at that local time.
  const std::time_t real = std::time(nullptr);
  std::tm realLocal{};
  localtime_r(&real, &realLocal);
  local.tm_isdst = realLocal.tm_isdst;
  if (std::mktime(&local) == -1)
    return static_cast<int>(timezone / 60);
  return static_cast<int>(std::lround(-local.tm_gmtoff / 60.0));
}

TDateTime NowGMT() {
  return LinearToDateTime(DateTimeToLinear(ClockNow()) + Minutes(CurrentGMTBias()));
}

std::string BiasToStr(int minutes) {
  const long long magnitude = std::llabs(static_cast<long long>(minutes));
  char text[32];
  std::snprintf(text, sizeof text, "(%c%02lld%02lld)", minutes > 0 ? '-' : '+', magnitude / 60,
                magnitude % 60);
  return text;
}

std::string CurrentBiasStr() { return BiasToStr(CurrentGMTBias()); }

std::string DateTimeToGMTStr(int bias, TDateTime date) {
  return FormatDateTime(GMTStrFormat, date, EnglishFormatSettings()) + " " + BiasToStr(bias);
}

std::string DateTimeToGMTStrDOW(int bias, TDateTime date) {
  return FormatDateTime("ddd, ", date, EnglishFormatSettings()) + DateTimeToGMTStr(bias, date);
}

std::string DateTimeToLocalGMTStr(int bias, TDateTime date) {
  return FormatDateTime(GMTStrFormat, date) + " " + BiasToStr(bias);
}

std::string DateTimeToLocalGMTStrDOW(int bias, TDateTime date) {
  return FormatDateTime("ddd, ", date) + DateTimeToLocalGMTStr(bias, date);
}

std::string TZRuleStr(const TSystemTime& rule) {
  if (rule.wMonth == 0 || rule.wMonth > 12 || rule.wDayOfWeek > 6 || rule.wHour > 23 ||
      rule.wMinute > 59 || rule.wSecond > 59)
    return {};
  const FormatSettings& fs = CurrentFormatSettings();
  const std::string at =
      " at " +
      FormatDateTime("hh:nn:ss", EncodeTimeChecked(rule.wHour, rule.wMinute, rule.wSecond, 0));
  if (rule.wYear != 0)
    return std::to_string(rule.wDay) + " " + fs.LongMonthNames[rule.wMonth] + at;
  static constexpr std::array<const char*, 5> occurrences = {"", "1st", "2nd", "3rd", "4th"};
  const std::string occurrence = rule.wDay >= 1 && rule.wDay <= 4 ? occurrences[rule.wDay] : "Last";
  return occurrence + " " + fs.LongDayNames[rule.wDayOfWeek + 1] + " of " +
         fs.LongMonthNames[rule.wMonth] + at;
}

void GetTimeZoneKeyNames(std::vector<std::string>& list) { list = ZoneDatabaseIds(); }

bool GetTimeZoneInfo(const std::string& keyName, TQAVTimeZoneInfo& info) {
  info = {};
  if (!IsSafeZoneId(keyName))
    return false;
  const auto data = ReadTZifFile(ZoneFilePath(keyName));
  if (!data)
    return false;
  const auto record = TimeZoneInfoFromTZif(keyName, *data);
  if (!record)
    return false;
  info = *record;
  return true;
}

void LoadTimeZones(TQAVTimeZoneArray& zones) {
  zones.clear();
  const std::vector<std::string> ids = ZoneDatabaseIds();
  zones.reserve(ids.size());
  TQAVTimeZoneInfo info;
  for (const auto& id : ids)
    if (GetTimeZoneInfo(id, info))
      zones.push_back(std::move(info));
  std::stable_sort(zones.begin(), zones.end(),
                   [](const auto& a, const auto& b) { return a.Bias > b.Bias; });
}

void TimeZoneDisplayNames(const TQAVTimeZoneArray& zones, std::vector<std::string>& list) {
  for (const auto& zone : zones)
    list.push_back(zone.DisplayName);
}

void DSTStartEnd(const TQAVTimeZoneInfo& zone, int year, TDateTime& standardStart,
                 TDateTime& daylightStart) {
  if (!zone.UseDaylightTime) {
    standardStart = EncodeDateChecked(year, 1, 1);
    daylightStart = ComposeDateTime(DayNumber(EncodeDateChecked(year, 12, 31)),
                                    EncodeTimeChecked(23, 59, 59, 999));
    return;
  }
  standardStart = LinearToDateTime(TransitionLinear(zone.StandardDate, year));
  daylightStart = LinearToDateTime(TransitionLinear(zone.DaylightDate, year));
}

TDateTime LocalToGMT(const TQAVTimeZoneInfo& zone, TDateTime local) {
  const double l = DateTimeToLinear(local);
  int bias = zone.Bias;
  if (zone.UseDaylightTime)
    bias += InDaylightTime(zone, l) ? zone.DaylightBias : zone.StandardBias;
  return LinearToDateTime(l + Minutes(bias));
}

TDateTime GMTToLocal(const TQAVTimeZoneInfo& zone, TDateTime gmt) {
  // r is the zone's local standard time, without StandardBias.
  const double r = DateTimeToLinear(gmt) - Minutes(zone.Bias);
  if (!zone.UseDaylightTime)
    return LinearToDateTime(r);
  // The daylight start is a time of the clock before it (standard time), the standard start one
  // of the daylight clock; moved onto r's scale, every GMT moment has exactly one local time,
  // also in the hour after daylight saving ends, and a transition instant belongs to the time
  // it starts.
  const Millis t = CheckedMillis(r);
  const auto [s, d] = TransitionsOf(zone, YearOfMillis(t));
  const Millis standardStart = s + zone.DaylightBias * 60000LL;
  const Millis daylightStart = d + zone.StandardBias * 60000LL;
  const bool daylight = standardStart >= daylightStart ? daylightStart <= t && t < standardStart
                                                       : t < standardStart || t >= daylightStart;
  return LinearToDateTime(r - Minutes(daylight ? zone.DaylightBias : zone.StandardBias));
}

TDateTime ConvertTimeZone(const TQAVTimeZoneInfo& fromZone, const TQAVTimeZoneInfo& toZone,
                          TDateTime local) {
  return GMTToLocal(toZone, LocalToGMT(fromZone, local));
}

int TZBiasAt(const TQAVTimeZoneInfo& zone, TDateTime local) {
  if (!zone.UseDaylightTime)
    return zone.Bias;
  return zone.Bias +
         (InDaylightTime(zone, DateTimeToLinear(local)) ? zone.DaylightBias : zone.StandardBias);
}

int TZCurrentBias(const TQAVTimeZoneInfo& zone) {
  // The zone's own clock now, not the computer's: near a transition the two differ.
  return TZBiasAt(zone, GMTToLocal(zone, NowGMT()));
}

int FindCurrentTimeZone(const TQAVTimeZoneArray& zones) {
  const std::string id = SystemZoneId();
  if (!id.empty())
    for (std::size_t i = 0; i < zones.size(); ++i)
      if (zones[i].KeyName == id)
        return static_cast<int>(i);
  tzset();
  const int bias = static_cast<int>(timezone / 60);
  const std::string standardName = tzname[0];
  for (std::size_t i = 0; i < zones.size(); ++i)
    if (zones[i].Bias == bias && zones[i].StandardName == standardName)
      return static_cast<int>(i);
  return -1;
}

int FindTZByKeyName(const TQAVTimeZoneArray& zones, const std::string& text) {
  return FindTZBy(zones, text, &TQAVTimeZoneInfo::KeyName);
}

int FindTZByDisplayName(const TQAVTimeZoneArray& zones, const std::string& text) {
  return FindTZBy(zones, text, &TQAVTimeZoneInfo::DisplayName);
}

int FindTZByStandardName(const TQAVTimeZoneArray& zones, const std::string& text) {
  return FindTZBy(zones, text, &TQAVTimeZoneInfo::StandardName);
}

int FindTZByDaylightName(const TQAVTimeZoneArray& zones, const std::string& text) {
  return FindTZBy(zones, text, &TQAVTimeZoneInfo::DaylightName);
}
