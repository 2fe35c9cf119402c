/*
 * Checks a list of date-time values: lookups that ignore the time of day, positions outside the
 * list that are quietly ignored, sorting that keeps out non-numbers, and text output that follows
 * the short date and time format and the process-wide blank-zero switch.
 */
#include "QAVDateList.h"

#include "DateRulesTestSupport.h"

#include <cmath>

namespace {

TDateTime Date(int year, int month, int day) { return EncodeDateChecked(year, month, day); }

std::vector<TDateTime> Entries(const TQAVDateList& list) {
  std::vector<TDateTime> dates;
  for (int i = 0; i < list.Count(); ++i)
    dates.push_back(list.Date(i));
  return dates;
}

class DateListTest : public DateRulesTest {
protected:
  TQAVDateList list;
  const TDateTime may30 = Date(2012, 5, 30);
  const TDateTime jun1 = Date(2012, 6, 1);
  const TDateTime jan1 = Date(2012, 1, 1);
};

// may30 + 0.75 sits at index 1 and is found for may30 + 0.1, so the match is by day and the
// earlier of the two same-day entries wins; a day not listed gives -1.
TEST_F(DateListTest, FindDateComparesWholeDaysAndFindsTheFirst) {
  list.Append(jun1);
  list.Append(may30 + 0.75);
  list.Append(may30);
  EXPECT_EQ(list.FindDate(may30 + 0.1), 1);
  EXPECT_EQ(list.FindDate(jan1), -1);
}

TEST_F(DateListTest, AppendUniqueSkipsADayAlreadyListed) {
  list.AppendUnique(may30);
  list.AppendUnique(may30 + 0.5);
  list.AppendUnique(jun1);
  EXPECT_EQ(Entries(list), (std::vector<TDateTime>{may30, jun1}));
}

TEST_F(DateListTest, InsertAndDeleteIgnoreIndexesOutsideTheList) {
  list.Append(may30);
  list.Insert(0, jan1);
  list.Insert(2, jun1); // Count is not a place to insert at
  list.Insert(-1, jun1);
  EXPECT_EQ(Entries(list), (std::vector<TDateTime>{jan1, may30}));
  // Delete, like Insert, only acts on 0 to Count - 1, and Date read outside the list answers 0.
  list.Delete(2);
  list.Delete(-1);
  EXPECT_EQ(list.Count(), 2);
  list.Delete(0);
  EXPECT_EQ(Entries(list), (std::vector<TDateTime>{may30}));
  EXPECT_EQ(list.Date(5), 0);
  EXPECT_EQ(list.Date(-1), 0);
}

// The NaN and the infinity, whether appended or inserted, are absent afterwards; the four real
// values come out ascending, with the two entries of one day in time order.
TEST_F(DateListTest, SortsAscendingAndNeverStoresANonNumber) {
  list.Append(jun1);
  list.Append(std::nan(""));
  list.Append(INFINITY);
  list.Append(jan1);
  list.Insert(0, std::nan(""));
  list.Append(may30 + 0.5);
  list.Append(may30);
  list.Sort();
  EXPECT_EQ(Entries(list), (std::vector<TDateTime>{jan1, may30, may30 + 0.5, jun1}));
}

TEST_F(DateListTest, TextsFollowTheShortDateAndTime) {
  list.Append(may30 + 0.75);
  list.Append(0);
  EXPECT_EQ(list.AsDateStrings(), (std::vector<std::string>{"30/05/2012", "30/12/1899"}));
  EXPECT_EQ(list.AsDateTimeStrings(),
            (std::vector<std::string>{"30/05/2012 18:00", "30/12/1899 0:00"}));
  BlankZeroResults = true;
  EXPECT_EQ(list.AsDateStrings(), (std::vector<std::string>{"30/05/2012", ""}));
  EXPECT_EQ(list.AsDateTimeStrings(), (std::vector<std::string>{"30/05/2012 18:00", ""}));
}

} // namespace
