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

// The Date/Time Range Calculations screen: the exact distance between two date-times in days,
// weeks, hours and minutes, as calendar years, months, days, hours and minutes, and as days,
// hours and minutes. Days, weeks, hours, minutes and the year-to-minute components can be typed
// in; the screen then moves one of the two moments so that the typed distance holds.

// The year-to-minute row has one caption, one copy button and one log box for its five fields:
// the hidden row "YMD" holds the row's text as the copy button and the log line give it, and
// carries the log box; the five fields have none of their own.
inline constexpr std::array<ResultRow, 11> DateTimeCalcsRows{{
    {"ExactDaysApart", "Days Apart:", "LogExactDaysApart", " Exact Days Apart: ", 1,
     "Exact Days Apart", RowKind::Float, true},
    {"ExactWeeksApart", "Weeks Apart:", "LogExactWeeksApart", " Exact Weeks Apart: ", 3,
     "Exact Weeks Apart", RowKind::Float, true},
    {"HoursApart", "Hours Apart:", "LogHoursApart", " Hours Apart: ", 2, "Exact Hours Apart",
     RowKind::Float, true},
    {"MinutesApart", "Minutes Apart:", "LogMinutesApart", " Minutes Apart: ", 4,
     "Exact Minutes Apart", RowKind::Float, true},
    {"YMDYears", "YMD-HM Apart:", "", "", 0,
     "Whole Years / Months / Days / Hours / Minutes Apart<br>Calendar Months / Years "
     "assumed<br>This is the Year Component.",
     RowKind::Integer, true},
    {"YMDMonths", "", "", "", 0,
     "Whole Years / Months / Days / Hours / Minutes Apart<br>Calendar Months / Years "
     "assumed<br>This is the Month Component.",
     RowKind::Integer, true},
    {"YMDDays", "", "", "", 0,
     "Whole Years / Months / Days / Hours / Minutes Apart<br>Calendar Months / Years "
     "assumed<br>This is the Day Component.",
     RowKind::Integer, true},
    {"YMDHrs", "", "", "", 0,
     "Whole Years / Months / Days / Hours / Minutes Apart<br>Calendar Months / Years "
     "assumed<br>This is the Hour Component.",
     RowKind::Integer, true},
    {"YMDMins", "", "", "", 0,
     "Whole Years / Months / Days / Hours / Minutes Apart<br>Calendar Months / Years "
     "assumed<br>This is the Minute Component.",
     RowKind::Integer, true},
    {"YMD", "", "LogYMD", " YMD-HM Apart: ", 5, "", RowKind::Text, false, false, true},
    {"DDDHHMM", "DDD:HH:MM Apart:", "LogDDDHHMM", " DDD:HH:MM Apart: ", 6,
     "Display Difference in Days, Hours and Minutes<br>using the System Time Separator.",
     RowKind::Text},
}};

inline constexpr std::array<std::string_view, 2> DateTimeCalcsNotes{
    "Note: Time Zone and Daylight Saving (Summer Time) are not taken into consideration in "
    "these computations.",
    "Currently we only go back as far as 1 January 1600."};

struct DateTimeCalcsInput {
  TDateTime StartDate = 0; // whole days
  TDateTime StartTime = 0; // time of day, 0 <= t < 1
  TDateTime EndDate = 0;
  TDateTime EndTime = 0;
  FixedDate Fixed = FixedDate::First;
};

// The screen as it opens: "Year To Date", "1st Date Fixed".
DateTimeCalcsInput DateTimeCalcsOpening();

// The two moments of the inputs, each date and time joined by the sign rule.
TDateTime DateTimeCalcsStart(const DateTimeCalcsInput& input);
TDateTime DateTimeCalcsEnd(const DateTimeCalcsInput& input);

// Every result text and the subject: start date text, " ", start time text, " to ", end date
// text, " ", end time text, two blanks, as the edits show them. The four exact fields follow
// every number preference, `YMDYears` the grouping ones only. `DDDHHMM` is days, the time
// separator, hours and minutes in two digits; a backward span under one day shows "-0".
// Raises EConvertError for a date outside the calendar.
ScreenOutput ProcessDateTimeCalcs(const DateTimeCalcsInput& input, const NumberPreferences& prefs);

// Leaving `ExactDaysApart`, `ExactWeeksApart`, `HoursApart`, `MinutesApart` or one of the five
// year-to-minute fields with `typed` in it (read as the field's number edit reads it): the end
// (first date fixed) or the start (second date fixed) moved so that the distance holds, kept on
// the working date range in both directions. Text that still reads as an exact field shows
// leaves the input as it is. The year-to-minute fields are read together: the four not typed
// into keep the values the screen shows for `current`. Other fields leave the input as it is.
DateTimeCalcsInput EnterDateTimeCalcsField(std::string_view field, std::string_view typed,
                                           const DateTimeCalcsInput& current,
                                           const NumberPreferences& prefs);

// The year-to-minute entry with the five values read: the sign of the first negative one carries
// down to the later ones. First date fixed: end := (start date plus the years, then the months)
// + days + start time + hours + minutes; second date fixed: start := (end date minus the years,
// then the months) - days + end time - hours - minutes. Kept on the working date range.
DateTimeCalcsInput EnterDateTimeCalcsYMDHM(std::int64_t years, std::int64_t months,
                                           std::int64_t days, std::int64_t hours,
                                           std::int64_t minutes, const DateTimeCalcsInput& current);

// A preset button: both dates and times from the local clock (starts at 00:00, ends at 23:59 or
// now), or the two date-times swapped.
DateTimeCalcsInput DateTimeCalcsPreset(RangePreset preset, const DateTimeCalcsInput& current);

// Clear: both dates today, both times now; the fixed date stays as chosen. Clear unchecks every
// log box, which is the design (DesignedLogStates).
DateTimeCalcsInput ClearDateTimeCalcsInput(const DateTimeCalcsInput& current);
