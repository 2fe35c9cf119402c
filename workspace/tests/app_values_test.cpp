#include "DurationList.h"

#include <gtest/gtest.h>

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
