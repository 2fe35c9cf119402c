#include "DateTimeFormat.h"

#include "ConversionSettings.h"
#include "TextTestSupport.h"

#include <cmath>
#include <limits>

namespace {

struct FormatRow {
  const char* name;
  const char* format;
  TDateTime value;
  const char* expected;
};

class PatternFormat : public testing::TestWithParam<FormatRow> {};

TEST_P(PatternFormat, RendersEveryCode) {
  const auto& row = GetParam();
  EXPECT_EQ(FormatDateTime(row.format, row.value), row.expected);
}

// Friday 9 March 2012 05:07:03.045 and Wednesday 30 May 2012 17:45:00.
const TDateTime March9 = D(2012, 3, 9) + T(5, 7, 3, 45);
const TDateTime May30 = D(2012, 5, 30) + T(17, 45);

INSTANTIATE_TEST_SUITE_P(
    Codes, PatternFormat,
    testing::Values(
        FormatRow{"day_month_year_plain_and_padded", "d/m/yy dd/mm/yyyy", March9,
                  "9/3/12 09/03/2012"},
        FormatRow{"names_short_and_long", "ddd dddd mmm mmmm", March9, "Fri Friday Mar March"},
        FormatRow{"codes_in_upper_case", "DD-MMM-YYYY", March9, "09-Mar-2012"},
        FormatRow{"time_plain_and_padded", "h:n:s hh:nn:ss", March9, "5:7:3 05:07:03"},
        FormatRow{"milliseconds", "z zzz", March9, "45 045"},
        FormatRow{"m_after_hour_is_minute", "hh:mm", March9, "05:07"},
        FormatRow{"m_after_other_code_is_month", "hh:nn dd mm", March9, "05:07 09 03"},
        FormatRow{"twelve_hour_with_am_pm", "h:nn am/pm", May30, "5:45 pm"},
        FormatRow{"designator_before_hour", "ampm h:nn", May30, "PM 5:45"},
        FormatRow{"am_pm_keeps_written_case", "hh AM/PM", March9, "05 AM"},
        FormatRow{"a_p_single_letter", "h a/p", May30, "5 p"},
        FormatRow{"ampm_uses_locale_designators", "h ampm", May30, "5 PM"},
        FormatRow{"midnight_on_twelve_hour_clock", "h am/pm", D(2012, 5, 30), "12 am"},
        FormatRow{"noon_on_twelve_hour_clock", "h am/pm", D(2012, 5, 30) + 0.5, "12 pm"},
        FormatRow{"quoted_text_is_literal", "'day' d \"of\" mmmm", March9, "day 9 of March"},
        FormatRow{"unclosed_quote_runs_to_end", "d 'dd", March9, "9 dd"},
        FormatRow{"short_and_long_date_formats", "ddddd|dddddd", March9,
                  "09/03/2012|Friday, 9 March 2012"},
        FormatRow{"c_with_time", "c", March9, "09/03/2012 05:07:03"},
        FormatRow{"c_at_midnight_has_no_time", "c", D(2012, 3, 9), "09/03/2012"},
        FormatRow{"short_and_long_time_formats", "t|tt", May30, "17:45|17:45:00"},
        FormatRow{"year_below_1000_padded", "yyyy yy", D(7, 1, 2), "0007 07"},
        FormatRow{"before_day_zero_keeps_time", "dd/mm/yyyy hh:nn", -1.25, "29/12/1899 06:00"},
        FormatRow{"other_characters_copied", "[d] x!", March9, "[9] x!"}),
    RowName());

TEST(PatternSeparators, SlashAndColonAreTheLocaleSeparators) {
  FormatSettings german;
  german.DateSeparator = ".";
  german.TimeSeparator = "-";
  EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn", D(2012, 3, 9) + T(5, 7), german),
            "09.03.2012 05-07");
}

TEST(PatternNesting, ALocaleFormatNamingItselfStops) {
  FormatSettings looping;
  looping.ShortDateFormat = "d ddddd";
  EXPECT_EQ(FormatDateTime("ddddd", D(2012, 3, 9), looping), "9 9 ");
}

TEST(PatternRange, ValuesOutsideTheCalendarRaise) {
  for (const TDateTime bad : {double(MaxDateDay + 1), double(MinDateDay - 1), std::nan(""),
                              std::numeric_limits<double>::infinity()})
    EXPECT_EQ(ConvertMessage([&] { FormatDateTime("dd/mm/yyyy", bad); }), "Invalid Date/Time")
        << bad;
}

} // namespace
