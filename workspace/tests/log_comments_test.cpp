/*
 * Checks LogCommentLines, which turns a log-comments record and a moment into the heading lines
 * put before a log. Each CommentCase holds a record, a moment and the exact lines expected,
 * compared as a whole vector so order and count both matter. The fixture saves the global format
 * settings, puts the defaults in their place and restores the saved ones after each case, so date
 * and time formatting does not depend on earlier tests. A separate test pins the separator
 * constant.
 */
#include "LogComments.h"

#include "FormatSettings.h"
#include "QAVKITDateTime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// 7 March 2024, 9:05 in the morning: an hour without a leading zero.
const TDateTime MorningStamp = EncodeDateChecked(2024, 3, 7) + EncodeTimeChecked(9, 5, 0, 0);
// New Year's Day just after midnight.
const TDateTime MidnightStamp = EncodeDateChecked(2025, 1, 1) + EncodeTimeChecked(0, 0, 59, 0);

// One row of the table: a readable name, the record, the moment to stamp with and the expected
// lines.
struct CommentCase {
  const char* name;
  TLogComments comments;
  TDateTime now;
  std::vector<std::string> lines;
};

// Lets GoogleTest print a failing case by its name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const CommentCase& c) { return out << c.name; }

class LogCommentLinesTest : public ::testing::TestWithParam<CommentCase> {
protected:
  void SetUp() override {
    // Kept so TearDown can put the caller's settings back.
    saved_ = CurrentFormatSettings();
    // Default settings, so the expected date text is the same on every machine.
    CurrentFormatSettings() = FormatSettings();
  }
  void TearDown() override { CurrentFormatSettings() = saved_; }

private:
  FormatSettings saved_;
};

TEST_P(LogCommentLinesTest, LinesInOrder) {
  const CommentCase& c = GetParam();
  // Vector equality, so a missing, extra or reordered line fails.
  EXPECT_EQ(LogCommentLines(c.comments, c.now), c.lines);
}

// The separator every heading ends with.
const std::string Hyphens(51, '-');

// The rows show the rules: a checked box always gives a line, even an empty one, and an unchecked
// box gives none; stamp 1 gives the date, stamp 2 date and time with the hour unpadded, and 0 or
// an unknown value such as 7 gives nothing; the separator is always last.
INSTANTIATE_TEST_SUITE_P(Headings, LogCommentLinesTest,
                         ::testing::Values(CommentCase{"everything-date-and-time",
                                                       {true, "Trip", true, "Ann", 2},
                                                       MorningStamp,
                                                       {"Trip", "Ann", "07/03/2024 9:05", Hyphens}},
                                           CommentCase{"title-author-date-only",
                                                       {true, "Trip", true, "Ann", 1},
                                                       MorningStamp,
                                                       {"Trip", "Ann", "07/03/2024", Hyphens}},
                                           CommentCase{"nothing-but-the-separator",
                                                       {false, "Trip", false, "Ann", 0},
                                                       MorningStamp,
                                                       {Hyphens}},
                                           CommentCase{"empty-title-still-a-line",
                                                       {true, "", false, "Ann", 0},
                                                       MorningStamp,
                                                       {"", Hyphens}},
                                           CommentCase{"empty-author-still-a-line",
                                                       {false, "Trip", true, "", 1},
                                                       MorningStamp,
                                                       {"", "07/03/2024", Hyphens}},
                                           CommentCase{"time-just-after-midnight",
                                                       {false, "", false, "", 2},
                                                       MidnightStamp,
                                                       {"01/01/2025 0:00", Hyphens}},
                                           CommentCase{"unknown-stamp-gives-none",
                                                       {true, "Trip", true, "Ann", 7},
                                                       MorningStamp,
                                                       {"Trip", "Ann", Hyphens}}),
                         [](const ::testing::TestParamInfo<CommentCase>& info) {
                           // GoogleTest row names may hold only letters, digits and underscores,
                           // so each hyphen in the case name becomes an underscore.
                           std::string name = info.param.name;
                           for (char& ch : name) {
                             if (ch == '-')
                               ch = '_';
                           }
                           return name;
                         });

TEST(LogCommentSeparator, IsFiftyOneHyphens) {
  // Compared as a std::string so the check does not depend on how LogCommentSeparator itself is
  // declared.
  EXPECT_EQ(std::string(LogCommentSeparator), Hyphens);
}

} // namespace
