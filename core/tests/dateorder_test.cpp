/*
 * Table-driven checks of DateOrderOf and EraDateOrderOf. Each row pairs a format string with the
 * expected codes: 0 for day first, 1 for month first and 2 for year first. EraDateOrderOf gives an
 * empty optional when the format holds no day, month or year code, as the "x" and empty rows show.
 */
#include "DateOrder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct OrderRow {
  const char* name;
  const char* format;
  int order;
  std::optional<int> eraOrder;
};

class DateOrders : public testing::TestWithParam<OrderRow> {};

TEST_P(DateOrders, FirstDayMonthOrYearCodeDecides) {
  const auto& row = GetParam();
  EXPECT_EQ(DateOrderOf(row.format), row.order);
  EXPECT_EQ(EraDateOrderOf(row.format), row.eraOrder);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, DateOrders,
    testing::Values(OrderRow{"british", "dd/mm/yyyy", 0, 0}, OrderRow{"american", "M/d/yy", 1, 1},
                    OrderRow{"iso", "yyyy-MM-dd", 2, 2}, OrderRow{"era_code", "ee/mm/dd", 2, 2},
                    // The weekday name comes first but does not make the date day-first.
                    OrderRow{"long_weekday_first", "dddd, mmmm d, yyyy", 1, 0},
                    OrderRow{"short_weekday_first", "ddd yyyy-mm-dd", 2, 0},
                    OrderRow{"no_codes", "x", 0, std::nullopt},
                    OrderRow{"empty", "", 0, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
