#include "FixedDateFormats.h"

#include "ConversionSettings.h"
#include "TextTestSupport.h"

namespace {

struct FixedRow {
  const char* name;
  TDateTime date;
  const char* digits;
  const char* isoWeek;
  const char* access;
  const char* sql;
};

class FixedFormats : public testing::TestWithParam<FixedRow> {};

TEST_P(FixedFormats, PadEveryNumber) {
  const auto& row = GetParam();
  EXPECT_EQ(DateToDigitStr(row.date), row.digits);
  EXPECT_EQ(ISOWeekStr(row.date), row.isoWeek);
  EXPECT_EQ(DateToAccessStr(row.date), row.access);
  EXPECT_EQ(DateToSQLStr(row.date), row.sql);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, FixedFormats,
    testing::Values(FixedRow{"pinned_today", D(2012, 5, 30), "20120530", "2012-W22-3",
                             "#05/30/2012#", "{ d '2012-05-30' }"},
                    FixedRow{"march_5", D(2012, 3, 5), "20120305", "2012-W10-1", "#03/05/2012#",
                             "{ d '2012-03-05' }"},
                    FixedRow{"iso_week_of_next_year", D(2012, 12, 31), "20121231", "2013-W01-1",
                             "#12/31/2012#", "{ d '2012-12-31' }"},
                    FixedRow{"iso_week_53_of_last_year", D(2010, 1, 1), "20100101", "2009-W53-5",
                             "#01/01/2010#", "{ d '2010-01-01' }"},
                    FixedRow{"first_day_of_calendar", D(1, 1, 1), "00010101", "0001-W01-1",
                             "#01/01/0001#", "{ d '0001-01-01' }"},
                    FixedRow{"time_of_day_ignored", D(2012, 5, 30) + 0.99, "20120530", "2012-W22-3",
                             "#05/30/2012#", "{ d '2012-05-30' }"}),
    RowName());

TEST(FixedFormatsBlankZero, DayZeroIsStillWritten) {
  ScopedSetting blank(BlankZeroResults, true);
  EXPECT_EQ(ISOWeekStr(0), "1899-W52-6");
  EXPECT_EQ(DateToDigitStr(0), "18991230");
}

TEST(FixedFormatsOutOfRange, AccessAndSqlGiveEmptyTheOthersRaise) {
  const TDateTime bad = MaxDateDay + 1;
  EXPECT_EQ(DateToAccessStr(bad), "");
  EXPECT_EQ(DateToSQLStr(bad), "");
  EXPECT_EQ(StarSignStr(bad), "");
  EXPECT_EQ(ConvertMessage([&] { DateToDigitStr(bad); }), "Invalid Date/Time");
  EXPECT_EQ(ConvertMessage([&] { ISOWeekStr(bad); }), "Invalid Date/Time");
}

struct SignRow {
  const char* name;
  int month, day;
  const char* sign;
};

class StarSigns : public testing::TestWithParam<SignRow> {};

TEST_P(StarSigns, ChangeOnTheCuspDays) {
  const auto& row = GetParam();
  EXPECT_EQ(StarSignStr(D(2012, row.month, row.day)), row.sign);
}

INSTANTIATE_TEST_SUITE_P(
    Cusps, StarSigns,
    testing::Values(SignRow{"jan_1", 1, 1, "Capricorn"}, SignRow{"jan_19", 1, 19, "Capricorn"},
                    SignRow{"jan_20", 1, 20, "Aquarius"}, SignRow{"feb_18", 2, 18, "Aquarius"},
                    SignRow{"feb_19", 2, 19, "Pisces"}, SignRow{"feb_29", 2, 29, "Pisces"},
                    SignRow{"mar_20", 3, 20, "Pisces"}, SignRow{"mar_21", 3, 21, "Aries"},
                    SignRow{"may_30", 5, 30, "Gemini"}, SignRow{"jul_23", 7, 23, "Leo"},
                    SignRow{"nov_21", 11, 21, "Scorpio"}, SignRow{"nov_22", 11, 22, "Sagittarius"},
                    SignRow{"dec_21", 12, 21, "Sagittarius"},
                    SignRow{"dec_22", 12, 22, "Capricorn"}, SignRow{"dec_31", 12, 31, "Capricorn"}),
    RowName());

} // namespace
