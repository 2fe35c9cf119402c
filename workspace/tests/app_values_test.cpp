#include "DurationList.h"
#include "QAVKITDateTime.h"
#include "WorkingDateRange.h"

#include <gtest/gtest.h>

TEST(WorkingDateRange, RunsFrom1600To9999) {
  EXPECT_EQ(MinWorkingDate, EncodeDateChecked(1600, 1, 1));
  EXPECT_EQ(MaxWorkingDate, EncodeDateChecked(9999, 12, 31));
}

// Start-up empties a list that already holds entries (and deleted ones) and keeps one block of
// room, so the first hundred additions never move the entries.
TEST(DurationList, ReserveEmptiesAndLeavesRoomForOneBlock) {
  DurationList.assign(250, TDurationRec{1.5, false});
  DurationList[7].Deleted = true;
  ReserveDurationList();
  EXPECT_TRUE(DurationList.empty());
  EXPECT_GE(DurationList.capacity(), DurationListGrowth);
  const TDurationRec* first = nullptr;
  for (std::size_t i = 0; i < DurationListGrowth; ++i) {
    DurationList.push_back({0.25, false});
    if (i == 0)
      first = DurationList.data();
  }
  EXPECT_EQ(DurationList.data(), first);
}
