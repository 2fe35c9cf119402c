/*
 * Tests for a list of special days, each with a description, a date and flags including whether it
 * is non-working, which can be loaded from and saved to an XML file. The fixture pins the clock to
 * a fixed day around each test and gives each test a scratch folder for its file. Lookups ignore
 * the time of day and sort the list first, deleted days stay until a save drops them, and the file
 * name, including a default name, decides what is loaded and where saving goes.
 */
#include "CalendarHolidays.h"

#include "Clock.h"
#include "QAVKITDateTime.h"
#include "tests/SettingsTestSupport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

TDateTime Day(int year, int month, int day) { return EncodeDateChecked(year, month, day); }

class SpecialDaysTest : public ::testing::Test {
protected:
  void SetUp() override { PinClock(Day(2012, 5, 30)); }
  void TearDown() override { PinClock(std::nullopt); }

  ScratchFolder folder;
  std::string file = folder.file("kronvel-hols.xml");
  TQAVSpecialDays days;
};

// Every setter ignores the bad index and every getter answers 0, empty text or false, so the one
// real entry comes through unchanged.
TEST_F(SpecialDaysTest, AnIndexOutsideTheListIsHarmless) {
  days.AddSpecialDay({"Only", Day(2012, 1, 1), true, false});
  for (const int index : {-1, 1, 1000}) {
    days.DelSpecialDay(index);
    days.UnDelSpecialDay(index);
    days.SetSpecialDayDate(index, 5);
    days.SetSpecialDayDesc(index, "x");
    days.SetSpecialDayNonWork(index, false);
    EXPECT_EQ(days.GetSpecialDayDate(index), 0);
    EXPECT_EQ(days.GetSpecialDayDesc(index), "");
    EXPECT_FALSE(days.GetSpecialDayNonWork(index));
    EXPECT_FALSE(days.GetSpecialDayDeleted(index));
  }
  EXPECT_EQ(days.SpecialDays(), (TQAVHolidayList{{"Only", Day(2012, 1, 1), true, false}}));
}

// The days are added out of order; a lookup at 18:00 on the middle entry's day finds it at index 1
// of the sorted order and reports it non-working, and the list stays sorted. A miss returns -1 and
// sets nonWorking to false.
TEST_F(SpecialDaysTest, LookupsSortAnUnsortedListFirst) {
  days.AddSpecialDay({"Late", Day(2012, 12, 25), true, false});
  days.AddSpecialDay({"Early", Day(2012, 1, 1), false, false});
  days.AddSpecialDay({"Middle", Day(2012, 7, 4), true, false});
  bool nonWorking = false;
  const int found = days.DatePosInSpecialsDays(Day(2012, 7, 4) + 0.75, nonWorking);
  EXPECT_EQ(found, 1);
  EXPECT_TRUE(nonWorking);
  EXPECT_EQ(days.GetSpecialDayDesc(0), "Early");
  EXPECT_EQ(days.DatePosInSpecialsDays(Day(2012, 7, 5), nonWorking), -1);
  EXPECT_FALSE(nonWorking);
  EXPECT_FALSE(days.DateInSpecialDays(Day(2011, 12, 31)));
}

TEST_F(SpecialDaysTest, ChangingADateMarksTheListUnsorted) {
  days.SetSpecialDays({{"A", Day(2012, 1, 1), false, false}, {"B", Day(2012, 2, 1), false, false}});
  // Moving A past B marks the list unsorted, so the next lookup resorts it and A ends up at index
  // 1.
  days.SetSpecialDayDate(0, Day(2012, 3, 1));
  EXPECT_TRUE(days.DateInSpecialDays(Day(2012, 3, 1)));
  EXPECT_EQ(days.GetSpecialDayDesc(1), "A");
}

TEST_F(SpecialDaysTest, TwoOnOneDateAnswerWithOneOfThem) {
  days.SetSpecialDays({{"A", Day(2012, 1, 1), false, false},
                       {"B", Day(2012, 1, 1), true, false},
                       {"C", Day(2012, 1, 2), false, false}});
  bool nonWorking = false;
  const int found = days.DatePosInSpecialsDays(Day(2012, 1, 1), nonWorking);
  // With two entries on one day either index may come back, but the flag must match the entry
  // returned.
  ASSERT_TRUE(found == 0 || found == 1);
  EXPECT_EQ(nonWorking, days.GetSpecialDayNonWork(found));
}

TEST_F(SpecialDaysTest, ADeletedDayAnswersUntilTheNextSave) {
  days.SetSpecialFile(file);
  days.AddSpecialDay({"Gone soon", Day(2012, 6, 1), true, false});
  // Deleting only marks the entry: it still answers lookups until the save leaves it out, so the
  // reload finds none.
  days.DelSpecialDay(0);
  EXPECT_TRUE(days.GetSpecialDayDeleted(0));
  EXPECT_TRUE(days.DateInSpecialDays(Day(2012, 6, 1)));
  ASSERT_TRUE(days.SaveSpecialDays());
  EXPECT_TRUE(days.LoadSpecialDays());
  EXPECT_FALSE(days.DateInSpecialDays(Day(2012, 6, 1)));
  EXPECT_EQ(days.Count(), 0);
}

TEST_F(SpecialDaysTest, UnDeleteKeepsTheDay) {
  days.SetSpecialFile(file);
  days.AddSpecialDay({"Kept", Day(2012, 6, 1), false, false});
  days.DelSpecialDay(0);
  days.UnDelSpecialDay(0);
  ASSERT_TRUE(days.SaveSpecialDays());
  days.SetSpecialDays({});
  ASSERT_TRUE(days.LoadSpecialDays());
  EXPECT_EQ(days.SpecialDays(), (TQAVHolidayList{{"Kept", Day(2012, 6, 1), false, false}}));
}

TEST_F(SpecialDaysTest, WithoutAFileNothingIsLoadedOrSaved) {
  days.AddSpecialDay({"A", Day(2012, 1, 1), false, false});
  EXPECT_FALSE(days.LoadSpecialDays());
  EXPECT_FALSE(days.SaveSpecialDays());
  EXPECT_EQ(days.Count(), 1);
}

TEST_F(SpecialDaysTest, AMissingFileLeavesTheListAndSavingCreatesIt) {
  days.AddSpecialDay({"A", Day(2012, 1, 1), false, false});
  days.SetSpecialFile(file);
  EXPECT_EQ(days.Count(), 1);
  // Loading a missing file fails without clearing the list, and the save then creates the file.
  EXPECT_FALSE(days.LoadSpecialDays());
  ASSERT_TRUE(days.SaveSpecialDays());
  EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(SpecialDaysTest, AnUnreadableFileIsLeftAloneAndTheListKept) {
  // A folder under the file's name makes the save fail, and the folder is left in place with the
  // list kept.
  ASSERT_EQ(::mkdir(file.c_str(), 0700), 0);
  days.AddSpecialDay({"A", Day(2012, 1, 1), false, false});
  days.SetSpecialFile(file);
  EXPECT_EQ(days.Count(), 1);
  EXPECT_FALSE(days.SaveSpecialDays());
  EXPECT_TRUE(std::filesystem::is_directory(file));
}

TEST_F(SpecialDaysTest, AFailedWriteIsReported) {
  days.SetSpecialFile(folder.file("no/such/folder/hols.xml"));
  days.AddSpecialDay({"A", Day(2012, 1, 1), false, false});
  EXPECT_FALSE(days.SaveSpecialDays());
}

TEST_F(SpecialDaysTest, SettingTheFileLoadsItAndAnEmptyNameEmptiesTheList) {
  WriteTestFile(file, "<QAVHolidays>\n<Holiday><Date>20120101</Date></Holiday>\n</QAVHolidays>\n");
  days.SetSpecialFile(file);
  EXPECT_EQ(days.Count(), 1);
  days.SetSpecialDays({});
  days.SetSpecialFile(file);
  EXPECT_EQ(days.Count(), 0) << "the same name again does not reload";
  days.AddSpecialDay({"A", Day(2012, 1, 1), false, false});
  // An empty name empties the list, whereas naming the same file again kept the cleared list.
  days.SetSpecialFile("");
  EXPECT_EQ(days.Count(), 0);
}

TEST_F(SpecialDaysTest, TheDefaultFileNameAndSwitch) {
  const ScopedEnv data("XDG_DATA_HOME", folder.path());
  // %DEFAULT% is stored as %Default% but leaves the switch off; SetSpecialFile_Default(true) sets
  // that name and turns it on, and it cannot be turned off while the name is the default.
  days.SetSpecialFile("%DEFAULT%");
  EXPECT_EQ(days.SpecialFile(), "%Default%");
  EXPECT_FALSE(days.SpecialFile_Default());
  days.SetSpecialFile(file);
  days.SetSpecialFile_Default(true);
  EXPECT_EQ(days.SpecialFile(), "%Default%");
  EXPECT_TRUE(days.SpecialFile_Default());
  days.SetSpecialFile_Default(false);
  EXPECT_TRUE(days.SpecialFile_Default()) << "cannot be switched off while the file is the default";
  days.AddSpecialDay({"A", Day(2012, 1, 1), false, false});
  // With the default, saving goes to a fixed file under a qavkit folder in XDG_DATA_HOME, pointed
  // here at the scratch folder; naming another file turns the switch off.
  ASSERT_TRUE(days.SaveSpecialDays());
  EXPECT_TRUE(std::filesystem::exists(folder.file("qavkit/qavholiday.xml")));
  days.SetSpecialFile(file);
  EXPECT_FALSE(days.SpecialFile_Default());
}

TEST_F(SpecialDaysTest, SavingIntoAnExistingFileKeepsItsOtherLinesAndPermissions) {
  WriteTestFile(file, "<?xml version=\"1.0\"?>\r\n<Root>\r\n<Mine>x</Mine>\r\n</Root>\r\n");
  ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
  days.SetSpecialFile(file);
  days.AddSpecialDay({"A", Day(2012, 1, 1), false, false});
  ASSERT_TRUE(days.SaveSpecialDays());
  // The holiday block is written first with three-space indents and CRLF line ends, the file's
  // earlier lines follow unchanged, and the 0640 mode is kept.
  EXPECT_EQ(ReadTestFile(file), "   <QAVHolidays>\r\n      <Holiday>\r\n"
                                "         <Description>A</Description>\r\n"
                                "         <Date>20120101</Date>\r\n      </Holiday>\r\n"
                                "   </QAVHolidays>\r\n<?xml version=\"1.0\"?>\r\n<Root>\r\n"
                                "<Mine>x</Mine>\r\n</Root>\r\n");
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
}

} // namespace
