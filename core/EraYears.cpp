/*
 * Converts between astronomical year numbers and texts with an era suffix. The suffixes come from
 * a table indexed by the era enumeration, and any value past the table means the caller's own
 * texts.
 */
#include "EraYears.h"

#include "QAVKITConvert.h"
#include "StringHelpers.h"

#include <array>
#include <cstdint>

namespace {

struct Suffixes {
  const char* ce;
  const char* bce;
};

constexpr std::array<Suffixes, 8> EraSuffixes{{{"AD", "BC"},
                                               {" AD", " BC"},
                                               {"CE", "BCE"},
                                               {" CE", " BCE"},
                                               {"", "BC"},
                                               {"", " BC"},
                                               {"", "BCE"},
                                               {"", " BCE"}}};

bool EraseFirst(std::string& text, std::string_view what) {
  const size_t at = text.find(what);
  if (at == std::string::npos)
    return false;
  text.erase(at, what.size());
  return true;
}

} // namespace

std::string EraYearToStr(int year, TEraAbbrev era, std::string_view customBCE,
                         std::string_view customCE) {
  const auto index = static_cast<size_t>(era);
  const bool custom = index >= EraSuffixes.size();
  const bool ce = year > 0;
  // There is no year 0: astronomical year 0 is 1 BC, -1 is 2 BC.
  std::string text = std::to_string(ce ? std::int64_t{year} : 1 - std::int64_t{year});
  if (custom)
    text += ce ? customCE : customBCE;
  else
    text += ce ? EraSuffixes[index].ce : EraSuffixes[index].bce;
  return text;
}

int StrToEraYear(std::string_view text) {
  std::string upper = UpperCaseASCII(text);
  // BCE is erased before BC and CE so that neither shorter code eats part of it. The BC erase
  // comes before `|| bc`, so it always runs.
  bool bc = EraseFirst(upper, "BCE");
  bc = EraseFirst(upper, "BC") || bc;
  EraseFirst(upper, "CE");
  EraseFirst(upper, "AD");
  const int number = StrToIntSafe(upper);
  return bc && number > 0 ? 1 - number : number;
}
