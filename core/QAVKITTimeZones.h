#pragma once

#include "QAVKITGlobals2.h"
#include "TDateTime.h"

#include <string>
#include <vector>

// Time zones: the records of the system's zone database, each zone's daylight-saving rule for a
// given year, conversions between zones and GMT, look-ups and the texts of offsets and rules.
// Biases are minutes to add to local time to get GMT (UTC-5 has 300).

// ---- The system's current zone -------------------------------------------------------------

// Minutes to add to the local time now to get GMT, daylight saving included.
int CurrentGMTBias();
// The current local date-time plus CurrentGMTBias.
TDateTime NowGMT();

// ---- Texts ---------------------------------------------------------------------------------

// "(-0500)" for 300, "(+0930)" for -570, "(+0000)" for 0: the sign is that of the offset from
// GMT, the opposite of the bias.
std::string BiasToStr(int minutes);
std::string CurrentBiasStr();
// "30 May 12 14:05:09 (+1000)": English month, two-digit year, colons whatever the locale.
std::string DateTimeToGMTStr(int bias, TDateTime date);
// "Wed, 30 May 12 14:05:09 (+1000)".
std::string DateTimeToGMTStrDOW(int bias, TDateTime date);
// As DateTimeToGMTStr and DateTimeToGMTStrDOW with the locale's short month and day names.
std::string DateTimeToLocalGMTStr(int bias, TDateTime date);
std::string DateTimeToLocalGMTStrDOW(int bias, TDateTime date);
// A transition rule in words, "Last Sunday of October at 03:00:00"; empty when wMonth is 0.
std::string TZRuleStr(const TSystemTime& rule);

// ---- Reading the zone database -------------------------------------------------------------

// Replaces list with the ids of the database's canonical zones (empty when there are none).
void GetTimeZoneKeyNames(std::vector<std::string>& list);
// Reads one zone; false with info empty when its file is missing or unreadable.
bool GetTimeZoneInfo(const std::string& keyName, TQAVTimeZoneInfo& info);
// Every readable zone, sorted by Bias descending (west to east); unreadable files are left out.
void LoadTimeZones(TQAVTimeZoneArray& zones);
// Appends each DisplayName in array order.
void TimeZoneDisplayNames(const TQAVTimeZoneArray& zones, std::vector<std::string>& list);

// ---- Rules and conversions -----------------------------------------------------------------

// The two transition moments of year, in local time; without daylight saving 1 January
// 00:00:00.000 and 31 December 23:59:59.999. A rule with an invalid day or time raises the
// date or time encode error.
void DSTStartEnd(const TQAVTimeZoneInfo& zone, int year, TDateTime& standardStart,
                 TDateTime& daylightStart);
TDateTime GMTToLocal(const TQAVTimeZoneInfo& zone, TDateTime gmt);
TDateTime LocalToGMT(const TQAVTimeZoneInfo& zone, TDateTime local);
TDateTime ConvertTimeZone(const TQAVTimeZoneInfo& fromZone, const TQAVTimeZoneInfo& toZone,
                          TDateTime local);
// The zone's total bias in minutes at a local time of that zone.
int TZBiasAt(const TQAVTimeZoneInfo& zone, TDateTime local);
// The zone's total bias now.
int TZCurrentBias(const TQAVTimeZoneInfo& zone);

// ---- Look-ups (index, or -1 when nothing matches) ------------------------------------------

// The system's own zone by its id when that is among zones; otherwise the first zone whose Bias
// and StandardName (case counts) equal the system's standard bias and abbreviation.
int FindCurrentTimeZone(const TQAVTimeZoneArray& zones);
// The first zone whose field equals text, ignoring case.
int FindTZByKeyName(const TQAVTimeZoneArray& zones, const std::string& text);
int FindTZByDisplayName(const TQAVTimeZoneArray& zones, const std::string& text);
int FindTZByStandardName(const TQAVTimeZoneArray& zones, const std::string& text);
int FindTZByDaylightName(const TQAVTimeZoneArray& zones, const std::string& text);
