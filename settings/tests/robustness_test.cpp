// Damaged configuration and holiday files: whatever they hold, loading and saving must not
// crash (run under AddressSanitizer by `make sanitize`), and a save must keep the lines the
// program did not understand.
#include "GenPref.h"
#include "HolidayFile.h"
#include "QAVStoreCtrl.h"
#include "SettingsTestSupport.h"

#include "Clock.h"
#include "QAVKITDateTime.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// The seed holds an unknown section, owned names, an escaped password and an unknown name, so
// mutations reach every kind of line.
const std::string SeedConfig = "[Other]\r\nkeep=1\r\n\r\n[Defaults]\r\nHint Pause=400\r\n"
                               "Form Color=255\r\nLast Update=20120530\r\n"
                               "Proxy Password=a\\0Db\r\nModule=3\r\nUnknown=x\r\n";

// The seed holds an entity-encoded description, one QAVHolidays block and a Keep element outside
// that block, which a save must carry over.
const std::string SeedHolidays = "<?xml version=\"1.0\"?>\r\n\r\n<Root_Element>\r\n"
                                 "   <QAVHolidays>\r\n      <Holiday>\r\n"
                                 "         <Description>Caf&#233; &#38;</Description>\r\n"
                                 "         <Date>20121224</Date>\r\n"
                                 "         <Non-Working>Y</Non-Working>\r\n      </Holiday>\r\n"
                                 "   </QAVHolidays>\r\n<Keep>me</Keep>\r\n</Root_Element>\r\n";

// Bytes that matter to the two readers, mixed into the mutations.
const std::string Interesting("\0\r\n[]=;#<>/&#0123456789$xXY \t\xFF\xC3", 31);

// Applies 1 to 8 random edits: overwrite one byte, insert one, erase up to 12, cut off the rest,
// copy up to 40 bytes starting at half the position, or overwrite with any byte. On empty text at
// is 0 and both overwrite kinds do nothing.
std::string Mutate(std::string text, std::mt19937& random) {
  std::uniform_int_distribution<int> kind(0, 5);
  const int steps = std::uniform_int_distribution<int>(1, 8)(random);
  for (int step = 0; step < steps; ++step) {
    const size_t at =
        text.empty() ? 0 : std::uniform_int_distribution<size_t>(0, text.size() - 1)(random);
    const char byte =
        Interesting[std::uniform_int_distribution<size_t>(0, Interesting.size() - 1)(random)];
    switch (kind(random)) {
    case 0:
      if (!text.empty())
        text[at] = byte;
      break;
    case 1:
      text.insert(at, 1, byte);
      break;
    case 2:
      // erase stops at the end of the text when fewer bytes remain.
      text.erase(at, std::uniform_int_distribution<size_t>(1, 12)(random));
      break;
    case 3:
      text.resize(at);
      break;
    case 4:
      // at / 2 never passes the end of the text, so substr cannot throw.
      text.insert(at, text.substr(at / 2, 40));
      break;
    default:
      if (!text.empty())
        text[at] = static_cast<char>(random());
      break;
    }
  }
  return text;
}

// Splits on LF and drops one trailing CR, so CRLF and LF texts compare alike; a text ending in LF
// gives no empty last line.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Whether `kept` appears in `all` in the same order (other lines may stand between).
bool IsKeptInOrder(const std::vector<std::string>& kept, const std::vector<std::string>& all) {
  // at only moves forward, so each kept line must be found after the previous match, and at++
  // steps past that match so a repeated kept line needs its own copy.
  size_t at = 0;
  for (const std::string& line : kept) {
    while (at < all.size() && all[at] != line)
      ++at;
    if (at++ >= all.size())
      return false;
  }
  return true;
}

class RobustnessTest : public ::testing::Test {
protected:
  void SetUp() override { PinClock(EncodeDateChecked(2012, 5, 30)); }
  void TearDown() override { PinClock(std::nullopt); }

  // One run of the program over the two files: load everything, save everything.
  void Run() {
    TPreferences prefs;
    prefs.SpecialDays.SetSpecialFile(holidays);
    TQAVStoreCtrl store;
    store.SetRegIniType(TQAVRegIniType::eriBufferedIniFile);
    store.SetIniFile(config);
    LoadPreferences(store, prefs);
    SavePreferences(store, prefs);
  }

  ScratchFolder folder;
  std::string config = folder.file("ann.cfg");
  std::string holidays = folder.file("kronvel-hols.xml");
};

TEST_F(RobustnessTest, MutatedConfigurationFilesKeepTheLinesTheProgramDoesNotOwn) {
  // A fixed seed makes every round the same on each run, so the round number in a failure points
  // to one reproducible input.
  std::mt19937 random(20120530);
  for (int round = 0; round < 300; ++round) {
    const std::string damaged = Mutate(SeedConfig, random);
    WriteTestFile(config, damaged);
    Run();
    const std::string saved = ReadTestFile(config);
    // Lines without "=" are never a preference: comments, headers, junk.
    std::vector<std::string> foreign;
    for (const std::string& line : LinesOf(damaged))
      if (line.find('=') == std::string::npos)
        foreign.push_back(line);
    // Every line without = must still appear in the saved file, in the same order.
    ASSERT_TRUE(IsKeptInOrder(foreign, LinesOf(saved))) << "round " << round;
    // A second run over the saved file must write the same bytes.
    Run();
    ASSERT_EQ(ReadTestFile(config), saved) << "a second exit changed the file, round " << round;
  }
}

TEST_F(RobustnessTest, MutatedHolidayFilesKeepTheLinesOutsideTheBlock) {
  std::mt19937 random(19121224);
  for (int round = 0; round < 300; ++round) {
    const std::string damaged = Mutate(SeedHolidays, random);
    WriteTestFile(holidays, damaged);
    TQAVXML before;
    before.LoadFromFile(holidays);
    // Lines inside the QAVHolidays element may be rewritten by the save; every line outside it, or
    // every line when no block is found, must survive in order.
    const TQAVXML::TElementLines block = before.FindElement("QAVHolidays", 0);
    std::vector<std::string> outside;
    for (int i = 0; i < static_cast<int>(before.Lines().size()); ++i)
      if (!block.Found() || i < block.Start || i > block.End)
        outside.push_back(before.Lines()[static_cast<size_t>(i)]);
    Run();
    const std::string saved = ReadTestFile(holidays);
    TQAVXML after;
    after.LoadFromFile(holidays);
    ASSERT_TRUE(IsKeptInOrder(outside, after.Lines())) << "round " << round;
    Run();
    ASSERT_EQ(ReadTestFile(holidays), saved) << "a second exit changed the file, round " << round;
  }
}

struct FileCase {
  const char* name;
  std::string content;
};

class DamagedFileTest : public RobustnessTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(DamagedFileTest, BothReadersCopeAndASecondExitChangesNothing) {
  // The same bytes go to both files, so each reader sees every damaged text.
  WriteTestFile(config, GetParam().content);
  WriteTestFile(holidays, GetParam().content);
  Run();
  const std::string savedConfig = ReadTestFile(config);
  const std::string savedHolidays = ReadTestFile(holidays);
  Run();
  EXPECT_EQ(ReadTestFile(config), savedConfig);
  EXPECT_EQ(ReadTestFile(holidays), savedHolidays);
}

std::string RandomBytes(size_t size) {
  // A fixed seed gives the same bytes on each run.
  std::mt19937 random(7);
  std::string bytes(size, '\0');
  for (char& c : bytes)
    c = static_cast<char>(random());
  return bytes;
}

std::string ManyLines() {
  std::string text = "[Defaults]\r\n";
  // Each line mixes a holiday tag with a name=value pair, so both readers parse it; the loop stops
  // once the text passes 10 MiB.
  while (text.size() < 10 * 1024 * 1024)
    text += "<QAVHolidays><Holiday>Name " + std::to_string(text.size()) + "=value\r\n";
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFileTest,
    ::testing::Values(FileCase{"empty", ""}, FileCase{"one-byte", "["},
                      FileCase{"truncated-config", SeedConfig.substr(0, 47)},
                      FileCase{"truncated-holidays", SeedHolidays.substr(0, 120)},
                      FileCase{"binary-garbage", RandomBytes(4096)},
                      FileCase{"ten-megabytes-of-garbage", RandomBytes(10 * 1024 * 1024)},
                      FileCase{"ten-megabytes-of-lines", ManyLines()},
                      FileCase{"no-line-breaks", std::string(100000, '=')}),
    RowName());

} // namespace
