#pragma once

#include "NumberPreferences.h"
#include "ResultRow.h"
#include "ScreenOutput.h"
#include "TDateTime.h"

#include <array>
#include <string_view>

// The Date Calculations screen: fifteen facts about one date. The day counts and the day
// numbers also take typed input, which sets the date.

inline constexpr std::array<ResultRow, 15> DateCalcsRows{{
    {"DayOfYear", "Day of Year:", "LogDayOfYear", " Day of Year: ", 1,
     "Day Number of Current Year.", RowKind::Integer, true, true},
    {"DaysLeft", "Days Left in Year:", "LogDaysLeft", " Days Left in Year: ", 2,
     "Days Left in Current Year<br>not including selected day.", RowKind::Integer, true},
    {"DaysLeftMonth", "Days Left in Month:", "LogDaysLeftMonth", " Days Left in Month: ", 3,
     "Days Left in Current Month<br>not including selected day.", RowKind::Integer, true},
    {"DigitStr", "Digit String:", "LogDigitStr", " Digit Str: ", 4,
     "String display in 'YYYYMMDD' format.", RowKind::Text},
    {"ISOWeekStr", "ISO Week String:", "LogISOWeekStr", " ISO Week Str: ", 5,
     "String display in 'YYYY-Www-D' format,<br>where ww is the ISO-8601 Week Number,<br>and D "
     "is the ISO-8061 Day of the Week.",
     RowKind::Text},
    {"AccessStr", "MS Access String:", "LogAccessStr", " MSAccess Str: ", 6,
     "String display in '#MM/DD/YYYY#' format<br>that MS Access prefers.", RowKind::Text},
    {"SQLStr", "ANSI SQL String:", "LogSQLString", " SQL Str: ", 7,
     "String display in '{ d 'YYYY-MM-DD' }' format<br>that ANSI SQL prefers.", RowKind::Text},
    {"StarSign", "Astrological Star Sign:", "LogStarSign", " Star Sign: ", 8,
     "Displays the Astrological / Star Sign.", RowKind::Text},
    {"ComputerDate", "Delphi, VBA, MS Excel, MS Access Day:", "LogComputerDate",
     " Delphi Date: ", 9,
     "The <b>Computer</b> representation of the Date<br>as the number of days since 30 December "
     "1899,<br>as used by desktop database, scripting<br>and programming products.",
     RowKind::Integer, true},
    {"JulianDay", "Julian Day (at Noon UT):", "LogJulianDay", " Julian Day: ", 10,
     "Number of days that have passed<br>since 1 January 4713 BC, Julian Proleptic Calendar.<br> "
     "Displaying Julian Day that starts at Noon UT of the selected Date.",
     RowKind::Integer, true},
    {"ModifiedJulian", "Modified Julian Day:", "LogModifiedJulian", " Modified Julian: ", 11,
     "Number of days that have passed<br>since Midnight 17 November 1858, Julian Proleptic "
     "Calendar.",
     RowKind::Integer, true},
    {"ANSIDate", "ANSI (COBOL) Date:", "LogAnsiDate", " ANSI Date: ", 12,
     "Number of days that have passed<br>since 1 January 1601, using that as day 1.<br>Used by "
     "ANSI Cobol.",
     RowKind::Integer, true},
    {"MuslimDate", "Muslim Civil Date:", "LogMuslimDate", " Muslim Date: ", 13,
     "Muslim Civil Date in String Format.", RowKind::Text},
    {"JewishDate", "Jewish Date:", "LogJewishDate", " Jewish Date: ", 14,
     "Jewish Date in String Format.", RowKind::Text},
    {"JulianDate", "Julian Calendar Date:", "LogJulianDate", " Julian Date: ", 15,
     "Date as it would be in Julian Calendar", RowKind::Text},
}};

struct DateCalcsInput {
  TDateTime StartDate = 0; // whole days
};

// The screen as it opens, after Clear and after its today button: today's date.
DateCalcsInput DateCalcsInputToday();

// Every result text, "LeapYearCB", and the subject: the date as its edit shows it and two
// blanks. The screen's integer fields take no number preferences; `prefs` is accepted so that
// every screen is called alike. Raises EConvertError for a date outside the calendar.
ScreenOutput ProcessDateCalcs(const DateCalcsInput& input, const NumberPreferences& prefs);

// Leaving a typed-in field with `typed` in it: the date that text sets. Day counts stay in the
// year (or month) of the current date; day numbers are clamped to the working date range. A
// Julian or Modified Julian Day before the year 1 raises "Invalid Date", one after 9999 the date
// encode error, and the input stays. A field that takes no input leaves the input as it is.
DateCalcsInput EnterDateCalcsField(std::string_view field, std::string_view typed,
                                   const DateCalcsInput& current);
