#pragma once

#include <optional>
#include <string>
#include <vector>

// The system's zone database: the folder of compiled zone files, the list of its canonical zones
// and the id of the zone the system runs in.

// $TZDIR when set (the C library reads its zones there too), else /usr/share/zoneinfo, unless
// replaced by SetZoneDatabaseDir.
std::string ZoneDatabaseDir();
// Points the reader at another database folder; std::nullopt returns to the system's.
void SetZoneDatabaseDir(std::optional<std::string> dir);

// The ids of the canonical zones, without backward-compatibility links: the zones ("Z" lines)
// of tzdata.zi except "Factory", or, where that file is missing, those of zone1970.tab plus
// "UTC". Empty when neither can be read.
std::vector<std::string> ZoneDatabaseIds();

// True for an id that names a file inside the database folder (no absolute path, no "..").
bool IsSafeZoneId(const std::string& id);

// The full path of a zone's file.
std::string ZoneFilePath(const std::string& id);

// The id of the zone a TZ value selects (a zone name or a file of the database, with or without
// a leading ':'; null or empty: the /etc/localtime link), resolved through links to the file it
// names; empty when that is not a file of the database (for instance a TZ holding a POSIX rule).
std::string ZoneIdOfTZ(const char* tz);
// The id of the system's zone: ZoneIdOfTZ of the environment's TZ.
std::string SystemZoneId();
