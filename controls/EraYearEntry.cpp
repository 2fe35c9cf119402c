/*
 * Formats and reads the year text of an era year edit, and produces its day texts, weekdays and
 * bounds messages. Reading and writing use one EraYearSettings, so a year written with custom
 * suffixes reads back through the same suffixes. Each day function builds a new year object from
 * the year and the settings and asks it one question; nothing is kept between calls.
 */
#include "EraYearEntry.h"

#include "StringHelpers.h"
#include "TQAVYear.h"

namespace {

// Removes the first occurrence of `part` (trimmed, ASCII letters in either case); false when
// it is empty or not there.
bool EraseNoCase(std::string& text, std::string_view part) {
  // The suffix is matched without its surrounding spaces. Upper-casing only ASCII letters keeps
  // every byte at its position, so the index found in upperText is also valid in text.
  part = TrimStr(part);
  if (part.empty())
    return false;
  const std::string upperText = UpperCaseASCII(text);
  const std::size_t at = upperText.find(UpperCaseASCII(part));
  if (at == std::string::npos)
    return false;
  text.erase(at, part.size());
  return true;
}

// The year object that writes the edit's days, with the edit's calendar and names.
TQAVYear YearObject(int year, const EraYearSettings& settings) {
  TQAVYear object(year);
  object.SetUseGregorian(settings.UseGregorian);
  object.SetEraAbbrev(settings.EraAbbrev);
  object.SetCustomBCE(settings.CustomBCE);
  object.SetCustomCE(settings.CustomCE);
  object.SetLongMonth(settings.LongMonth);
  object.SetLongDOW(settings.LongDOW);
  object.SetInclDOW(settings.InclDOW);
  return object;
}

} // namespace

std::string EraYearText(int year, const EraYearSettings& settings) {
  return EraYearToStr(year, settings.EraAbbrev, settings.CustomBCE, settings.CustomCE);
}

int ReadEraYearText(std::string_view text, const EraYearSettings& settings) {
  if (settings.EraAbbrev != TEraAbbrev::eaCustom)
    return StrToEraYear(text);
  std::string rest(text);
  // The BCE suffix is tried first because, with the defaults, "CE" also occurs inside "BCE". A
  // year n read before the Common Era becomes 1 - n, so "44 BCE" gives 44 and then -43. A result
  // of 0 or below is returned as read.
  if (EraseNoCase(rest, settings.CustomBCE)) {
    const int year = StrToEraYear(rest);
    return year > 0 ? 1 - year : year;
  }
  EraseNoCase(rest, settings.CustomCE);
  return StrToEraYear(rest);
}

int EraYearDOW(int year, int month, int day, const EraYearSettings& settings) {
  return YearObject(year, settings).Date2DOW(month, day);
}

int FirstMondayDate(int year, const EraYearSettings& settings) {
  return YearObject(year, settings).FirstMondayDate();
}

std::string EraYearDayText(int year, int month, int day, const EraYearSettings& settings) {
  return YearObject(year, settings).ProcessDate2Str(month, day);
}

std::string FirstDayText(int year, const EraYearSettings& settings) {
  return YearObject(year, settings).FirstDay();
}

std::string LastDayText(int year, const EraYearSettings& settings) {
  return YearObject(year, settings).LastDay();
}

std::string FirstMondayText(int year, const EraYearSettings& settings) {
  return YearObject(year, settings).FirstMonday();
}

TQAVBoundsValidationtype EraYearBoundsCheck(std::int64_t year, int lower, int upper) {
  return IntBoundsCheck(year, lower, upper);
}

std::string EraYearBoundsMessage(TQAVBoundsValidationtype type, int lower, int upper,
                                 const EraYearSettings& settings) {
  // Below the lower bound the message names the lower bound; any other type names the upper one.
  // With lower 0 and ea_BC, the bound reads "1 BC".
  const int bound = type == TQAVBoundsValidationtype::evtBelowLower ? lower : upper;
  return BoundsMessage(type, EraYearText(bound, settings));
}
