#include "MessageBoxes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

class MockBoxes : public TQAVMessageBoxes {
public:
  MOCK_METHOD(void, Info, (const std::string&), (override));
  MOCK_METHOD(void, Warning, (const std::string&), (override));
  MOCK_METHOD(void, Error, (const std::string&), (override));
};

TEST(MessageBoxesTest, EachHelperShowsItsOwnKind) {
  ::testing::StrictMock<MockBoxes> boxes;
  SetMessageBoxes(&boxes);
  EXPECT_CALL(boxes, Info("saved"));
  EXPECT_CALL(boxes, Warning("check the year"));
  EXPECT_CALL(boxes, Error("Invalid Date"));
  ShowInfoMsg("saved");
  ShowWarningMsg("check the year");
  ShowErrorMsg("Invalid Date");
  SetMessageBoxes(nullptr);
}

TEST(MessageBoxesTest, WithoutBoxesTextGoesToStandardError) {
  ::testing::internal::CaptureStderr();
  ShowErrorMsg("Invalid Date");
  ShowInfoMsg("done");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Error: Invalid Date\ndone\n");
}

} // namespace
