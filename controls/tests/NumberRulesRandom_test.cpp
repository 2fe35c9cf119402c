#include "NumberDisplay.h"
#include "NumberReading.h"
#include "QAVKITConvert.h"
#include "TextLength.h"
#include "TypingGrouping.h"

#include "NumberTestSupport.h"

#include <cmath>
#include <random>

namespace {

// Random texts and values from a fixed seed, so that a failure can be repeated.
class NumberRulesRandomTest : public NumberRulesTest {
protected:
  std::mt19937_64 rng{20120530};

  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }
  bool Coin() { return Uniform(0, 1) == 1; }

  // Mostly characters a number edit deals with, some arbitrary bytes.
  std::string RandomText(bool asciiOnly) {
    static constexpr std::string_view numberish = "0123456789+-.,()%$xXeE<>= \t";
    std::string text(Uniform(0, 40), ' ');
    for (char& c : text)
      c = !asciiOnly && Uniform(0, 9) == 0 ? static_cast<char>(Uniform(0, 255))
                                           : numberish[Uniform(0, numberish.size() - 1)];
    return text;
  }

  NumberEditSettings RandomSettings() {
    NumberEditSettings s = Coin() ? GermanSeparators() : NumberEditSettings{};
    s.BlankWhenZero = Coin();
    s.ShowPosSign = Coin();
    s.ThousandSeparators = static_cast<TQAVSeparatorStyle>(Uniform(0, 2));
    s.LakhFormatting = Coin();
    s.ZeroPad = Coin();
    s.MaxLength = Uniform(0, 30);
    s.DecimalPlaces = Uniform(0, 20);
    s.TrimTrailingZeroes = Coin();
    s.NegAsBrackets = Coin();
    s.ShowComparisonType = Coin();
    s.ComparisonType = static_cast<TQAVComparisonType>(Uniform(0, 5));
    return s;
  }
};

// A million texts through every reader: none may crash, hang or leave the caret outside the
// text. The run under AddressSanitizer (make sanitize) also catches reads past a buffer.
TEST_F(NumberRulesRandomTest, ReadersSurviveArbitraryText) {
  for (int i = 0; i < 1'000'000; ++i) {
    const std::string text = RandomText(false);
    const NumberEditSettings settings = RandomSettings();
    ReadIntText(text, settings);
    ReadFloatText(text, settings);
    ConvertFloatText(text, 1.0L / 3, settings, Coin());
    const int caret = Uniform(-2, 45);
    const RegroupedText regrouped = RegroupWhileTyping(text, caret, settings);
    ASSERT_GE(regrouped.Caret, 0) << text;
    ASSERT_LE(regrouped.Caret, static_cast<int>(CharCount(regrouped.Text))) << text;
  }
}

// Regrouping only moves separators: the text reads as the same number before and after, and
// a regrouped text stays as it is when regrouped again.
TEST_F(NumberRulesRandomTest, RegroupingKeepsTheNumber) {
  for (int i = 0; i < 100'000; ++i) {
    const std::string text = RandomText(true);
    const NumberEditSettings settings{.ThousandSeparators = TQAVSeparatorStyle::essAuto,
                                      .LakhFormatting = Coin()};
    const std::string regrouped = RegroupWhileTyping(text, 0, settings).Text;
    ASSERT_EQ(ReadIntText(regrouped, settings), ReadIntText(text, settings)) << text;
    ASSERT_EQ(ReadFloatText(regrouped, settings), ReadFloatText(text, settings)) << text;
    ASSERT_EQ(RegroupWhileTyping(regrouped, 0, settings).Text, regrouped) << text;
  }
}

// Whatever the display settings, an edit reads back the value it shows.
TEST_F(NumberRulesRandomTest, DisplayedWholeNumbersReadBack) {
  for (int i = 0; i < 100'000; ++i) {
    const NumberEditSettings settings = RandomSettings();
    const std::int64_t value = static_cast<std::int64_t>(rng()) >> Uniform(0, 63);
    const std::string shown = IntDisplayText(value, settings);
    ASSERT_EQ(ReadIntText(shown, settings), value) << shown;
  }
}

TEST_F(NumberRulesRandomTest, DisplayedRealNumbersReadBack) {
  for (int i = 0; i < 100'000; ++i) {
    const NumberEditSettings settings = RandomSettings();
    const Extended value =
        std::ldexp(static_cast<Extended>(static_cast<std::int64_t>(rng())), Uniform(-90, 10));
    const std::string shown = FloatDisplayText(value, settings, false);
    const FloatTextReading reading = ConvertFloatText(shown, 0, settings, false);
    // What the plain fixed text of the shown decimals reads as.
    const Extended expected = StrToFloatFlex(FloatToStrFixed(settings.DecimalPlaces, value));
    ASSERT_EQ(reading.Number, expected) << shown;
    ASSERT_EQ(reading.ComparisonType, settings.ComparisonType) << shown;
  }
}

} // namespace
