/*
 * Tests the calculator engine's paper tape, its reading cursor, its change events and a few entry
 * and display rules by typing key sequences into it. The table-driven suites build a new engine
 * for every case, so no state carries from one case to the next. The fixtures instead share one
 * engine that is ready before each test body runs. Every test applies its settings first, then
 * types, then compares what the engine reports.
 */
#include "KeySequence.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Reads the tape by index from 0 to GetHistoryLength() - 1 into one vector, so EXPECT_EQ can
// compare it whole. An empty tape gives an empty vector.
Lines HistoryOf(IQAVCalcEngine& engine) {
  Lines lines;
  for (int i = 0; i < engine.GetHistoryLength(); ++i)
    lines.push_back(engine.GetHistoryEntry(i));
  return lines;
}

// One tape case: the keys typed into a new engine and the lines expected. The flags are positional
// in the table below, in the order sameLine, memoryHistory, prefix, unaryPercent. A case that sets
// only unaryPercent must spell out the three false values before it.
struct HistoryCase {
  const char* name;
  const char* keys;
  Lines lines;
  bool sameLine = false;
  bool memoryHistory = false;
  bool prefix = false;
  bool unaryPercent = false;
};

// Makes gtest print a failing case as its key sequence.
std::ostream& operator<<(std::ostream& out, const HistoryCase& c) { return out << c.keys; }

class HistoryTest : public testing::TestWithParam<HistoryCase> {};

TEST_P(HistoryTest, WritesPaperTape) {
  const auto& c = GetParam();
  auto engine = NewCalcEngine();
  engine->SetOperatorSameLine(c.sameLine);
  engine->SetMemoryHistory(c.memoryHistory);
  engine->SetPrefixFunctions(c.prefix);
  // unaryPercent is the inverse of the engine's BinaryPercent setting, so the default false keeps
  // binary percent on.
  engine->SetBinaryPercent(!c.unaryPercent);
  TypeKeys(*engine, c.keys);
  EXPECT_EQ(HistoryOf(*engine), c.lines);
}

// Numbers show four decimals, the engine's default. With sameLine an operator shares a line with
// the operand after it, so "2+3=" gives "+ 3.0000" and "= 5.0000". An error leaves one line only.
// "A" empties the tape, while "C" drops just the operand being typed, so "2+3C" keeps "2.0000" and
// "+".
const HistoryCase historyCases[] = {
    {"sum", "2+3=", {"2.0000", "+", "3.0000", "=", "5.0000"}},
    {"sum-operator-same-line", "2+3=", {"2.0000", "+ 3.0000", "= 5.0000"}, true},
    {"power", "2^3=", {"2.0000", "x ^ y", "3.0000", "=", "8.0000"}},
    {"root", "27@3=", {"27.0000", "x ^ 1/y", "3.0000", "=", "3.0000"}},
    {"brackets-same-line", "2*(3+4)=", {"2.0000", "* ( 3.0000", "+ 4.0000", ") = 14.0000"}, true},
    {"immediate-function", "9R", {"9.0000", "sqrt"}},
    {"prefix-function", "R9=", {"sqrt", "9.0000", "=", "3.0000"}, false, false, true},
    {"prefix-function-same-line", "R9=", {"sqrt 9.0000", "= 3.0000"}, true, false, true},
    {"unary-percent",
     "200+10[%]=",
     {"200.0000", "+", "10.0000", "%", "=", "220.0000"},
     false,
     false,
     false,
     true},
    {"unary-percent-same-line",
     "200+10[%]=",
     {"200.0000", "+ 10.0000 %", "= 220.0000"},
     true,
     false,
     false,
     true},
    {"change-sign-of-result", "2=_", {"2.0000", "=", "2.0000", "+/-"}},
    {"constant", "P", {"3.1416"}},
    {"memory-add", "2+3[M+]", {"2.0000", "+", "3.0000", "M+"}},
    {"memory-add-with-contents",
     "2+3[M+]",
     {"2.0000", "+", "3.0000", "M+", "[M: 5.0000 ]"},
     false,
     true},
    {"memory-recall-with-contents", "[MR]", {"MR", "[M: 0.0000 ]"}, false, true},
    {"memory-clear", "[MC]", {"MC"}},
    {"angle-mode", "[angle][angle]", {"deg", "rad"}},
    {"error-leaves-only-error-line", "2+1/0=", {"- - - - ERROR - - - -"}},
    {"all-clear-empties-tape", "2+3=A", {}},
    {"clear-keeps-tape", "2+3C", {"2.0000", "+"}},
};

INSTANTIATE_TEST_SUITE_P(History, HistoryTest, testing::ValuesIn(historyCases),
                         [](const auto& info) {
                           // gtest parameter names allow only letters, digits and underscores, so
                           // "memory-add" becomes "memory_add".
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

class TapeReading : public testing::Test {
protected:
  // The engine member is made when the fixture is constructed, before SetUp, so it exists here.
  // "2+3=" leaves five lines, indices 0 to 4.
  void SetUp() override { TypeKeys(*engine, "2+3="); }
  std::shared_ptr<IQAVCalcEngine> engine = NewCalcEngine();
};

// The first GetNextHistoryEntry returns index 0 and each later call the next line. Once all five
// are read the position rests at 4 and further reads give "". HistoryStart puts it back at -1.
TEST_F(TapeReading, NextEntryWalksToTheEndAndGivesEmptyText) {
  Lines read;
  for (std::string line = engine->GetNextHistoryEntry(); !line.empty();
       line = engine->GetNextHistoryEntry())
    read.push_back(line);
  EXPECT_EQ(read, HistoryOf(*engine));
  EXPECT_EQ(engine->GetHistoryPosition(), 4);
  EXPECT_EQ(engine->GetNextHistoryEntry(), "");
  engine->HistoryStart();
  EXPECT_EQ(engine->GetHistoryPosition(), -1);
  EXPECT_EQ(engine->GetNextHistoryEntry(), "2.0000");
}

// GetNextHistoryEntry returns the line after the position, so position 2 reads index 3, "=".
// Positions are clamped to the range -1 to 4.
TEST_F(TapeReading, PositionIsKeptInsideTheTape) {
  engine->SetHistoryPosition(2);
  EXPECT_EQ(engine->GetNextHistoryEntry(), "=");
  engine->SetHistoryPosition(99);
  EXPECT_EQ(engine->GetHistoryPosition(), 4);
  engine->SetHistoryPosition(-7);
  EXPECT_EQ(engine->GetHistoryPosition(), -1);
}

TEST_F(TapeReading, EntriesOutsideTheTapeAreEmpty) {
  EXPECT_EQ(engine->GetHistoryEntry(-1), "");
  EXPECT_EQ(engine->GetHistoryEntry(5), "");
  EXPECT_EQ(engine->GetLastHistoryEntry(), "5.0000");
  engine->ClearHistory();
  EXPECT_EQ(engine->GetLastHistoryEntry(), "");
  EXPECT_EQ(engine->GetNextHistoryEntry(), "");
}

// With operator-same-line on, DoAdd holds "+" for the next line, and PaperLine puts it in front of
// the dashed separator.
TEST_F(TapeReading, PaperLineTakesHeldOperator) {
  engine->SetOperatorSameLine(true);
  engine->DoAdd();
  engine->PaperLine();
  EXPECT_EQ(engine->GetLastHistoryEntry(), "+ - - - - - - - - - - -");
}

// Records how often each event fired and checks that the engine is the Sender.
class EventLog : public testing::Test {
protected:
  void SetUp() override {
    // Builds one handler per event name. Each handler checks that the engine passed itself as
    // sender, then bumps that name's counter. The map starts an unseen name at 0, so events that
    // never fired read as 0.
    const auto count = [this](const char* name) {
      return [this, name](IQAVCalcEngine* sender) {
        EXPECT_EQ(sender, engine.get());
        ++fired[name];
      };
    };
    engine->SetOnClearToggles(count("clear-toggles"));
    engine->SetOnSetToggles(count("set-toggles"));
    engine->SetOnHistoryChange(count("history"));
    engine->SetOnDisplayChange(count("display"));
    engine->SetOnError(count("error"));
    engine->SetOnMemoryChange(count("memory"));
    engine->SetOnDecimalPlacesChange(count("decimals"));
    engine->SetOnAngleModeChange(count("angle"));
  }
  std::shared_ptr<IQAVCalcEngine> engine = NewCalcEngine();
  std::map<std::string, int> fired;
};

// DoInv and DoHyp each fire set-toggles, and the second DoHyp turns Hyp off and fires
// clear-toggles. The first digit clears the remaining Inv and fires it again. The second digit,
// with nothing set, fires nothing.
TEST_F(EventLog, TogglesSetAndClearedByTheirKeysAndByTyping) {
  engine->DoInv();
  engine->DoHyp();
  EXPECT_TRUE(engine->GetIsInv() && engine->GetIsHyp());
  engine->DoHyp();
  EXPECT_EQ(fired["set-toggles"], 2);
  EXPECT_EQ(fired["clear-toggles"], 1);
  engine->InputDigit(1);
  EXPECT_FALSE(engine->GetIsInv());
  EXPECT_EQ(fired["clear-toggles"], 2);
  engine->InputDigit(2);
  EXPECT_EQ(fired["clear-toggles"], 2);
}

TEST_F(EventLog, EveryTapeLineAndDisplayChangeIsReported) {
  TypeKeys(*engine, "2+3=");
  EXPECT_EQ(fired["history"], 5);
  EXPECT_EQ(fired["display"], 4);
  EXPECT_EQ(fired["error"], 0);
}

TEST_F(EventLog, ErrorReportedOnce) {
  TypeKeys(*engine, "1/0=");
  EXPECT_EQ(fired["error"], 1);
}

// M+, M-, MC and SetMemory make four changes. MemoryRecall only reads memory, so the count stays
// 4.
TEST_F(EventLog, MemoryChangesReported) {
  TypeKeys(*engine, "5[M+][M-][MC]");
  engine->SetMemory(7);
  EXPECT_EQ(fired["memory"], 4);
  EXPECT_EQ(engine->GetMemoryValue(), 7);
  engine->MemoryRecall();
  EXPECT_EQ(fired["memory"], 4);
}

// 2/3 with two places rounds to "0.67". Setting 2 again fires no event, so the count stays 1. 40
// places is clamped to 18.
TEST_F(EventLog, DecimalPlacesRedisplayTheValue) {
  TypeKeys(*engine, "2/3=");
  engine->SetDecimalPlaces(2);
  EXPECT_EQ(engine->GetDisplayStr(), "0.67");
  engine->SetDecimalPlaces(2);
  EXPECT_EQ(fired["decimals"], 1);
  engine->SetDecimalPlaces(40);
  EXPECT_EQ(engine->GetDecimalPlaces(), 18);
  EXPECT_EQ(engine->GetDisplayStr(), "0.666666666666666667");
}

TEST_F(EventLog, DecimalPlacesLeaveErrorShown) {
  TypeKeys(*engine, "1/0=");
  engine->SetDecimalPlaces(2);
  EXPECT_EQ(engine->GetDisplayStr(), "Error!");
}

struct AngleCase {
  const char* name;
  bool enableGrads;
  std::vector<TQAVAngleMode> visits;
  std::string tape;
};

std::ostream& operator<<(std::ostream& out, const AngleCase& c) { return out << c.name; }

class AngleToggleTest : public testing::TestWithParam<AngleCase> {};

// Gradians are enabled before the first toggle so the cycle includes them. Each toggle must fire
// exactly one angle event.
TEST_P(AngleToggleTest, VisitsModesInTurn) {
  const auto& c = GetParam();
  auto engine = NewCalcEngine();
  int changes = 0;
  engine->SetOnAngleModeChange([&](IQAVCalcEngine*) { ++changes; });
  engine->SetEnableGrads(c.enableGrads);
  EXPECT_EQ(engine->GetAngleMode(), TQAVAngleMode::amRadians);
  std::string tape;
  for (auto expected : c.visits) {
    engine->ToggleAngleMode();
    EXPECT_EQ(engine->GetAngleMode(), expected);
    tape += engine->GetLastHistoryEntry() + " ";
  }
  EXPECT_EQ(tape, c.tape);
  EXPECT_EQ(changes, static_cast<int>(c.visits.size()));
}

// Starting from radians: without gradians the toggle alternates degrees and radians, and with
// gradians it cycles gradians, degrees, radians.
const AngleCase angleCases[] = {
    {"without-gradians",
     false,
     {TQAVAngleMode::amDegrees, TQAVAngleMode::amRadians, TQAVAngleMode::amDegrees},
     "deg rad deg "},
    {"with-gradians",
     true,
     {TQAVAngleMode::amGradiants, TQAVAngleMode::amDegrees, TQAVAngleMode::amRadians},
     "gra deg rad "},
};

INSTANTIATE_TEST_SUITE_P(Angles, AngleToggleTest, testing::ValuesIn(angleCases),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

TEST(CalcEngineCreation, StartsWithDocumentedSettings) {
  auto engine = NewCalcEngine();
  EXPECT_EQ(engine->GetDisplayStr(), "0");
  EXPECT_EQ(engine->GetDecimalPlaces(), 4);
  EXPECT_TRUE(engine->GetThousandsSeparators());
  EXPECT_FALSE(engine->GetLakhFormatting());
  EXPECT_FALSE(engine->GetTrimTrailingZeroes());
  EXPECT_TRUE(engine->GetPrecedence());
  EXPECT_TRUE(engine->GetBinaryPercent());
  EXPECT_FALSE(engine->GetPrefixFunctions());
  EXPECT_FALSE(engine->GetOperatorSameLine());
  EXPECT_FALSE(engine->GetMemoryHistory());
  EXPECT_FALSE(engine->GetSciRange());
  EXPECT_FALSE(engine->GetSciUsage());
  EXPECT_EQ(engine->GetSciMin(), 0.0001L);
  EXPECT_EQ(engine->GetSciMax(), 1000000.0L);
  EXPECT_EQ(engine->GetMaxDisplayLength(), 26);
  EXPECT_FALSE(engine->GetEnableGrads());
  EXPECT_EQ(engine->GetAngleMode(), TQAVAngleMode::amRadians);
  EXPECT_EQ(engine->GetAngleModeStr(), "rad");
}

struct DisplayValueCase {
  const char* name;
  const char* keys;
  Extended value;
  const char* displayAfterwards;
};

std::ostream& operator<<(std::ostream& out, const DisplayValueCase& c) { return out << c.name; }

class DisplayValueTest : public testing::TestWithParam<DisplayValueCase> {};

TEST_P(DisplayValueTest, ReadsTypedTextOrTopOperand) {
  const auto& c = GetParam();
  auto engine = NewCalcEngine();
  TypeKeys(*engine, c.keys);
  EXPECT_EQ(engine->GetDisplayValue(), c.value);
  // An unreadable typed text is dropped, so the next digit starts a fresh number.
  engine->InputDigit(7);
  EXPECT_EQ(engine->GetDisplayStr(), c.displayAfterwards);
}

// "12.5" is still open for entry, so the 7 extends it to "12.57". After an operator, a result or
// nothing typed, the 7 starts a new number.
const DisplayValueCase displayValueCases[] = {
    {"typed-number", "12.5", 12.5L, "12.57"},
    {"bare-minus-is-unreadable", "-", 0, "7"},
    {"top-operand-after-operator", "6+", 6, "7"},
    {"result", "2+3=", 5, "7"},
    {"nothing", "", 0, "7"},
};

INSTANTIATE_TEST_SUITE_P(DisplayValue, DisplayValueTest, testing::ValuesIn(displayValueCases),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

struct PastedCase {
  const char* name;
  const char* text;
  const char* display;
};

std::ostream& operator<<(std::ostream& out, const PastedCase& c) { return out << c.name; }

class PastedTextTest : public testing::TestWithParam<PastedCase> {};

TEST_P(PastedTextTest, EntersValueWithoutTapeLine) {
  const auto& c = GetParam();
  auto engine = NewCalcEngine();
  engine->InputString(c.text);
  EXPECT_EQ(engine->GetDisplayStr(), c.display);
  EXPECT_EQ(engine->GetHistoryLength(), 0);
}

// Group separators and the percent sign are skipped, brackets make the number negative, and text
// with no number enters 0.
const PastedCase pastedCases[] = {
    {"grouped-number", "1,234.5", "1,234.5000"}, {"bracketed-negative", "(12.5)", "-12.5000"},
    {"percent-sign-ignored", "50%", "50.0000"},  {"no-number-enters-zero", "abc", "0.0000"},
    {"empty-enters-zero", "", "0.0000"},
};

INSTANTIATE_TEST_SUITE_P(Paste, PastedTextTest, testing::ValuesIn(pastedCases),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

} // namespace
