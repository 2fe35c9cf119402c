/*
 * Fuzzes the zone-file reader and the POSIX rule parser with random edits of valid inputs. Mutated
 * files go through ParseTZif and then TimeZoneInfoFromTZif, and mutated rules go through
 * ParsePosixTZ and then TimeZoneInfoFromRule. Any record that comes out is then used by Exercise.
 * Fixed seeds make every run repeat the same inputs.
 */
#include "PosixTZRule.h"
#include "QAVKITTimeZones.h"
#include "TZifReader.h"
#include "TimeZoneRecord.h"

#include "Errors.h"
#include "TZifBuilder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

// Mutated zone files and rules must never crash the reader (run it under AddressSanitizer with
// `make sanitize`); whatever record comes out must be safe to convert with.

namespace {

// Reads a whole file as bytes; a file that cannot be opened gives an empty string.
std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// One random edit: flip bits, overwrite a byte, cut, insert or duplicate a stretch.
void Mutate(std::string& bytes, std::mt19937& rng) {
  // pick(n) includes n, so pick(5) chooses among six edits and pick(255) gives any byte value.
  auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n)(rng); };
  if (bytes.empty()) {
    // An empty input can only grow, so it gets one random byte.
    bytes.push_back(static_cast<char>(pick(255)));
    return;
  }
  // The position always lies inside the string, and erase and substr clamp their counts at the
  // end, so no edit below can go out of bounds.
  const std::size_t at = pick(bytes.size() - 1);
  switch (pick(5)) {
  case 0:
    // pick(7) selects one of the eight bits.
    bytes[at] = static_cast<char>(bytes[at] ^ (1 << pick(7)));
    break;
  case 1:
    bytes[at] = static_cast<char>(pick(255));
    break;
  case 2:
    bytes.resize(at);
    break;
  case 3:
    bytes.insert(at, pick(8) + 1, static_cast<char>(pick(255)));
    break;
  case 4:
    bytes.erase(at, pick(8) + 1);
    break;
  default:
    // Case 5 duplicates up to 16 bytes starting at the position.
    bytes.insert(at, bytes.substr(at, pick(16)));
    break;
  }
}

// Uses a record the way the screens do; encode errors of a strange rule are allowed.
void Exercise(const TQAVTimeZoneInfo& info) {
  // Conversion calls may raise EConvertError for a rule that cannot be encoded, and that is
  // allowed. Any other exception escapes and fails the test.
  try {
    TDateTime standardStart, daylightStart;
    DSTStartEnd(info, 2012, standardStart, daylightStart);
    ConvertTimeZone(info, info, 41000.5);
    TZBiasAt(info, 41100.25);
  } catch (const EConvertError&) {
  }
  // The text functions are called outside the try, so they must not throw for any record.
  TZRuleStr(info.StandardDate);
  TZRuleStr(info.DaylightDate);
  BiasToStr(info.Bias);
}

void Feed(const std::string& bytes) {
  const auto data = ParseTZif(bytes);
  if (!data)
    return;
  // Only a file that both parses and yields a record is exercised.
  if (const auto info = TimeZoneInfoFromTZif("Fuzz/Zone", *data))
    Exercise(*info);
}

std::vector<std::string> Seeds() {
  std::vector<std::string> seeds;
  for (const char* zone : {"America/New_York", "Australia/Sydney", "Asia/Kolkata", "Europe/London",
                           "America/Nuuk", "Asia/Jerusalem"}) {
    std::string bytes = FileBytes(std::string("/usr/share/zoneinfo/") + zone);
    // Zones absent from the machine are skipped. The hand-built file and its version-1 form are
    // always added.
    if (!bytes.empty())
      seeds.push_back(std::move(bytes));
  }
  TZifFixture small;
  small.types = {{-18000, false, "EST"}, {-14400, true, "EDT"}};
  small.transitionTimes = {1331449200, 1352008800};
  small.transitionTypes = {1, 0};
  small.footer = "EST5EDT,M3.2.0,M11.1.0";
  seeds.push_back(small.Bytes());
  small.version = '\0';
  seeds.push_back(small.Bytes());
  return seeds;
}

TEST(TZifRobustness, MutatedFilesNeverCrash) {
  std::mt19937 rng(20120530);
  for (const std::string& seed : Seeds()) {
    // 3000 rounds per seed, each applying 1 to 4 edits to a fresh copy of the seed.
    for (int round = 0; round < 3000; ++round) {
      std::string bytes = seed;
      const int edits = 1 + static_cast<int>(rng() % 4);
      for (int e = 0; e < edits; ++e)
        Mutate(bytes, rng);
      Feed(bytes);
    }
  }
}

TEST(TZifRobustness, MutatedRulesNeverCrash) {
  std::mt19937 rng(19700101);
  // The seed rules cover angle-bracket names, negative and over-24-hour change times, Julian day
  // forms and plain day numbers.
  const std::vector<std::string> rules = {
      "EST5EDT,M3.2.0,M11.1.0",          "<+0530>-5:30",         "IST-2IDT,M3.4.4/26,M10.5.0",
      "<-02>2<-01>,M3.5.0/-1,M10.5.0/0", "EST5EDT4,0/0,J365/25", "XST3XDT,J60/1:30,300/-167"};
  // Edits draw from characters of the rule syntax so that mutants stay close to parsable.
  const std::string alphabet = "0123456789MJ.,/:+-<>ESTDabc";
  for (const std::string& seed : rules) {
    for (int round = 0; round < 5000; ++round) {
      std::string text = seed;
      const int edits = 1 + static_cast<int>(rng() % 3);
      for (int e = 0; e < edits; ++e) {
        // at may equal the size, which allows an insert at the end; replace and erase check it
        // first.
        const std::size_t at = rng() % (text.size() + 1);
        const char c = alphabet[rng() % alphabet.size()];
        switch (rng() % 3) {
        case 0:
          text.insert(at, 1, c);
          break;
        case 1:
          if (at < text.size())
            text[at] = c;
          break;
        default:
          if (at < text.size())
            text.erase(at, 1);
          break;
        }
      }
      if (const auto rule = ParsePosixTZ(text))
        Exercise(TimeZoneInfoFromRule(*rule));
    }
  }
}

} // namespace
