#pragma once

#include "DateEditText.h"
#include "LogLine.h"
#include "NumberPreferences.h"
#include "QAVKITGlobals2.h"
#include "ResultRow.h"
#include "ScreenOutput.h"
#include "TDateTime.h"
#include "TimeEditText.h"

#include <array>
#include <string>
#include <string_view>

// The Time Zones screen: a date and time in one zone and the same moment in another, converted
// in either direction with each zone's daylight-saving rule for that moment.

// Each row of the screen is a zone, a date and a time with one copy button and one log box: the
// hidden rows "FromDT" and "ToDT" hold the row's text as the copy button and the log line give
// it ("zone date time") and carry the log boxes; the six fields have none of their own.
inline constexpr std::array<ResultRow, 8> TimeZonesRows{{
    {"FromZone", "From:", "", "", 0, "Choose Desired Time Zone", RowKind::Text, true},
    {"FromDate", "", "", "", 0, "", RowKind::Date, true},
    {"FromTime", "", "", "", 0, "", RowKind::Time, true},
    {"ToZone", "To:", "", "", 0, "Choose Desired Time Zone", RowKind::Text, true},
    {"ToDate", "", "", "", 0, "", RowKind::Date, true},
    {"ToTime", "", "", "", 0, "", RowKind::Time, true},
    {"FromDT", "", "LogFromDT", "From: ", 1, "", RowKind::Text, false, true, true},
    {"ToDT", "", "LogToDT", "To: ", 2, "", RowKind::Text, false, false, true},
}};

inline constexpr std::string_view TimeZonesNote =
    "Time Zone Information is based on your Operating System which is not always up to date with "
    "things such as Daylight Saving Time.";

struct TimeZonesInput {
  TQAVTimeZoneInfo FromZone; // the zones chosen in FromTZCB and ToTZCB
  TQAVTimeZoneInfo ToZone;
  TDateTime FromDate = 0; // whole days
  TDateTime FromTime = 0; // time of day, 0 <= t < 1
  TDateTime ToDate = 0;
  TDateTime ToTime = 0;
};

// The settings of the screen's date edits (two-digit years from 1950 on, a date typed without a
// year that would lie ahead taken from last year) and time edits (any character may be typed).
DateEditSettings TimeZonesDateEditSettings();
TimeEditSettings TimeZonesTimeEditSettings();

// The record of a zone by its key name, as the screen reads the chosen zones. An empty name (a
// zone list with nothing chosen) gives the empty record, which converts as GMT; a name the
// zone database does not hold raises EConvertError "Invalid Time Zone - " and the name.
TQAVTimeZoneInfo TimeZoneOfKey(const std::string& keyName);

// The screen as it opens: both zones the system's own, both rows the local clock's date and
// time; Process then converts. Clear leaves the rows as they are, runs Process and sets the log
// boxes as designed (DesignedLogStates: "From" checked, "To" not).
TimeZonesInput TimeZonesOpening();

// Process: the "To" row := the moment of the "From" row in the "To" zone. ProcessTo: the "From"
// row := the moment of the "To" row in the "From" zone. A date and a time are joined, and the
// result split again, by the sign rule of the date value; the result is taken to the
// millisecond. A moment outside 1 January 0001 .. 31 December 9999 raises EConvertError
// "Invalid Date/Time" and the target row keeps its values.
TimeZonesInput ConvertFromRow(const TimeZonesInput& input);
TimeZonesInput ConvertToRow(const TimeZonesInput& input);

// Every field's text as the screen shows the rows of `input`: the zones by display name, the
// dates and times as their edits show them, and the hidden row texts. There is no subject and
// there are no read-only check boxes; `prefs` is accepted so that every screen is called alike.
ScreenOutput ShowTimeZones(const TimeZonesInput& input, const NumberPreferences& prefs);
// Process as a whole: ShowTimeZones(ConvertFromRow(input)).
ScreenOutput ProcessTimeZones(const TimeZonesInput& input, const NumberPreferences& prefs);

// The calculation line of this screen: "From: " and the from row's text, " - ", "To: " and the
// to row's text, each part only while its box is checked; empty with both boxes cleared.
std::string TimeZonesLogInfo(const ScreenOutput& output, const LogStates& logged);
