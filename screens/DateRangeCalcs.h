#pragma once

#include "LogLine.h"
#include "NumberPreferences.h"
#include "RangeChoices.h"
#include "ResultRow.h"
#include "ScreenOutput.h"
#include "TDateTime.h"

#include <array>
#include <cstdint>
#include <string_view>

// The Date Range Calculations screen: how far apart two dates are in whole days, weeks, working
// days, 30/360 days and calendar years, months and days. Days, weeks and the year/month/day
// components can be typed in; the screen then moves one date so that the typed distance holds.

// The year/month/day row has one caption, one copy button and one log box for its three fields:
// the hidden row "YMD" holds the row's text as the copy button and the log line give it, and
// carries the log box; the three fields have none of their own.
inline constexpr std::array<ResultRow, 9> DateRangeCalcsRows{{
    {"DaysApart", "Days Apart:", "LogDaysApart", " Days Apart: ", 1, "Whole Days Apart",
     RowKind::Integer, true, true},
    {"WeeksApart", "Weeks Apart:", "LogWeeksApart", " Weeks Apart: ", 2,
     "Whole Weeks Apart<br>0 implies less than 7 days apart.", RowKind::Integer, true},
    {"WeekDaysApart", "Week Days Apart:", "LogWeekDaysApart", " Weeks Days Apart: ", 3,
     "No of Week Days between the two Dates.", RowKind::Integer},
    {"DaysApartUS", "Days Apart (360/US):", "LogDaysApartUS", " Days Apart (360/US): ", 4,
     "Days Apart based on 360-Day Years<br>Using the US/NASD Calculation.", RowKind::Integer},
    {"DaysApartEuro", "Days Apart (360/Euro):", "LogDaysApartEuro", " Days Apart (360 Euro): ", 5,
     "Days Apart based on 360-Day Years<br>Using the European Calculation.", RowKind::Integer},
    {"YMDYears", "Years/Months/Days Apart:", "", "", 0,
     "Whole Years / Months / Days Apart<br>Calendar Months assumed<br>This is the Year Component.",
     RowKind::Integer, true},
    {"YMDMonths", "", "", "", 0,
     "Whole Years / Months / Days Apart<br>Calendar Months assumed<br>This is the Month "
     "Component.",
     RowKind::Integer, true},
    {"YMDDays", "", "", "", 0,
     "Whole Years / Months / Days Apart<br>Calendar Months assumed<br>This is the Day Component.",
     RowKind::Integer, true},
    {"YMD", "", "LogYMD", " YMD Apart: ", 6, "", RowKind::Text, false, false, true},
}};

inline constexpr std::string_view DateRangeCalcsNote =
    "Currently we only go back as far as 1 January 1600.";

struct DateRangeCalcsInput {
  TDateTime StartDate = 0; // whole days
  TDateTime EndDate = 0;
  FixedDate Fixed = FixedDate::First;
};

// The screen as it opens: "Year To Date", "1st Date Fixed".
DateRangeCalcsInput DateRangeCalcsOpening();

// Every result text and the subject: start date text, " to ", end date text, two blanks, the
// dates as their edits show them. `DaysApart`, `WeeksApart`, `WeekDaysApart`, `YMDYears` and the
// two 360-day fields follow "Thousands Separators" and "Lakh Formatting"; `YMDMonths` and
// `YMDDays` keep their plain design. A backward span shows its first non-zero year/month/day
// component negative. Raises EConvertError for a date outside the calendar.
ScreenOutput ProcessDateRangeCalcs(const DateRangeCalcsInput& input,
                                   const NumberPreferences& prefs);

// Leaving `DaysApart`, `WeeksApart`, `YMDYears`, `YMDMonths` or `YMDDays` with `typed` in it
// (read as the field's number edit reads it; unreadable text is 0): the end date (first date
// fixed) or the start date (second date fixed) moved so that the distance holds, clamped to the
// working date range in both directions. The year/month/day fields are read together: the two
// fields not typed into keep the values the screen shows for `current`. Other fields leave the
// input as it is.
DateRangeCalcsInput EnterDateRangeCalcsField(std::string_view field, std::string_view typed,
                                             const DateRangeCalcsInput& current,
                                             const NumberPreferences& prefs);

// The year/month/day entry with the three values read: the sign of the first negative one
// carries down to the later ones. First date fixed: end := start plus the years, then the
// months, then the days; second date fixed: start := end minus them. Clamped to the working
// date range.
DateRangeCalcsInput EnterDateRangeCalcsYMD(std::int64_t years, std::int64_t months,
                                           std::int64_t days, const DateRangeCalcsInput& current);

// A preset button: both dates from today's date (the local clock), or the two dates swapped.
DateRangeCalcsInput DateRangeCalcsPreset(RangePreset preset, const DateRangeCalcsInput& current);

// Clear: both dates today; the fixed date stays as chosen.
DateRangeCalcsInput ClearDateRangeCalcsInput(const DateRangeCalcsInput& current);
// Clear's log boxes: `LogDaysApart` checked; `LogWeeksApart`, `LogWeekDaysApart` and `LogYMD`
// unchecked; the two 360-day boxes as they were.
LogStates ClearDateRangeCalcsLogStates(const LogStates& current);
