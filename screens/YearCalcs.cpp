/*
 * Computes the Year Calculations screen for one year. ProcessYearCalcs clamps the year, fills each
 * result row by field name through RowIndex and sets the leap year box. The entry functions turn a
 * typed year or a Roman numeral into the clamped input.
 */
#include "YearCalcs.h"

#include "Computus.h"
#include "NumberDisplay.h"
#include "QAVKITCalendarClasses.h"
#include "QAVKITDateTime.h"
#include "RomanNumerals.h"

#include <algorithm>
#include <utility>

namespace {

// The screen applies no number preferences: its integer fields keep the edit defaults, ungrouped.
std::string IntFieldText(int value) { return IntDisplayText(value, NumberEditSettings{}); }

int ClampedYear(int year) { return std::clamp(year, DesiredYearMin, DesiredYearMax); }

} // namespace

YearCalcsInput YearCalcsInputThisYear() { return {ThisYear()}; }

YearCalcsInput EnterDesiredYear(std::string_view typed) {
  // A typed year outside DesiredYearMin..DesiredYearMax becomes the nearer bound.
  return {ClampedYear(StrToEraYear(typed))};
}

ScreenOutput ProcessYearCalcs(const YearCalcsInput& input, const NumberPreferences&) {
  // Clamped again because an input can be built without EnterDesiredYear.
  const int y = ClampedYear(input.DesiredYear);
  ScreenOutput out;
  // The subject is the year in DesiredYearEra, followed by a colon and two blanks.
  out.Subject = EraYearToStr(y, DesiredYearEra) + ":  ";
  // Texts are sized to the row table so set can place each text by RowIndex. A row never set stays
  // empty, and a name missing from the table throws std::logic_error.
  out.Texts.resize(YearCalcsRows.size());
  auto set = [&out](std::string_view field, std::string text) {
    out.Texts[RowIndex(YearCalcsRows, field)] = std::move(text);
  };

  TQAVYear desired(y);
  desired.SetEraAbbrev(DesiredYearEra);
  out.CheckBoxes.emplace_back("LeapYearCB", desired.IsLeapYear());
  set("NoDays", IntFieldText(desired.DaysInYear()));
  set("FirstDay", desired.FirstDay());
  set("LastDay", desired.LastDay());
  set("FirstMonday", desired.FirstMonday());

  set("RomanYear", IntToRoman(y));
  set("GoldenNumber", IntFieldText(GoldenNumber(y)));
  set("Epact", IntFieldText(Epact(y)));

  TQAVChristianYear christian(y);
  // Christian dates are reckoned on the Gregorian calendar.
  christian.SetUseGregorian(true);
  set("Christmas", christian.ChristmasDay());
  set("EasterSunday", christian.EasterSunday());
  set("GoodFriday", christian.GoodFriday());
  set("MaundyThursday", christian.MaundyThursday());
  set("AshWednesday", christian.AshWednesday());
  set("Pentecost", christian.Pentecost());
  set("Epiphany", christian.Epiphany());
  set("Advent", christian.AdventStart());
  set("AscensionDay", christian.AscensionDay());
  set("AllSaintsDay", christian.AllSaintsDay());
  set("ReformationDay", christian.ReformationDay());

  // Each festival begins at sunset, on the evening of the civil day shown.
  TQAVJewishYear jewish(y);
  jewish.SetUseGregorian(true);
  jewish.SetSunsetDate(true);
  const std::string sunset = "Sunset on ";
  set("Passover", sunset + jewish.Passover());
  set("RoshHashanah", sunset + jewish.RoshHashanah());
  set("YomKippur", sunset + jewish.YomKippur());
  set("Hanukkah", sunset + jewish.Hanukkah());

  TQAVNationalYear national(y);
  set("AustraliaDay", national.AustraliaDay());
  set("RemembranceDay", national.RemembranceDay());
  set("LaborDayUS", national.LaborDayUS());
  set("IndependenceDayUS", national.IndependenceDayUS());
  set("CanadaDay", national.CanadaDay());
  set("ThanksgivingUS", national.ThanksgivingDayUS());
  set("ThanksgivingCan", national.ThanksgivingDayCan());
  set("ANZACDay", national.ANZACDay());
  set("Halloween", national.Halloween());
  set("MemorialDayUS", national.MemorialDayUS());
  return out;
}

YearCalcsInput EnterYearCalcsField(std::string_view field, std::string_view typed,
                                   const YearCalcsInput& current) {
  // Only the Roman numeral row is read back, and its value is clamped like a typed year; any other
  // field leaves the input unchanged.
  if (field == "RomanYear")
    return {ClampedYear(RomanToInt(typed))};
  return current;
}
