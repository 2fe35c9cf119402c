#include "QAVKITMuslimDates.h"

#include "CalendarMath.h"
#include "Errors.h"
#include "JulianCalendar.h"
#include "QAVKITDateTime.h"

#include <cmath>

std::array<std::array<std::string, 12>, 2> MuslimMonthNameSets = {{
    {"Muharram", "Safar", "Rabi-ul-Awwal", "Rabi-us-Thaani", "Jumad-al-Ula", "Jumad-as-Thaani",
     "Rajab", "Sha'baan", "Ramadaan", "Shawwaal", "Zul Qa'dah", "Zul Hijjah"},
    {"Muharram", "Safar", "Rabi'al-Awwal", "Rabi'ath-Thani", "Jumada l-Ula", "Jumada t-Tania",
     "Rajab", "Sha'ban", "Ramadan", "Shawwal", "Dhu 'l-Qa`da", "Dhu 'l-Hijja"},
}};
int MuslimMonthNameSet = 1;

namespace {

// Fixed day of 1 Muharram 1 AH, 16 July 622 (Julian).
constexpr int MuslimEpoch = 227015;
// Day number of 15 October 1582, the first day read in the Gregorian calendar.
constexpr int ReformDay = -115858;

// Calendrical Calculations (Reingold and Dershowitz): a 30-year cycle of 10631 days whose leap
// years are those with (11 y + 14) mod 30 < 11; months before `month` hold 29 (m - 1) days
// plus one for every 30-day month among them.
std::int64_t MuslimToFixed(std::int64_t year, std::int64_t month, std::int64_t day) {
  return MuslimEpoch - 1 + (year - 1) * 354 + FloorQuot(3 + 11 * year, 30) + 29 * (month - 1) +
         FloorQuot(6 * month - 1, 11) + day;
}

CalendarDate FixedToMuslim(std::int64_t fixed) {
  const std::int64_t year = FloorQuot(30 * (fixed - MuslimEpoch) + 10646, 10631);
  const std::int64_t prior = fixed - MuslimToFixed(year, 1, 1);
  const std::int64_t month = FloorQuot(11 * prior + 330, 325);
  const std::int64_t day = fixed - MuslimToFixed(year, month, 1) + 1;
  return {static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)};
}

} // namespace

std::optional<CalendarDate> DateToMuslim(TDateTime date) {
  if (!std::isfinite(date) || date <= MinDateDay - 1 || date >= MaxDateDay + 1)
    throw EConvertError(ResText::InvalidDateTime);
  const int day = DayNumber(date);
  int fixed;
  if (day >= ReformDay) {
    fixed = day + FixedOfDayZero;
  } else {
    int y, m, d;
    DecodeDateInt(date, y, m, d);
    fixed = JulianToFixed(y, m, d);
  }
  if (fixed < MuslimEpoch)
    return std::nullopt;
  return FixedToMuslim(fixed);
}

std::string MuslimMonthName(int month) {
  if (month < 1 || month > 12)
    throw EConvertError(ResText::InvalidMonth);
  if (MuslimMonthNameSet != 1 && MuslimMonthNameSet != 2)
    return {};
  return MuslimMonthNameSets[MuslimMonthNameSet - 1][month - 1];
}

std::string MuslimDateStr(int year, int month, int day) {
  return std::to_string(day) + " " + MuslimMonthName(month) + " " + std::to_string(year);
}

std::string MuslimDateStr(const std::optional<CalendarDate>& date) {
  return date ? MuslimDateStr(date->Year, date->Month, date->Day) : std::string();
}
