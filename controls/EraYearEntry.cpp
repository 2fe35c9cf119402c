#include "EraYearEntry.h"

#include "EraDates.h"
#include "FixedDays.h"
#include "JulianCalendar.h"
#include "StringHelpers.h"

namespace {

// Removes the first occurrence of `part` (trimmed, ASCII letters in either case); false when
// it is empty or not there.
bool EraseNoCase(std::string& text, std::string_view part) {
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

} // namespace

std::string EraYearText(int year, const EraYearSettings& settings) {
  return EraYearToStr(year, settings.EraAbbrev, settings.CustomBCE, settings.CustomCE);
}

int ReadEraYearText(std::string_view text, const EraYearSettings& settings) {
  if (settings.EraAbbrev != TEraAbbrev::eaCustom)
    return StrToEraYear(text);
  std::string rest(text);
  if (EraseNoCase(rest, settings.CustomBCE)) {
    const int year = StrToEraYear(rest);
    return year > 0 ? 1 - year : year;
  }
  EraseNoCase(rest, settings.CustomCE);
  return StrToEraYear(rest);
}

int EraYearDOW(int year, int month, int day, const EraYearSettings& settings) {
  return DayOfWeekFromFixed(settings.UseGregorian ? GregorianToFixed(year, month, day)
                                                  : JulianToFixed(year, month, day));
}

int FirstMondayDate(int year, const EraYearSettings& settings) {
  return (9 - EraYearDOW(year, 1, 1, settings)) % 7 + 1;
}

std::string EraYearDayText(int year, int month, int day, const EraYearSettings& settings) {
  const int dow = settings.InclDOW ? EraYearDOW(year, month, day, settings) : 0;
  return EraDateToStr(year, month, day, settings.EraAbbrev, TQAVUniDateOrder::eudSystem,
                      settings.LongDOW, dow, settings.LongMonth, settings.CustomCE,
                      settings.CustomBCE);
}

std::string FirstDayText(int year, const EraYearSettings& settings) {
  return EraYearDayText(year, 1, 1, settings);
}

std::string LastDayText(int year, const EraYearSettings& settings) {
  return EraYearDayText(year, 12, 31, settings);
}

std::string FirstMondayText(int year, const EraYearSettings& settings) {
  return EraYearDayText(year, 1, FirstMondayDate(year, settings), settings);
}

TQAVBoundsValidationtype EraYearBoundsCheck(std::int64_t year, int lower, int upper) {
  return IntBoundsCheck(year, lower, upper);
}

std::string EraYearBoundsMessage(TQAVBoundsValidationtype type, int lower, int upper,
                                 const EraYearSettings& settings) {
  const int bound = type == TQAVBoundsValidationtype::evtBelowLower ? lower : upper;
  return BoundsMessage(type, EraYearText(bound, settings));
}
