#include "EraYears.h"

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
