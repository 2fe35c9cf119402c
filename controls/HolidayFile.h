#pragma once

#include "HolidayList.h"
#include "QAVXML.h"

#include <string>

// The holiday file: an XML file whose "QAVHolidays" element holds one "Holiday" element per
// special day with its "Description", "Date" (eight digits, year, month, day) and
// "Non-Working" ("Y") values. Every other line of the file belongs to someone else and is kept.

// The library's per-user default holiday file, standing in for the "XMLDir" registry value:
// $XDG_DATA_HOME/qavkit/qavholiday.xml (default ~/.local/share/qavkit/qavholiday.xml).
std::string DefaultHolidayFile();

// The file a holiday file setting names: "%Default%" (any letter case) is the default file,
// anything else has its folder macros expanded.
std::string ResolveHolidayFileName(const std::string& specialFile);

// The special days of a loaded file, in file order. Without a complete "QAVHolidays" element
// the list is empty; a date that cannot be read gives today's date.
TQAVHolidayList ReadHolidays(const TQAVXML& xml);

// Puts the special days not marked deleted into the store: in place of its "QAVHolidays"
// element, else at the top. An empty store first becomes a new file's four lines and the block
// goes before the last one.
void WriteHolidays(TQAVXML& xml, const TQAVHolidayList& list);
