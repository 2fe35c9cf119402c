/*
 * Checks both ends of the working date range, and that clamping pulls far values onto the nearer
 * end, keeps values inside as they are and sends NaN to the first day.
 */
#include "QAVKITDateTime.h"
#include "WorkingDateRange.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(WorkingDateRange, RunsFrom1600To9999) {
  EXPECT_EQ(MinWorkingDate, EncodeDateChecked(1600, 1, 1));
  EXPECT_EQ(MaxWorkingDate, EncodeDateChecked(9999, 12, 31));
}

TEST(WorkingDateRange, ClampsBothWaysAndKeepsDatesInside) {
  EXPECT_EQ(ClampToWorkingRange(-200000), MinWorkingDate);
  EXPECT_EQ(ClampToWorkingRange(3000000), MaxWorkingDate);
  EXPECT_EQ(ClampToWorkingRange(0), 0);
  EXPECT_EQ(ClampToWorkingRange(std::nan("")), MinWorkingDate);
}
