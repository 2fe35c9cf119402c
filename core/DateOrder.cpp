#include "DateOrder.h"

#include <cctype>
#include <string>

namespace {

std::string UpperAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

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
  std::string upper = UpperAscii(format);
  EraseFirst(upper, "DDDD");
  EraseFirst(upper, "DDD");
  return FirstOrderLetter(upper).value_or(DayMonthYear);
}

std::optional<int> EraDateOrderOf(std::string_view format) {
  return FirstOrderLetter(UpperAscii(format));
}
