/*
 * Drives a fixed stream of generated texts through the date, time, number, era-year, Roman numeral
 * and month-name readers. TextSource yields either random strings over Alphabet or Seeds entries
 * altered by a few random edits. Locale builds four settings sets, which the loop swaps into the
 * current settings every 1024 texts. The error mode and the two-digit-year mode change from text
 * to text. Each reader's result is checked against its range, and the loop stops at the first
 * failed check.
 */
#include "ConversionSettings.h"
#include "DateParsing.h"
#include "EraYears.h"
#include "QAVKITConvert.h"
#include "RomanNumerals.h"
#include "TextTestSupport.h"
#include "TimeParsing.h"

#include <array>
#include <random>
#include <string>
#include <vector>

// A million texts, random and mutated from typical entries, go through every parser under
// several locales. None may crash, hang or raise anything but EConvertError, and every result
// must lie in the parser's range.

namespace {

constexpr int TextCount = 1'000'000;

const std::vector<std::string> Seeds = {"15.3.12",
                                        "15 March 2012",
                                        "Thursday, 15 March 2012",
                                        "1.30 p.m.",
                                        "12:30:45:500",
                                        "44 BC",
                                        "1 BCE",
                                        "MCMXCIX",
                                        "(1,234.5)",
                                        "+10",
                                        "-1",
                                        "0x1F",
                                        "$ff",
                                        "20120530",
                                        "31/12",
                                        "Sept",
                                        "24:15",
                                        "2012-03-15",
                                        "1e5",
                                        "12.5%",
                                        "3/15/2012",
                                        "1230",
                                        "123045",
                                        "9:15:",
                                        "//15//3//2012//",
                                        "99999999999"};

// Digits, every separator the parsers know, letters of names, numerals and designators,
// signs, quotes, blanks, control characters and bytes of UTF-8 text.
const std::string Alphabet =
    std::string("0123456789/-.,:\\ +$%()eExXabcdmnprstuvyABCDIJLMNPRSTUVY'\"\t") +
    std::string("\0\x7f\xc3\xa4\xe2\x80\xaf\xff", 8);

// Index 0, and any index outside 1 to 3, keeps the default settings.
FormatSettings Locale(int index) {
  FormatSettings fs;
  switch (index) {
  case 1: // month first, two-digit years
    fs.ShortDateFormat = "m/d/yy";
    break;
  case 2: // year first, other separators
    fs.ShortDateFormat = "yyyy/mm/dd";
    fs.DateSeparator = "-";
    fs.TimeSeparator = ".";
    fs.DecimalSeparator = ",";
    fs.ThousandSeparator = ".";
    fs.TimeAMString = "vorm.";
    fs.TimePMString = "nachm.";
    break;
  case 3: // settings no locale should have, which must still not break the parsers
    fs.DateSeparator = "";
    fs.TimeSeparator = "::";
    fs.DecimalSeparator = "";
    fs.ThousandSeparator = "";
    fs.TimeAMString = "";
    fs.TimePMString = "";
    fs.LongMonthNames[5] = "";
    fs.ShortDayNames[2] = "M";
    break;
  default:
    break;
  }
  return fs;
}

class TextSource {
public:
  std::string Next() {
    // 30 of every 100 draws give purely random text. Draw 0 allows up to 399 characters and the
    // other 29 up to 23. The remaining draws start from one seed and apply one to four edits.
    const int kind = Pick(100);
    if (kind < 30)
      return Random(Pick(kind == 0 ? 400 : 24));
    std::string text = Seeds[Pick(static_cast<int>(Seeds.size()))];
    for (int edits = 1 + Pick(4); edits > 0; --edits)
      Mutate(text);
    return text;
  }

private:
  // Returns 0 to n - 1, so n must be at least 1. Callers add 1 to sizes so that an empty text
  // still gives a valid draw.
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  // This can return the NUL byte, because the byte part of Alphabet was built with an explicit
  // length of 8; built from the bare literal, it would have stopped at the NUL.
  char Letter() { return Alphabet[Pick(static_cast<int>(Alphabet.size()))]; }

  std::string Random(int length) {
    std::string text;
    for (int i = 0; i < length; ++i)
      text += Letter();
    return text;
  }

  void Mutate(std::string& text) {
    // The position may equal the size, meaning the end. Inserts then append, while erase and
    // replace do nothing.
    const int at = Pick(static_cast<int>(text.size()) + 1);
    switch (Pick(5)) {
    case 0:
      text.insert(text.begin() + at, Letter());
      break;
    case 1:
      if (at < static_cast<int>(text.size()))
        text.erase(at, 1);
      break;
    case 2:
      if (at < static_cast<int>(text.size()))
        text[at] = Letter();
      break;
    case 3:
      // Copies a prefix of the text, possibly all of it, into itself, so repeated edits can double
      // the length.
      text.insert(at, text.substr(0, Pick(static_cast<int>(text.size()) + 1)));
      break;
    default:
      text.insert(at, Seeds[Pick(static_cast<int>(Seeds.size()))]);
      break;
    }
  }

  // A fixed seed makes every run see the same texts, so a failure reproduces.
  std::mt19937 rng_{20120530};
};

// A valid date here is a whole day number from MinDateDay to MaxDateDay; fractional values do not
// count.
bool IsDate(TDateTime d) { return d == static_cast<int>(d) && d >= MinDateDay && d <= MaxDateDay; }

// Swallows only EConvertError. Any other exception leaves the call and fails the test.
template <typename Call> void Quietly(Call&& call) {
  try {
    call();
  } catch (const EConvertError&) {
  }
}

TEST(TextRobustness, EveryParserSurvivesAMillionTexts) {
  const std::array<FormatSettings, 4> locales = {Locale(0), Locale(1), Locale(2), Locale(3)};
  TextSource source;
  for (int i = 0; i < TextCount; ++i) {
    const std::string text = source.Next();
    if (i % 1024 == 0)
      CurrentFormatSettings() = locales[i / 1024 % locales.size()];
    // Most texts run with errors switched off, where nothing may raise at all; raising is slow
    // enough that one text in eight with errors on covers it.
    ScopedSetting raise(RaiseConvertErrors, i % 8 == 0);
    // Cycles through the three two-digit-year modes, changing every two texts.
    ScopedSetting mode(TwoDigitYearMode, static_cast<TQAV2DigitYr>(i / 2 % 3));
    const auto check = [&](bool ok, const char* parser) {
      // ASSERT_TRUE only returns from this lambda, which is why the loop checks HasFatalFailure at
      // its end to stop.
      ASSERT_TRUE(ok) << parser << " out of range for \"" << text << "\"";
    };
    // With errors on, a raised EConvertError is an allowed outcome. With them off, any exception
    // escapes and fails the test.
    const auto guarded = [&](auto&& call) {
      if (RaiseConvertErrors)
        Quietly(call);
      else
        call();
    };
    guarded([&] {
      const TDateTime d = StrToDateFlex(text, i % 3 == 0);
      check(d == 0 || IsDate(d), "StrToDateFlex");
    });
    guarded([&] {
      const TDateTime d = StrToDateFlexDef(text, -1);
      check(d == -1 || IsDate(d), "StrToDateFlexDef");
    });
    guarded([&] {
      const TDateTime d = StrToDateFmt(text, "yyyy-mm-dd");
      check(d == 0 || IsDate(d), "StrToDateFmt");
    });
    if (i % 8 == 4 || text.size() >= 8)
      Quietly([&] { check(IsDate(DigitStrToDate(text)), "DigitStrToDate"); });
    guarded([&] {
      const TDateTime t = StrToTimeFlex(text, i % 5 == 0);
      check(t >= 0 && t < 1, "StrToTimeFlex");
    });
    guarded([&] {
      const TDateTime t = StrToTimeFlexDef(text, i % 5 == 1, -1);
      check(t == -1 || (t >= 0 && t < 1), "StrToTimeFlexDef");
    });
    // These calls have no guard, so they must not throw under any settings, even with errors on.
    StrToFloatFlex(text);
    StrToIntSafe(text);
    StrToEraYear(text);
    check(RomanToInt(text) >= 0, "RomanToInt");
    const int month = MonthNameToMonth(text);
    check(month >= 0 && month <= 12, "MonthNameToMonth");
    // Stops at the first range failure rather than reporting the same fault up to a million times.
    if (HasFatalFailure())
      break;
  }
  // Puts the default settings back, so later tests do not run under the last locale.
  CurrentFormatSettings() = FormatSettings{};
}

} // namespace
