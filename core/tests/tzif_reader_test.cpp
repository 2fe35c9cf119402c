/*
 * Tests the TZif parser on files built by TZifFixture and on installed zone files. A New
 * York–shaped fixture is edited one field at a time. Valid variants must parse with the expected
 * version and footer rule. Truncated or corrupted bytes, inconsistent counts, and out-of-range
 * offsets or designation indices must make ParseTZif return an empty result.
 */
#include "TZifReader.h"

#include "TZifBuilder.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace {

// New York in miniature: two types and a switch to daylight time and back.
TZifFixture NewYorkFixture() {
  TZifFixture f;
  // Offsets are seconds east of UTC: -18000 is five hours behind and -14400 is four. The two
  // transition types switch to EDT and then back to EST.
  f.types = {{-18000, false, "EST"}, {-14400, true, "EDT"}};
  f.transitionTimes = {1331449200, 1352008800};
  f.transitionTypes = {1, 0};
  f.footer = "EST5EDT,M3.2.0,M11.1.0";
  return f;
}

TEST(TZifReader, ReadsTypesTransitionsAndRule) {
  const auto data = ParseTZif(NewYorkFixture().Bytes());
  ASSERT_TRUE(data);
  // The default fixture writes version 2, whose footer carries the POSIX-style rule.
  EXPECT_EQ(data->version, 2);
  ASSERT_EQ(data->types.size(), 2u);
  EXPECT_EQ(data->types[0].utcOffset, -18000);
  EXPECT_FALSE(data->types[0].isDst);
  EXPECT_EQ(data->types[0].abbreviation, "EST");
  EXPECT_EQ(data->types[1].utcOffset, -14400);
  EXPECT_TRUE(data->types[1].isDst);
  EXPECT_EQ(data->types[1].abbreviation, "EDT");
  EXPECT_EQ(data->transitionTypes, (std::vector<std::uint8_t>{1, 0}));
  EXPECT_EQ(data->footer, "EST5EDT,M3.2.0,M11.1.0");
}

struct ValidCase {
  const char* name;
  std::function<void(TZifFixture&)> change;
  int version;
  const char* footer;
};

class TZifValidFiles : public testing::TestWithParam<ValidCase> {};

TEST_P(TZifValidFiles, Parse) {
  TZifFixture f = NewYorkFixture();
  GetParam().change(f);
  const auto data = ParseTZif(f.Bytes());
  ASSERT_TRUE(data);
  EXPECT_EQ(data->version, GetParam().version);
  EXPECT_EQ(data->footer, GetParam().footer);
  EXPECT_EQ(data->types.size(), 2u);
}

// Version byte '\0' means version 1, which has no footer, so the rule is empty. Leap-second
// records must be skipped without disturbing the rest. Two types may share one designation string,
// here EDT and its suffix DT.
INSTANTIATE_TEST_SUITE_P(
    Variants, TZifValidFiles,
    testing::Values(
        ValidCase{"version1_has_no_rule", [](TZifFixture& f) { f.version = '\0'; }, 1, ""},
        ValidCase{"version3", [](TZifFixture& f) { f.version = '3'; }, 3, "EST5EDT,M3.2.0,M11.1.0"},
        ValidCase{"version4", [](TZifFixture& f) { f.version = '4'; }, 4, "EST5EDT,M3.2.0,M11.1.0"},
        ValidCase{"empty_footer", [](TZifFixture& f) { f.footer.clear(); }, 2, ""},
        ValidCase{"leap_seconds_skipped", [](TZifFixture& f) { f.leapCount = 3; }, 2,
                  "EST5EDT,M3.2.0,M11.1.0"},
        ValidCase{"shared_designation_suffix",
                  [](TZifFixture& f) {
                    f.rawDesignations = std::string("EDT\0", 4);
                    f.rawDesignationIndex = {0, 1};
                  },
                  2, "EST5EDT,M3.2.0,M11.1.0"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BrokenCase {
  const char* name;
  std::function<std::string()> bytes;
};

class TZifBrokenFiles : public testing::TestWithParam<BrokenCase> {};

TEST_P(TZifBrokenFiles, AreRejected) { EXPECT_FALSE(ParseTZif(GetParam().bytes())); }

std::string Edited(std::function<void(TZifFixture&)> change) {
  TZifFixture f = NewYorkFixture();
  change(f);
  return f.Bytes();
}

// Overwrites one byte of the valid file, used below on header bytes.
std::string WithByte(std::size_t at, char value) {
  std::string bytes = NewYorkFixture().Bytes();
  bytes[at] = value;
  return bytes;
}

// The footer is a newline, the 22-character rule and another newline, 24 bytes in all.
// Truncated(24) removes it whole, Truncated(1) only its last newline, and Truncated(40) also cuts
// into the second data block.
std::string Truncated(std::size_t dropFromEnd) {
  const std::string bytes = NewYorkFixture().Bytes();
  return bytes.substr(0, bytes.size() - dropFromEnd);
}

// Offsets in the first header: magic at 0, version at 4, the six counts from 20.
constexpr std::size_t VersionAt = 4;
// The transition count is the fourth of the six 4-byte counts: 20 + 3 × 4 = 32.
constexpr std::size_t TimeCountAt = 32;

// '1' is not an accepted version byte, because version 1 is written as '\0'. An offset of 93600 s,
// exactly 26 hours, is already out of range, as is INT_MIN. Designation index 4 in a 4-byte table
// points past the end, and an abbreviation with no terminating NUL is rejected too.
INSTANTIATE_TEST_SUITE_P(
    Corruptions, TZifBrokenFiles,
    testing::Values(
        BrokenCase{"empty", [] { return std::string(); }},
        BrokenCase{"bad_magic", [] { return WithByte(0, 'X'); }},
        BrokenCase{"version_byte_1", [] { return WithByte(VersionAt, '1'); }},
        BrokenCase{"header_cut", [] { return NewYorkFixture().Bytes().substr(0, 30); }},
        BrokenCase{"first_block_cut", [] { return NewYorkFixture().Bytes().substr(0, 60); }},
        BrokenCase{"second_block_cut", [] { return Truncated(40); }},
        BrokenCase{"footer_without_final_newline", [] { return Truncated(1); }},
        BrokenCase{"footer_missing", [] { return Truncated(24); }},
        BrokenCase{"huge_transition_count",
                   [] {
                     std::string b = NewYorkFixture().Bytes();
                     b.replace(TimeCountAt, 4, "\xff\xff\xff\xff");
                     return b;
                   }},
        BrokenCase{"no_types",
                   [] {
                     return Edited([](TZifFixture& f) {
                       f.types.clear();
                       f.transitionTimes.clear();
                       f.transitionTypes.clear();
                     });
                   }},
        BrokenCase{"transition_type_out_of_range",
                   [] { return Edited([](TZifFixture& f) {
                          f.transitionTypes = {1, 2};
                        }); }},
        BrokenCase{"designation_index_past_end",
                   [] {
                     return Edited([](TZifFixture& f) {
                       f.rawDesignations = std::string("EST\0", 4);
                       f.rawDesignationIndex = {0, 4};
                     });
                   }},
        BrokenCase{"designation_unterminated",
                   [] {
                     return Edited([](TZifFixture& f) {
                       f.rawDesignations = std::string("EST\0EDT", 7);
                       f.rawDesignationIndex = {0, 4};
                     });
                   }},
        BrokenCase{"offset_beyond_26_hours",
                   [] { return Edited([](TZifFixture& f) { f.types[1].utcOffset = 93600; }); }},
        BrokenCase{"offset_most_negative",
                   [] { return Edited([](TZifFixture& f) { f.types[1].utcOffset = INT_MIN; }); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TZifReader, ReadsAnInstalledZoneFile) {
  // Depends on the installed database. Kolkata's footer is a fixed offset with no daylight part.
  const auto data = ReadTZifFile("/usr/share/zoneinfo/Asia/Kolkata");
  ASSERT_TRUE(data);
  EXPECT_GE(data->version, 2);
  EXPECT_EQ(data->footer, "IST-5:30");
}

TEST(TZifReader, MissingFileOrFolderIsNoZone) {
  // A folder path such as America must also give no result.
  EXPECT_FALSE(ReadTZifFile("/usr/share/zoneinfo/No/Such_Zone"));
  EXPECT_FALSE(ReadTZifFile("/usr/share/zoneinfo/America"));
}

} // namespace
