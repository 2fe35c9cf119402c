#include "EraDates.h"

#include "ConversionSettings.h"
#include "TextTestSupport.h"

#include <climits>

namespace {

struct EraYearRow {
  const char* name;
  int year;
  TEraAbbrev era;
  const char* text;
};

class EraYearTexts : public testing::TestWithParam<EraYearRow> {};

TEST_P(EraYearTexts, HaveNoYearZero) {
  const auto& row = GetParam();
  EXPECT_EQ(EraYearToStr(row.year, row.era, "B", "A"), row.text);
}

INSTANTIATE_TEST_SUITE_P(
    Years, EraYearTexts,
    testing::Values(EraYearRow{"ad", 2012, TEraAbbrev::eaBCAD, "2012AD"},
                    EraYearRow{"spaced_ad", 2012, TEraAbbrev::ea_BC_AD, "2012 AD"},
                    EraYearRow{"year_0_is_1_bc", 0, TEraAbbrev::ea_BC_AD, "1 BC"},
                    EraYearRow{"caesar", -43, TEraAbbrev::ea_BC_AD, "44 BC"},
                    EraYearRow{"year_0_is_1_bce", 0, TEraAbbrev::eaBCECE, "1BCE"},
                    EraYearRow{"spaced_bce", -1, TEraAbbrev::ea_BCE_CE, "2 BCE"},
                    EraYearRow{"ce", 1, TEraAbbrev::eaBCECE, "1CE"},
                    EraYearRow{"bc_only_positive", 2012, TEraAbbrev::eaBC, "2012"},
                    EraYearRow{"bc_only_negative", -1, TEraAbbrev::ea_BC, "2 BC"},
                    EraYearRow{"bce_only_positive", 1, TEraAbbrev::eaBCE, "1"},
                    EraYearRow{"spaced_bce_only", 0, TEraAbbrev::ea_BCE, "1 BCE"},
                    EraYearRow{"custom_ce", 5, TEraAbbrev::eaCustom, "5A"},
                    EraYearRow{"custom_bce", -5, TEraAbbrev::eaCustom, "6B"},
                    EraYearRow{"lowest_int", INT_MIN, TEraAbbrev::ea_BC, "2147483649 BC"}),
    RowName());

struct EraReadRow {
  const char* name;
  const char* text;
  int year;
};

class EraYearReading : public testing::TestWithParam<EraReadRow> {};

TEST_P(EraYearReading, GivesAstronomicalYears) {
  EXPECT_EQ(StrToEraYear(GetParam().text), GetParam().year);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, EraYearReading,
    testing::Values(EraReadRow{"caesar", "44 BC", -43}, EraReadRow{"one_bce_is_0", "1 BCE", 0},
                    EraReadRow{"ad", "2012 AD", 2012}, EraReadRow{"ad_in_front", "AD 2012", 2012},
                    EraReadRow{"ce_lower_case", "2012ce", 2012},
                    EraReadRow{"bc_lower_case", "44bc", -43}, EraReadRow{"plain", "2012", 2012},
                    EraReadRow{"thousands", "1,234 CE", 1234},
                    EraReadRow{"zero_bc_stays_0", "0 BC", 0},
                    EraReadRow{"negative_bc_stays", "-5 BC", -5},
                    EraReadRow{"huge_bc_clamped", "99999999999 BC", 1 - INT_MAX},
                    EraReadRow{"letters", "x", 0}, EraReadRow{"empty", "", 0}),
    RowName());

struct EraDateRow {
  const char* name;
  const char* shortDateFormat;
  TQAVUniDateOrder order;
  bool longDOW;
  int dow;
  bool longMonth;
  const char* text;
};

class EraDateTexts : public testing::TestWithParam<EraDateRow> {};

TEST_P(EraDateTexts, PlaceWeekdayMonthAndEraYear) {
  const auto& row = GetParam();
  ScopedSetting<std::string> format(CurrentFormatSettings().ShortDateFormat, row.shortDateFormat);
  EXPECT_EQ(EraDateToStr(2011, 12, 25, TEraAbbrev::ea_BC_AD, row.order, row.longDOW, row.dow,
                         row.longMonth),
            row.text);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, EraDateTexts,
    testing::Values(EraDateRow{"system_day_first", "dd/mm/yyyy", TQAVUniDateOrder::eudSystem, false,
                               1, false, "Sun 25 Dec 2011 AD"},
                    EraDateRow{"system_month_first", "mm/dd/yyyy", TQAVUniDateOrder::eudSystem,
                               true, 1, true, "Sunday December 25, 2011 AD"},
                    EraDateRow{"system_year_first_is_day_first", "yyyy-mm-dd",
                               TQAVUniDateOrder::eudSystem, false, 0, false, "25 Dec 2011 AD"},
                    // Unlike the parser's order, a weekday code in front counts as day-first here.
                    EraDateRow{"system_weekday_code_first", "dddd m/d/yy",
                               TQAVUniDateOrder::eudSystem, false, 0, false, "25 Dec 2011 AD"},
                    EraDateRow{"system_without_codes", "x", TQAVUniDateOrder::eudSystem, false, 1,
                               false, ""},
                    EraDateRow{"explicit_dmy", "mm/dd/yyyy", TQAVUniDateOrder::eudDMY, false, 0,
                               true, "25 December 2011 AD"},
                    EraDateRow{"explicit_mdy", "dd/mm/yyyy", TQAVUniDateOrder::eudMDY, false, 0,
                               false, "Dec 25, 2011 AD"},
                    EraDateRow{"weekday_out_of_range_left_out", "dd/mm/yyyy",
                               TQAVUniDateOrder::eudDMY, false, 9, false, "25 Dec 2011 AD"}),
    RowName());

TEST(EraDateTexts, BadMonthGivesNoNameInsteadOfFailing) {
  EXPECT_EQ(EraDateToStr(2011, 13, 1, TEraAbbrev::eaBC, TQAVUniDateOrder::eudDMY, false, 0, false),
            "1  2011");
}

TEST(EraDateTexts, CustomSuffixesKeepTheirOrder) {
  EXPECT_EQ(EraDateToStr(-1, 1, 1, TEraAbbrev::eaCustom, TQAVUniDateOrder::eudDMY, false, 0, false,
                         " CE", " BCE"),
            "1 Jan 2 BCE");
}

} // namespace
