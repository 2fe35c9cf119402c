/*
 * Tests StrToTimeFlex, the lenient time reader, and StrToTimeFlexDef, its variant with a fallback.
 * The rows show that it accepts runs of four or six digits and several separators. Designators may
 * come before or after the time, in any case, with or without dots. Hour 24 is taken as midnight,
 * and a fourth field as milliseconds. Single letters count as designators only when
 * allowFirstLetter is set. Rejected text raises Invalid Time, unless errors are switched off, in
 * which case the result is 0.
 */
#include "TimeParsing.h"

#include "ConversionSettings.h"
#include "TextTestSupport.h"

namespace {

struct TimeRow {
  const char* name;
  const char* text;
  bool allowFirstLetter;
  TDateTime expected;
  // Rows default to valid. An invalid row ignores expected and checks only the error message.
  bool invalid = false;
};

class TimeEntry : public testing::TestWithParam<TimeRow> {};

TEST_P(TimeEntry, ReadsTheTypedTime) {
  const auto& row = GetParam();
  if (row.invalid)
    EXPECT_EQ(ConvertMessage([&] { StrToTimeFlex(row.text, row.allowFirstLetter); }),
              "Invalid Time");
  else
    EXPECT_DOUBLE_EQ(StrToTimeFlex(row.text, row.allowFirstLetter), row.expected);
}

// Empty text and a lone designator give 0 without raising. "245:00" fails because only exactly 24
// is taken as midnight. Five digits fit neither the four- nor the six-digit layout. "a.m." still
// reads as AM when first letters are allowed.
INSTANTIATE_TEST_SUITE_P(
    Texts, TimeEntry,
    testing::Values(TimeRow{"four_digits", "1230", false, T(12, 30)},
                    TimeRow{"six_digits", "123045", false, T(12, 30, 45)},
                    TimeRow{"dots_and_dotted_pm", "1.30 p.m.", false, T(13, 30)},
                    TimeRow{"comma_and_designator", "1,30 PM", false, T(13, 30)},
                    TimeRow{"lower_case_designator", "1:30pm", false, T(13, 30)},
                    TimeRow{"dotted_am_without_last_dot", "12.15 a.m", false, T(0, 15)},
                    TimeRow{"twelve_am_is_midnight", "12:00 am", false, 0},
                    TimeRow{"twelve_pm_is_noon", "12:00 PM", false, T(12, 0)},
                    TimeRow{"hour_24_is_0", "24:15", false, T(0, 15)},
                    TimeRow{"hour_24_as_digits", "2400", false, 0},
                    TimeRow{"milliseconds_after_third_separator", "12:30:45:500", false,
                            T(12, 30, 45, 500)},
                    TimeRow{"trailing_separator", "9:15:", false, T(9, 15)},
                    TimeRow{"designator_in_front", "PM 1:30", false, T(13, 30)},
                    TimeRow{"empty", "", false, 0}, TimeRow{"designator_only", "am", false, 0},
                    TimeRow{"first_letter_pm", "1:30p", true, T(13, 30)},
                    TimeRow{"first_letter_am", "11:30 A", true, T(11, 30)},
                    TimeRow{"dotted_am_with_first_letter", "1:30 a.m.", true, T(1, 30)},
                    TimeRow{"first_letter_not_allowed", "1:30p", false, 0, true},
                    TimeRow{"hour_13_pm", "13:30 pm", false, 0, true},
                    TimeRow{"hour_25", "25:00", false, 0, true},
                    TimeRow{"hour_245_is_not_24", "245:00", false, 0, true},
                    TimeRow{"hours_alone", "9", false, 0, true},
                    TimeRow{"five_digits", "12345", false, 0, true},
                    TimeRow{"letters", "abc", false, 0, true}),
    RowName());

TEST(TimeEntryQuiet, GivesZeroInsteadOfRaising) {
  ScopedSetting quiet(RaiseConvertErrors, false);
  EXPECT_EQ(StrToTimeFlex("25:00"), 0);
}

// The locale's separators and designators are added to the built-in ones rather than replacing
// them. Colons and "pm" still work, and the first letter of "nachm." counts when first letters are
// allowed.
TEST(TimeEntryLocale, ReadsTheLocaleSeparatorsAndDesignators) {
  FormatSettings& fs = CurrentFormatSettings();
  ScopedSetting<std::string> tsep(fs.TimeSeparator, ".");
  ScopedSetting<std::string> dsep(fs.DecimalSeparator, ",");
  ScopedSetting<std::string> am(fs.TimeAMString, "vorm.");
  ScopedSetting<std::string> pm(fs.TimePMString, "nachm.");
  EXPECT_DOUBLE_EQ(StrToTimeFlex("12:30:45:500"), T(12, 30, 45, 500));
  EXPECT_DOUBLE_EQ(StrToTimeFlex("1.30 nachm."), T(13, 30));
  EXPECT_DOUBLE_EQ(StrToTimeFlex("1.30 pm"), T(13, 30));
  EXPECT_DOUBLE_EQ(StrToTimeFlex("1.30n", true), T(13, 30));
}

// Empty locale designators do not switch off the built-in "pm". With first letters allowed, an
// empty PM string does not make a bare time count as PM.
TEST(TimeEntryLocale, WithoutDesignatorsStillReadsPm) {
  FormatSettings& fs = CurrentFormatSettings();
  ScopedSetting<std::string> am(fs.TimeAMString, "");
  ScopedSetting<std::string> pm(fs.TimePMString, "");
  EXPECT_DOUBLE_EQ(StrToTimeFlex("1:30 pm"), T(13, 30));
  EXPECT_DOUBLE_EQ(StrToTimeFlex("1:30", true), T(1, 30));
}

const TDateTime Fallback = T(6, 0);

// Unlike StrToTimeFlex, the Def variant knows only the locale's designators, so "p.m." is
// rejected. It raises with errors on and gives the fallback with them off. Empty text gives the
// fallback even with errors on.
TEST(TimeEntryWithDefault, ReadsOnlyTheLocaleDesignators) {
  ScopedSetting<std::string> am(CurrentFormatSettings().TimeAMString, "am");
  ScopedSetting<std::string> pm(CurrentFormatSettings().TimePMString, "pm");
  EXPECT_DOUBLE_EQ(StrToTimeFlexDef("1:30 pm", false, Fallback), T(13, 30));
  EXPECT_DOUBLE_EQ(StrToTimeFlexDef("1:30p", true, Fallback), T(13, 30));
  EXPECT_DOUBLE_EQ(StrToTimeFlexDef("", false, Fallback), Fallback);
  EXPECT_EQ(ConvertMessage([] { StrToTimeFlexDef("1:30 p.m.", false, Fallback); }), "Invalid Time");
  ScopedSetting quiet(RaiseConvertErrors, false);
  EXPECT_DOUBLE_EQ(StrToTimeFlexDef("1:30 p.m.", false, Fallback), Fallback);
  EXPECT_DOUBLE_EQ(StrToTimeFlexDef("x", false, Fallback), Fallback);
}

} // namespace
