#pragma once

#include "NumberPreferences.h"
#include "ResultRow.h"
#include "ScreenOutput.h"
#include "TDateTime.h"

#include <array>
#include <string_view>

// The Date/Time Calculations screen: one moment as fractional day numbers and as a Julian
// calendar date with its time. Each day number can be typed in to set date and time together.

inline constexpr std::array<ResultRow, 7> DTCalcsRows{{
    {"ComputerDate", "Delphi, VBA, MS Excel, MS Access:", "LogComputerDate", " Delphi Date: ", 1,
     "The <b>Computer</b> representation of the Date<br>as the number of days since 30 December "
     "1899,<br>as used by desktop database, scripting<br>and programming products.",
     RowKind::Float, true},
    {"JulianDay", "Julian Day:", "LogJulianDay", " Julian Day: ", 2,
     "Number of days that have passed<br>since 1 January 4713 BC, Julian Proleptic "
     "Calendar.<br>Note:Julian Days start at Noon.",
     RowKind::Float, true},
    {"ModifiedJulian", "Modified Julian Day:", "LogModifiedJulian", " Modified Julian: ", 3,
     "Number of days that have passed<br>since Midnight 17 November 1858, Julian Proleptic "
     "Calendar.",
     RowKind::Float, true},
    {"JulianDate", "Julian Calendar Date:", "LogJulianDate", " Julian Date: ", 7,
     "Date as it would be in Julian Calendar", RowKind::Text},
    {"ANSIDate", "ANSI (COBOL) Date:", "LogAnsiDate", " ANSI Date: ", 4,
     "Number of days that have passed<br>since 1 January 1601, using that as day 1.<br>Used by "
     "ANSI Cobol.",
     RowKind::Float, false, false, true},
    {"MuslimDate", "Muslim Civil Date:", "LogMuslimDate", " Muslim Date: ", 5,
     "Muslim Civil Date in String Format.", RowKind::Text, false, false, true},
    {"JewishDate", "Jewish Date:", "LogJewishDate", " Jewish Date: ", 6,
     "Jewish Date in String Format.", RowKind::Text, false, false, true},
}};

struct DTCalcsInput {
  TDateTime StartDate = 0; // whole days
  TDateTime StartTime = 0; // time of day, 0 <= t < 1
};

// The screen as it opens and after its today button: today's date and the time now.
DTCalcsInput DTCalcsInputNow();

// Clear: today's date; the time keeps its value.
DTCalcsInput ClearDTCalcsInput(const DTCalcsInput& current);

// The moment of the inputs, the date and the time joined by the sign rule.
TDateTime DTCalcsMoment(const DTCalcsInput& input);

// Every result text and the subject: the date as its edit shows it and two blanks. The float
// fields follow "Decimal Places", "Trim Trailing Zeroes", "Thousands Separators" and "Lakh
// Formatting". Raises EConvertError for a moment outside the calendar.
ScreenOutput ProcessDTCalcs(const DTCalcsInput& input, const NumberPreferences& prefs);

// Leaving `ComputerDate`, `JulianDay` or `ModifiedJulian` with `typed` in it: the date and time
// that the typed day number sets, clamped to the working date range (a moment outside it becomes
// the first or last day at 00:00). Text that still reads as the field shows keeps the moment's
// full precision. A Julian or Modified Julian Day before the year 1 raises "Invalid Date", one
// after 9999 the date encode error, and the input stays. Other fields leave the input as it is.
DTCalcsInput EnterDTCalcsField(std::string_view field, std::string_view typed,
                               const DTCalcsInput& current, const NumberPreferences& prefs);
