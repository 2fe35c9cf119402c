/*
 * Tests how a date-time label writes a value. It covers the format composed from the locale for
 * each format type, the text produced from a value, a bias in minutes and a blank-when-zero flag,
 * and how date and time components are encoded or rejected. The suite pins the process time zone
 * to Tokyo, so RFC 822 types that take the computer's bias give +0900, while the label's own bias
 * of -600 minutes gives +1000. Each table row first composes the format and then writes the value
 * with it.
 */
#include "DateTimeLabelText.h"

#include "DateRulesTestSupport.h"
#include "Errors.h"

#include <cstdlib>
#include <ctime>

namespace {

TDateTime Date(int year, int month, int day) { return EncodeDateChecked(year, month, day); }

// Wednesday 30 May 2012, 14:05:09.
const TDateTime Moment = Date(2012, 5, 30) + (14 * 3600 + 5 * 60 + 9) / 86400.0;

// Tokyo has kept +0900 without daylight saving since 1951.
class LabelTextTest : public DateRulesTest {
protected:
  // Runs once before the suite's tests, and tzset makes the C library pick up the new TZ value.
  static void SetUpTestSuite() {
    setenv("TZ", "Asia/Tokyo", 1);
    tzset();
  }
};

struct TextRow {
  std::string name;
  TQAVDateTimeFormatType type;
  std::string format;
  TDateTime value;
  bool blankWhenZero;
  std::string text;
};

class LabelTextTable : public LabelTextTest, public testing::WithParamInterface<TextRow> {};

TEST_P(LabelTextTable, WritesTheValue) {
  const TextRow& r = GetParam();
  // RFC 822 types compose "N/A" and custom types pass the stored format through unchanged, so the
  // stored text matters only for custom rows.
  const std::string format = DateTimeLabelFormat(r.type, r.format);
  EXPECT_EQ(DateTimeLabelText(r.type, format, r.value, -600, r.blankWhenZero), r.text);
}

using T = TQAVDateTimeFormatType;

// Moment is 50709 seconds into the day, that is 14:05:09. A bias of -600 minutes is written as
// +1000. With blankWhenZero, half a second either side of zero writes nothing, while a second and
// a half writes 00:00:01. A value of 3e6 days lies past year 9999 and writes nothing.
INSTANTIATE_TEST_SUITE_P(
    Types, LabelTextTable,
    testing::Values(
        TextRow{"custom", T::edtfCustom, "yyyy-mm-dd hh:nn", Moment, true, "2012-05-30 14:05"},
        TextRow{"custom_rfc822_takes_the_computer_bias", T::edtfCustomRFC822, "d mmm hh:nn", Moment,
                true, "30 May 14:05 (+0900)"},
        TextRow{"short_date_short_time", T::edtfShortDateShortTime, "ignored", Moment, true,
                "30/05/2012 14:05"},
        TextRow{"long_date_short_time", T::edtfLongDateShortTime, "", Moment, true,
                "Wednesday, 30 May 2012 14:05"},
        TextRow{"short_date_long_time", T::edtfShortDateLongTime, "", Moment, true,
                "30/05/2012 14:05:09"},
        TextRow{"long_date_long_time", T::edtfLongDateLongTime, "", Moment, true,
                "Wednesday, 30 May 2012 14:05:09"},
        TextRow{"rfc822_takes_the_label_bias", T::edtfRFC822, "", Moment, true,
                "30 May 12 14:05:09 (+1000)"},
        TextRow{"long_rfc822", T::edtfLongRFC822, "", Moment, true,
                "Wed, 30 May 12 14:05:09 (+1000)"},
        TextRow{"half_a_second_blank", T::edtfShortDateLongTime, "", 0.5 / 86400, true, ""},
        TextRow{"half_a_second_before_zero_blank", T::edtfShortDateLongTime, "", -0.5 / 86400, true,
                ""},
        TextRow{"half_a_second_shown_when_not_blanked", T::edtfShortDateLongTime, "", 0.5 / 86400,
                false, "30/12/1899 00:00:00"},
        TextRow{"a_second_and_a_half_shown", T::edtfShortDateLongTime, "", 1.5 / 86400, true,
                "30/12/1899 00:00:01"},
        TextRow{"rfc822_blank_at_zero", T::edtfRFC822, "", 0, true, ""},
        TextRow{"beyond_the_calendar_shows_nothing", T::edtfShortDateLongTime, "", 3e6, true, ""}),
    [](const auto& info) { return info.param.name; });

TEST_F(LabelTextTest, LocalRFC822TypesUseTheLocaleNames) {
  FormatSettings& fs = CurrentFormatSettings();
  // Month names are indexed from 1, so index 5 is May. Day names start with Sunday as 1, so index
  // 4 is Wednesday.
  fs.ShortMonthNames[5] = "Mai";
  fs.ShortDayNames[4] = "Mi";
  EXPECT_EQ(DateTimeLabelText(T::edtfLocalRFC822, "N/A", Moment, 0, true),
            "30 Mai 12 14:05:09 (+0000)");
  EXPECT_EQ(DateTimeLabelText(T::edtfLocalLongRFC822, "N/A", Moment, 0, true),
            "Mi, 30 Mai 12 14:05:09 (+0000)");
  // The plain RFC 822 type keeps the English names whatever the locale holds, and a bias of 0 is
  // written as +0000.
  EXPECT_EQ(DateTimeLabelText(T::edtfRFC822, "N/A", Moment, 0, true), "30 May 12 14:05:09 (+0000)");
}

TEST_F(LabelTextTest, FormatIsComposedFromTheLocaleExceptForCustomTypes) {
  FormatSettings fs;
  fs.ShortDateFormat = "m/d/yy";
  fs.ShortTimeFormat = "h:nn AMPM";
  // The short date and the short time are joined by a single blank.
  EXPECT_EQ(DateTimeLabelFormat(T::edtfShortDateShortTime, "stored", fs), "m/d/yy h:nn AMPM");
  // The long date and long time come from the defaults of fs, since only the short formats were
  // changed.
  EXPECT_EQ(DateTimeLabelFormat(T::edtfLongDateLongTime, "stored", fs),
            "dddd, d mmmm yyyy hh:nn:ss");
  EXPECT_EQ(DateTimeLabelFormat(T::edtfCustom, "stored", fs), "stored");
  EXPECT_EQ(DateTimeLabelFormat(T::edtfCustomRFC822, "stored", fs), "stored");
  for (const T rfc : {T::edtfRFC822, T::edtfLongRFC822, T::edtfLocalRFC822, T::edtfLocalLongRFC822})
    EXPECT_EQ(DateTimeLabelFormat(rfc, "stored", fs), "N/A");
  EXPECT_TRUE(IsCustomFormatType(T::edtfCustomRFC822));
  EXPECT_FALSE(IsCustomFormatType(T::edtfShortDateShortTime));
}

struct EncodeRow {
  std::string name;
  int year, month, day, hour, minute, second, msec;
  TDateTime value; // unused when the row raises
  std::string error;
};

class ComponentsTable : public LabelTextTest, public testing::WithParamInterface<EncodeRow> {};

TEST_P(ComponentsTable, EncodeOrRaise) {
  const EncodeRow& r = GetParam();
  if (r.error.empty()) {
    // The tolerance of 1e-9 days is under a tenth of a millisecond.
    EXPECT_NEAR(
        EncodeDateTimeComponents(r.year, r.month, r.day, r.hour, r.minute, r.second, r.msec),
        r.value, 1e-9);
    return;
  }
  try {
    EncodeDateTimeComponents(r.year, r.month, r.day, r.hour, r.minute, r.second, r.msec);
    ADD_FAILURE() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_EQ(std::string(e.what()), r.error);
  }
}

// A day past the end of the month falls back to day 1 and keeps its time, so 31 April at 12:00
// gives 1 April + 0.5. Before day 0 the time is subtracted: 29 December 1899 is day -1, and 06:00
// makes it -1.25. A bad date part raises "Invalid argument to date encode", and a bad time part
// raises "Invalid Time".
INSTANTIATE_TEST_SUITE_P(
    Components, ComponentsTable,
    testing::Values(
        EncodeRow{"plain", 2012, 5, 30, 14, 5, 9, 0, Moment, ""},
        EncodeRow{"day_31_of_april_is_the_first", 2012, 4, 31, 12, 0, 0, 0, Date(2012, 4, 1) + 0.5,
                  ""},
        EncodeRow{"day_29_of_a_common_february", 2011, 2, 29, 6, 0, 0, 0, Date(2011, 2, 1) + 0.25,
                  ""},
        EncodeRow{"before_day_0_the_time_is_subtracted", 1899, 12, 29, 6, 0, 0, 0, -1.25, ""},
        EncodeRow{"month_13", 2012, 13, 1, 0, 0, 0, 0, 0, "Invalid argument to date encode"},
        EncodeRow{"year_0", 0, 5, 1, 0, 0, 0, 0, 0, "Invalid argument to date encode"},
        EncodeRow{"hour_24", 2012, 5, 30, 24, 0, 0, 0, 0, "Invalid Time"},
        EncodeRow{"millisecond_1000", 2012, 5, 30, 0, 0, 0, 1000, 0, "Invalid Time"}),
    [](const auto& info) { return info.param.name; });

} // namespace
