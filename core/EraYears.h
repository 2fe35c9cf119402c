#pragma once

#include <string>
#include <string_view>

// The era suffix written after a year; years <= 0 (astronomical numbering) are BC years.
enum class TEraAbbrev {
  eaBCAD = 0,    // "AD" / "BC"
  ea_BC_AD = 1,  // " AD" / " BC"
  eaBCECE = 2,   // "CE" / "BCE"
  ea_BCE_CE = 3, // " CE" / " BCE"
  eaBC = 4,      // nothing / "BC"
  ea_BC = 5,     // nothing / " BC"
  eaBCE = 6,     // nothing / "BCE"
  ea_BCE = 7,    // nothing / " BCE"
  eaCustom = 8,  // the caller's own texts
};

// Year with its era suffix: 2012 -> "2012 AD", 0 -> "1 BC", -43 -> "44 BC" (with ea_BC_AD).
std::string EraYearToStr(int year, TEraAbbrev era, std::string_view customBCE = {},
                         std::string_view customCE = {});

// Astronomical year of a year text with an optional era: "44 BC" -> -43, "1 BCE" -> 0,
// "2012 AD" -> 2012; an unreadable number reads as 0.
int StrToEraYear(std::string_view text);
