#pragma once

#include "BoundsMessage.h"
#include "EraYears.h"

#include <cstdint>
#include <string>
#include <string_view>

// The era and name settings of an era year edit: its own, or those of its linked
// TQAVCalendarProperties. Years are astronomical: 1 is the first year of the Common Era, 0 the
// year before it (1 BC).
struct EraYearSettings {
  TEraAbbrev EraAbbrev = TEraAbbrev::ea_BC;
  // The era suffixes written with eaCustom.
  std::string CustomBCE = " BCE";
  std::string CustomCE = " CE";
  bool LongMonth = false;
  bool LongDOW = false;
  bool InclDOW = true;
  // The year's calendar: Gregorian, or Julian when false.
  bool UseGregorian = true;
};

// The text an era year edit shows: 2012 -> "2012", 0 -> "1 BC" with the default ea_BC.
std::string EraYearText(int year, const EraYearSettings& settings);

// ConvertText of an era year edit: "44 BC" -> -43, "1 BCE" -> 0, "2012 AD" -> 2012; an
// unreadable number reads as 0. With eaCustom the edit's own suffixes are read as well, so that
// every text it shows reads back as the same year.
int ReadEraYearText(std::string_view text, const EraYearSettings& settings);

// The weekday (1 = Sunday .. 7) of a day of `year` in the settings' calendar.
int EraYearDOW(int year, int month, int day, const EraYearSettings& settings);
// The day of January of the year's first Monday, 1..7.
int FirstMondayDate(int year, const EraYearSettings& settings);

// A day of `year` as the era year edit writes it: the weekday name (with InclDOW), the day and
// the month name in the order of the locale's short date format, and the era year: "Sun 1 Jan
// 2012" day-first, "Sun Jan 1, 2012" month-first.
std::string EraYearDayText(int year, int month, int day, const EraYearSettings& settings);
// 1 January, 31 December and the first Monday of January of `year`.
std::string FirstDayText(int year, const EraYearSettings& settings);
std::string LastDayText(int year, const EraYearSettings& settings);
std::string FirstMondayText(int year, const EraYearSettings& settings);

// The bounds check of an era year edit and its message, the bound written as era text.
TQAVBoundsValidationtype EraYearBoundsCheck(std::int64_t year, int lower, int upper);
std::string EraYearBoundsMessage(TQAVBoundsValidationtype type, int lower, int upper,
                                 const EraYearSettings& settings);
