/*
 * Tests the list of zone ids, the check that keeps a zone id inside the database folder, and the
 * mapping of TZ values to canonical zone ids. FixtureDatabase writes files that ZoneDatabaseIds
 * then reads. When tzdata.zi is present it alone decides the list, and zone1970.tab is read only
 * without it. The tests that make no FixtureDatabase read the installed database.
 */
#include "ZoneDatabase.h"

#include "FixtureDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Ids = std::vector<std::string>;

// Only Z lines name zones, and they are listed in file order. The Factory zone, the L link line
// and the id that climbs out of the folder with .. are left out. The rule line, the continuation
// line and zone1970.tab add nothing.
TEST(ZoneDatabase, ListsZonesOfTzdataZiWithoutLinksOrFactory) {
  FixtureDatabase db;
  db.Write("tzdata.zi", "# version 2099z\n"
                        "R u 1918 1919 - Mar lastSu 2 1 D\n"
                        "Z America/New_York -4:56:2 - LMT 1883 N 18 17u\n"
                        "-5 u E%sT\n"
                        "Z Factory 0 - -00\n"
                        "L America/New_York US/Eastern\n"
                        "Z Etc/UTC 0 - UTC\n"
                        "Z ../escape 0 - X\n"
                        "Z Asia/Kolkata 5:30 - IST");
  // zone1970.tab is only the fallback.
  db.Write("zone1970.tab", "IN\t+2232+08822\tAsia/Kolkata\n");
  EXPECT_EQ(ZoneDatabaseIds(), (Ids{"America/New_York", "Etc/UTC", "Asia/Kolkata"}));
}

// Without tzdata.zi, ids come from the third tab field of zone1970.tab in file order. Comment
// lines and the line with too few fields are skipped, and UTC is added at the end.
TEST(ZoneDatabase, FallsBackToZone1970TabPlusUTC) {
  FixtureDatabase db;
  db.Write("zone1970.tab", "# tzdb timezone descriptions\n"
                           "#\n"
                           "US\t+404251-0740023\tAmerica/New_York\tEastern (most areas)\n"
                           "IN\t+2232+08822\tAsia/Kolkata\n"
                           "XX\tmalformed line\n");
  EXPECT_EQ(ZoneDatabaseIds(), (Ids{"America/New_York", "Asia/Kolkata", "UTC"}));
}

// A fixture folder with neither file gives an empty list, not an error.
TEST(ZoneDatabase, EmptyFolderHasNoZones) {
  FixtureDatabase db;
  EXPECT_TRUE(ZoneDatabaseIds().empty());
}

// More than 300 ids, with well-known canonical zones present and the links and the Factory zone
// absent.
TEST(ZoneDatabase, InstalledDatabaseHasCanonicalZonesOnly) {
  const Ids ids = ZoneDatabaseIds();
  EXPECT_GT(ids.size(), 300u);
  for (const char* id : {"America/New_York", "Australia/Sydney", "Asia/Kolkata", "Europe/London"})
    EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
  for (const char* alias : {"US/Eastern", "Asia/Calcutta", "GB", "Factory"})
    EXPECT_EQ(std::find(ids.begin(), ids.end(), alias), ids.end()) << alias;
}

struct SafeIdCase {
  const char* id;
  bool safe;
};

class SafeIds : public testing::TestWithParam<SafeIdCase> {};

// An id passes only if it names a path under the database folder, so empty ids, absolute paths and
// .. paths that climb out are refused.
TEST_P(SafeIds, StayInsideTheDatabase) { EXPECT_EQ(IsSafeZoneId(GetParam().id), GetParam().safe); }

INSTANTIATE_TEST_SUITE_P(Ids, SafeIds,
                         testing::Values(SafeIdCase{"America/New_York", true},
                                         SafeIdCase{"UTC", true}, SafeIdCase{"", false},
                                         SafeIdCase{"/etc/passwd", false},
                                         SafeIdCase{"../../etc/passwd", false},
                                         SafeIdCase{"America/../../x", false}));

struct TZCase {
  const char* name;
  const char* tz;
  const char* id;
};

class ZoneIdOfTZValues : public testing::TestWithParam<TZCase> {};

// A leading colon is dropped, a link resolves to its target, and an absolute path inside the
// database is cut to its relative id. POSIX rule strings, files outside the database, unknown
// names and a bare colon give an empty id.
TEST_P(ZoneIdOfTZValues, ResolveToCanonicalFile) {
  EXPECT_EQ(ZoneIdOfTZ(GetParam().tz), GetParam().id);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ZoneIdOfTZValues,
    testing::Values(TZCase{"zone_name", "America/New_York", "America/New_York"},
                    TZCase{"colon_prefix", ":Asia/Kolkata", "Asia/Kolkata"},
                    TZCase{"link_resolves", "US/Eastern", "America/New_York"},
                    TZCase{"absolute_file", "/usr/share/zoneinfo/Europe/London", "Europe/London"},
                    TZCase{"posix_rule", "EST5EDT4,M3.2.0,M11.1.0", ""},
                    TZCase{"file_outside_database", "/etc/passwd", ""},
                    TZCase{"unknown_zone", "Nowhere/Atlantis", ""}, TZCase{"colon_only", ":", ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
