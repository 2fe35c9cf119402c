/*
 * Finds a format's date order from the first D, M, Y or E in its upper-cased text. DateOrderOf
 * first deletes one "DDDD" and one "DDD", so that a weekday code is not read as the day.
 */
#include "DateOrder.h"

#include "StringHelpers.h"

#include <string>

namespace {

std::optional<int> FirstOrderLetter(std::string_view upper) {
  for (char c : upper) {
    if (c == 'D')
      return DayMonthYear;
    if (c == 'M')
      return MonthDayYear;
    if (c == 'Y' || c == 'E')
      return YearMonthDay;
  }
  return std::nullopt;
}

void EraseFirst(std::string& text, std::string_view what) {
  const size_t at = text.find(what);
  if (at != std::string::npos)
    text.erase(at, what.size());
}

} // namespace

int DateOrderOf(std::string_view format) {
  std::string upper = UpperCaseASCII(format);
  // "DDDD" goes before "DDD" so that a long weekday code is removed whole: "dddd mm/dd" becomes "
  // MM/DD", which gives month-day-year.
  EraseFirst(upper, "DDDD");
  EraseFirst(upper, "DDD");
  return FirstOrderLetter(upper).value_or(DayMonthYear);
}

std::optional<int> EraDateOrderOf(std::string_view format) {
  return FirstOrderLetter(UpperCaseASCII(format));
}
