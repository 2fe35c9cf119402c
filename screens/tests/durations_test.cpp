/*
 * Tests the durations tool: a list of typed durations with a running total, shown in hours and
 * minutes, hours, minutes and seconds, or minutes and seconds. Each typed text is read with the
 * settings for the screen's current format and appended to a list of records. Appending changes
 * both the record list and the screen state, so the fixture keeps the two together and passes them
 * into every call. Recomputing rebuilds the shown lines from the stored values in any chosen
 * format. Deleting marks a record rather than removing it.
 */
#include "Durations.h"

#include "FormatSettings.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

class EnglishNumbers : public ::testing::Environment {
public:
  // Resets the process-wide number formatting before any test, so the separators match the
  // expectations.
  void SetUp() override { CurrentFormatSettings() = FormatSettings{}; }
};

const auto* const Environment = ::testing::AddGlobalTestEnvironment(new EnglishNumbers);

constexpr DurationsFormat HM = DurationsFormat::HoursMinutes;
constexpr DurationsFormat HMS = DurationsFormat::HoursMinutesSeconds;
constexpr DurationsFormat MS = DurationsFormat::MinutesSeconds;

const NumberPreferences Defaults{};       // 2 decimals, no trimming, thousands separators
// The remaining fields keep their defaults, so only the decimal count changes.
const NumberPreferences Whole{0};         // no decimals
const NumberPreferences Trimmed{2, true}; // 2 decimals, trailing zeroes dropped

using Lines = std::vector<std::string>;

// The tool as it is used: DurEdit reads the typed text, Add takes its value.
class DurationsTool : public ::testing::Test {
protected:
  // Starts with the list's initial reserve so that the capacity test can check growth step by
  // step.
  DurationsTool() { list.reserve(DurationListGrowth); }

  // Text is read with the editor settings for the screen's current format, so the same digits mean
  // hours in an hours format and minutes in MS. AddDuration then appends the value and returns the
  // updated screen, which replaces the old one.
  void Add(std::string_view typed, const NumberPreferences& prefs = Defaults) {
    screen = AddDuration(list, screen,
                         ReadDurationText(typed, DurEditSettings(screen.Format, prefs)), prefs);
  }
  // Rebuilds every line from the stored values in the given format. Records marked deleted stay
  // out.
  void Compute(DurationsFormat format, const NumberPreferences& prefs = Defaults) {
    screen = RefreshLB(list, format, prefs);
  }
  std::vector<std::string> Shown() const {
    std::vector<std::string> lines;
    for (const DurationsItem& item : screen.LB)
      lines.push_back(item.Text);
    return lines;
  }
  std::string Total(const NumberPreferences& prefs = Defaults) const {
    // The total is read from the processed screen's TotalDuration row rather than from the screen
    // state.
    return ProcessDurations(screen, prefs).Texts.at(RowIndex(DurationsRows, "TotalDuration"));
  }

  // Stored values are in hours, as the 48 and 1.5 checks show.
  std::vector<TDurationRec> list;
  DurationsInput screen;
};

TEST_F(DurationsTool, AddsAndTotalsThenShowsInMinutes) {
  Add("1:30", Whole);
  Add("0:45", Whole);
  EXPECT_EQ(Shown(), (Lines{"1:30 hrs", "0:45 hrs"}));
  EXPECT_EQ(Total(Whole), "2:15 hrs");
  Compute(MS, Whole);
  EXPECT_EQ(Shown(), (Lines{"90:00 mins", "45:00 mins"}));
  EXPECT_EQ(Total(Whole), "135:00 mins");
  Compute(HMS);
  EXPECT_EQ(Shown(), (Lines{"1:30:00.00 hrs", "0:45:00.00 hrs"}));
  EXPECT_EQ(Total(), "2:15:00.00 hrs");
}

TEST_F(DurationsTool, AddShowsDurEditTextComputeRebuildsFromValues) {
  // "2 d" is 48 hours and "90 mins" is 1.5 hours. Unreadable text is taken as zero.
  Add("2 d");
  Add("90 mins");
  Add("rubbish");
  EXPECT_EQ(Shown(), (Lines{"48:00.00 hrs", "1:30.00 hrs", "0:00.00 hrs"}));
  ASSERT_EQ(list.size(), 3u);
  EXPECT_DOUBLE_EQ(list[0].Value, 48);
  EXPECT_DOUBLE_EQ(list[1].Value, 1.5);
  Compute(HM, Trimmed);
  EXPECT_EQ(Shown(), (Lines{"48:00 hrs", "1:30 hrs", "0:00 hrs"}));
  EXPECT_EQ(Total(Trimmed), "49:30 hrs");
}

// 1500 hours is 90,000 minutes. Even with the Defaults thousands setting, no group separator
// appears in durations.
TEST_F(DurationsTool, ThousandsSeparatorsNeverGroupDurations) {
  Add("1500");
  Compute(MS);
  EXPECT_EQ(Shown(), (Lines{"90000:00.00 mins"}));
  EXPECT_EQ(Total(), "90000:00.00 mins");
}

TEST_F(DurationsTool, MinutesCarryIntoTheHour) {
  // 59.999 minutes rounds to 60.00 at two decimals. The rounding carries into the hour, giving
  // 1:00.00 rather than 0:60.00.
  Add("0:59.999");
  EXPECT_EQ(Shown(), (Lines{"1:00.00 hrs"}));
  Compute(HM, Whole);
  EXPECT_EQ(Shown(), (Lines{"1:00 hrs"}));
}

TEST_F(DurationsTool, DeletedEntryStaysOutOfListAndTotal) {
  Add("1:00");
  Add("2:00");
  Add("4:00");
  // The third argument is the selected line, not the record's position in the list.
  screen = DeleteDuration(list, screen, 1);
  EXPECT_EQ(Shown(), (Lines{"1:00.00 hrs", "4:00.00 hrs"}));
  EXPECT_EQ(Total(), "5:00.00 hrs");
  EXPECT_TRUE(list[1].Deleted);
  Compute(HM);
  EXPECT_EQ(Shown(), (Lines{"1:00.00 hrs", "4:00.00 hrs"}));
  EXPECT_EQ(screen.LB[1].Index, 2u) << "a line keeps the index of its entry";
  screen = DeleteDuration(list, screen, 1);
  EXPECT_TRUE(list[2].Deleted) << "deletes the entry of the selected line, not of the row";
  EXPECT_EQ(Total(), "1:00.00 hrs");
}

TEST_F(DurationsTool, DeleteWithoutSelectionChangesNothing) {
  Add("1:00");
  const DurationsInput before = screen;
  for (std::optional<std::size_t> selected :
       {std::optional<std::size_t>{}, std::optional<std::size_t>{1}}) {
    screen = DeleteDuration(list, screen, selected);
    EXPECT_EQ(screen.LB, before.LB);
    EXPECT_EQ(screen.TotalDays, before.TotalDays);
    EXPECT_FALSE(list[0].Deleted);
  }
}

TEST_F(DurationsTool, ClearThenAddHoldsOnlyTheNewEntry) {
  Add("1:00");
  Add("2:00");
  screen.Format = MS;
  screen = ClearDurations(list, screen);
  EXPECT_TRUE(Shown().empty());
  // The processed total is blank rather than zero when the total is zero.
  EXPECT_EQ(Total(), "") << "a zero total is blank";
  EXPECT_EQ(screen.Format, MS);
  // The cleared screen kept the MS format, so "3" is read as 3 minutes.
  Add("3");
  EXPECT_EQ(Shown(), (Lines{"3:00.00 mins"}));
  Compute(MS);
  EXPECT_EQ(Shown(), (Lines{"3:00.00 mins"}));
  EXPECT_EQ(Total(), "3:00.00 mins");
}

// The list is expected to grow by a hundred places each time it fills, rather than by the usual
// vector doubling. This gives capacities of 100, 200 and then 300 for the 201st entry. 201 minutes
// total 3:21.
TEST_F(DurationsTool, FullListGrowsByAHundredPlaces) {
  for (int i = 0; i < 100; ++i)
    Add("0:01");
  EXPECT_EQ(list.capacity(), 100u);
  Add("0:01");
  EXPECT_EQ(list.capacity(), 200u);
  for (int i = 101; i < 200; ++i)
    Add("0:01");
  EXPECT_EQ(list.capacity(), 200u);
  Add("0:01");
  EXPECT_EQ(list.size(), 201u);
  EXPECT_EQ(list.capacity(), 300u) << "by a hundred, not doubled";
  EXPECT_EQ(Total(), "3:21.00 hrs");
}

TEST_F(DurationsTool, NewScreenStartsEmptyAndComputeShowsTheKeptEntries) {
  Add("1:00");
  // A fresh screen shows no lines, but the record list still holds the earlier entry.
  screen = DurationsInput{};
  Add("0:30");
  EXPECT_EQ(Shown(), (Lines{"0:30.00 hrs"}));
  // Recomputing from the records brings back the entry the fresh screen did not show, and the
  // total includes it.
  Compute(HM);
  EXPECT_EQ(Shown(), (Lines{"1:00.00 hrs", "0:30.00 hrs"}));
  EXPECT_EQ(Total(), "1:30.00 hrs");
}

struct CopyCase {
  const char* Name;
  std::vector<const char*> Typed;
  const char* Clipboard;
};

void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.Name; }

class DurationsCopy : public DurationsTool, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(DurationsCopy, ListLinesThenTotal) {
  for (const char* typed : GetParam().Typed)
    Add(typed);
  // The clipboard text holds the shown lines, each ending in a newline, then "Total: " and the
  // total. An empty list leaves "Total: " with the blank total.
  EXPECT_EQ(DurationsCopyText(ProcessDurations(screen, Defaults)), GetParam().Clipboard);
}

INSTANTIATE_TEST_SUITE_P(Lists, DurationsCopy,
                         ::testing::Values(CopyCase{"Empty", {}, "Total: "},
                                           CopyCase{
                                               "TwoEntries",
                                               {"1:30", "0:45"},
                                               "1:30.00 hrs\n0:45.00 hrs\nTotal: 2:15.00 hrs"}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
