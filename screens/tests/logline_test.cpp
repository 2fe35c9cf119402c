/*
 * Tests how the calculation line is built from a screen's rows and log boxes, and how screens are
 * found by module number. GetLogInfo starts from the subject and then adds the label and text of
 * each checked row, taking rows in their log order rather than their screen order. An empty
 * subject with no boxes gives an empty line.
 */
#include "LogLine.h"
#include "ScreenCatalogue.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Screen order differs from log order: the calculation line follows LogOrder.
constexpr std::array<ResultRow, 3> Rows{{
    {"DayOfYear", "Day of Year:", "LogDayOfYear", " Day of Year: ", 1, "", RowKind::Integer, true,
     true},
    {"StarSign", "Astrological Star Sign:", "LogStarSign", " Star Sign: ", 3, "", RowKind::Text},
    {"DigitStr", "Digit String:", "LogDigitStr", " Digit Str: ", 2, "", RowKind::Text},
}};

// Texts are in screen order and match Rows one for one. The empty digit string shows that a
// checked empty row still writes its label.
const std::vector<std::string> Texts{"151", "Gemini", ""};

// Only the first row carries the extra flags, so it is the only one checked by design.
TEST(GetLogInfo, DesignedBoxesGiveSubjectAndFirstRow) {
  EXPECT_EQ(GetLogInfo("30/05/2012  ", Rows, Texts, DesignedLogStates(Rows)),
            "30/05/2012   Day of Year: 151");
}

TEST(GetLogInfo, NoBoxesGiveSubjectAlone) {
  EXPECT_EQ(GetLogInfo("30/05/2012  ", Rows, Texts, LogStates(3, false)), "30/05/2012  ");
  EXPECT_EQ(GetLogInfo("", Rows, Texts, LogStates(3, false)), "");
}

TEST(GetLogInfo, FollowsLogOrderAndKeepsLabelOfEmptyField) {
  EXPECT_EQ(GetLogInfo("x  ", Rows, Texts, AllLogStates(Rows)),
            "x   Day of Year: 151 Digit Str:  Star Sign: Gemini");
}

// Module numbers with no screen, here 0 and 7, fall back to module 1.
TEST(ScreenCatalogue, ModuleNumbersAndFallback) {
  EXPECT_EQ(ScreenOfModule(3).ClassName, "TDateTimeCalcsForm");
  EXPECT_EQ(ScreenOfModule(6).ToolbarTitle, " Date/Time Calculations ");
  EXPECT_EQ(ScreenOfModule(0).Module, 1);
  EXPECT_EQ(ScreenOfModule(7).Module, 1);
  EXPECT_EQ(RowIndex(Rows, "DigitStr"), 2u);
}

} // namespace
