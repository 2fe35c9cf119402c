#include "DateEditText.h"
#include "DurationEditText.h"
#include "DurationRegrouping.h"
#include "EraYearEntry.h"
#include "TextLength.h"
#include "TimeEditText.h"

#include "DateRulesTestSupport.h"
#include "Errors.h"

#include <cmath>
#include <random>

namespace {

// Random texts and settings from a fixed seed, so that a failure can be repeated.
class DateRulesRandomTest : public DateRulesTest {
protected:
  std::mt19937_64 rng{20120530};

  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }
  bool Coin() { return Uniform(0, 1) == 1; }

  // Mostly pieces a date, time or duration edit deals with, some arbitrary bytes.
  std::string RandomText() {
    static constexpr std::string_view pieces[] = {
        "0",   "1",  "2",  "3",   "4",    "5",    "6",     "7",      "8",
        "9",   "12", "31", "/",   "-",    ".",    ",",     ":",      " ",
        "\\",  "+",  "am", "pm",  "p.m.", "Jan",  "May",   "Sunday", "BC",
        "BCE", "AD", "d",  "hrs", "mins", "secs", "weeks", "9999",   "99999999999999999999",
        "(",   ")",  "%",  "$",   "e",    "\t"};
    std::string text;
    const int count = Uniform(0, 12);
    for (int i = 0; i < count; ++i) {
      if (Uniform(0, 9) == 0)
        text += static_cast<char>(Uniform(0, 255));
      else
        text += pieces[Uniform(0, std::size(pieces) - 1)];
    }
    return text;
  }

  DateEditSettings RandomDateSettings() {
    DateEditSettings s;
    s.FormatType = static_cast<TQAVDateFormatType>(Uniform(0, 2));
    s.Format = Coin() ? "yyyy-mm-dd" : "mmm d, yy";
    s.ImplyHistoric = Coin();
    s.YearCutOff = static_cast<Word>(Uniform(0, 3000));
    s.YearDigitType = static_cast<TQAV2DigitYr>(Uniform(0, 2));
    s.BlankWhenZero = Coin();
    s.BlankWhenFileTimeIsZero = !s.BlankWhenZero && Coin();
    return s;
  }

  DurationEditSettings RandomDurationSettings() {
    DurationEditSettings s;
    s.DurationType = static_cast<TQAVDurationType>(Uniform(0, 4));
    s.LastDurationType = static_cast<TQAVDurationType>(Uniform(0, 4));
    s.ShowDurationSeparators = Coin();
    s.DecimalPlaces = Uniform(0, 255);
    s.TrimTrailingZeroes = Coin();
    s.ThousandSeparators = static_cast<TQAVSeparatorStyle>(Uniform(0, 2));
    s.CustomSeparators = Coin();
    s.CustomThousands = Coin() ? "." : "\u00a0";
    s.CustomDecimal = ",";
    s.BlankWhenZero = Coin();
    if (Coin())
      s.Texts.SuffixDays = "d";
    if (Coin())
      s.Texts.DurationSeparator = Coin() ? "" : "h";
    return s;
  }
};

// A million texts through every reader: none may crash or hang, a failed exit conversion is
// always "Invalid Date" or "Invalid Time" with the text, and the caret stays inside the text.
// The run under AddressSanitizer (make sanitize) also catches reads past a buffer.
TEST_F(DateRulesRandomTest, ReadersSurviveArbitraryText) {
  for (int i = 0; i < 1'000'000; ++i) {
    if (i % 1000 == 0) {
      Reset();
      if (Coin())
        UseMonthFirstLocale();
    }
    const std::string text = RandomText();
    // Exits are rarer than keys, and raising is what costs time here.
    const bool check = Uniform(0, 7) == 0;
    try {
      ReadDateText(text, RandomDateSettings(), check);
    } catch (const EConvertError& e) {
      ASSERT_TRUE(check) << text;
      ASSERT_STREQ(e.what(), ("Invalid Date " + text).c_str());
    }
    TimeEditSettings time;
    time.AMPMAllowFirst = Coin();
    time.BlankWhenZero = Coin();
    try {
      ReadTimeText(text, time, check);
    } catch (const EConvertError& e) {
      ASSERT_TRUE(check) << text;
      ASSERT_STREQ(e.what(), ("Invalid Time " + text).c_str());
    }
    const DurationEditSettings duration = RandomDurationSettings();
    ReadDurationText(text, duration);
    const RegroupedText regrouped = RegroupDurationWhileTyping(text, Uniform(-2, 60), duration);
    ASSERT_GE(regrouped.Caret, 0) << text;
    ASSERT_LE(regrouped.Caret, static_cast<int>(CharCount(regrouped.Text))) << text;
    ReadEraYearText(text, EraYearSettings{.EraAbbrev = static_cast<TEraAbbrev>(Uniform(0, 8))});
    ASSERT_EQ(TwoDigitYearCutOff, 1920);
    ASSERT_TRUE(RaiseConvertErrors);
  }
}

// Whatever the display settings, a duration edit reads back the value it shows, to within
// half a unit of its last shown decimal.
TEST_F(DateRulesRandomTest, DisplayedDurationsReadBack) {
  for (int i = 0; i < 200'000; ++i) {
    DurationEditSettings s = RandomDurationSettings();
    if (s.Texts.DurationSeparator.empty())
      s.Texts.DurationSeparator = ":";
    s.DecimalPlaces = Uniform(0, 6);
    s.BlankWhenZero = false;
    const double days =
        std::ldexp(static_cast<double>(rng() >> 11), -53) * Uniform(0, 5000) * (Coin() ? 1 : -1);
    const std::string shown = DurationDisplayText(days, s);
    const TQAVDurationType last = s.ShowDurationSeparators && s.DurationType < s.LastDurationType
                                      ? s.LastDurationType
                                      : s.DurationType;
    const double lastUnitDays = UnitToDays(std::pow(10.0, -s.DecimalPlaces), last);
    ASSERT_NEAR(ReadDurationText(shown, s), days, lastUnitDays / 2 + 1e-9 * std::fabs(days))
        << shown;
  }
}

} // namespace
