/*
 * Tests ScrambleText and the line-safe escaping used for the stored proxy password. ScrambleText
 * XORs each byte but the last with a repeating key, so applying it twice restores the text.
 * ToLineSafe writes the backslash, control bytes and bytes above 127 as a backslash and two
 * uppercase hex digits, and FromLineSafe reverses that.
 */
#include "LineSafeText.h"
#include "ScrambleText.h"

#include "SettingsTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct ScrambleCase {
  const char* name;
  std::string text;
  std::string key;
  std::string expected;
};

class ScrambleTextTest : public ::testing::TestWithParam<ScrambleCase> {};

TEST_P(ScrambleTextTest, XorsAllButTheLastByte) {
  EXPECT_EQ(ScrambleText(GetParam().text, GetParam().key), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ScrambleTextTest,
    ::testing::Values(
        ScrambleCase{"empty-key", "secret", "", "secret"},
        ScrambleCase{"empty-text", "", "key", ""},
        ScrambleCase{"one-character-unchanged", "x", "key", "x"},
        // The key restarts after its last byte: a^A = b^B = 0x20; the last byte stays.
        ScrambleCase{"key-shorter-than-text", "abab", "AB", "   b"},
        ScrambleCase{"same-characters-give-zero", "aab", "a", std::string("\0\0b", 3)}),
    RowName());

TEST(ScrambleText, TheProgramKeyHasElevenCharacters) {
  EXPECT_EQ(PasswordScrambleKey().size(), 11u);
}

TEST(ScrambleText, TwiceGivesEveryByteBack) {
  std::string all;
  for (int i = 0; i < 256; ++i)
    all += static_cast<char>(i);
  // Covering all 256 byte values shows that scrambling twice with the same key undoes itself for
  // every byte.
  const std::string scrambled = ScrambleText(all, PasswordScrambleKey());
  EXPECT_NE(scrambled, all);
  EXPECT_EQ(scrambled.back(), all.back());
  EXPECT_EQ(ScrambleText(scrambled, PasswordScrambleKey()), all);
}

struct LineSafeCase {
  const char* name;
  std::string bytes;
  std::string stored;
};

class LineSafeTest : public ::testing::TestWithParam<LineSafeCase> {};

TEST_P(LineSafeTest, EscapesWhatALineCannotHold) {
  EXPECT_EQ(ToLineSafe(GetParam().bytes), GetParam().stored);
  EXPECT_EQ(FromLineSafe(GetParam().stored), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Texts, LineSafeTest,
                         ::testing::Values(LineSafeCase{"printable-unchanged", "pass word=1",
                                                        "pass word=1"},
                                           LineSafeCase{"line-breaks", "a\r\nb", "a\\0D\\0Ab"},
                                           LineSafeCase{"zero", std::string("a\0b", 3), "a\\00b"},
                                           LineSafeCase{"backslash", "C:\\x", "C:\\5Cx"},
                                           LineSafeCase{"utf8-bytes", "\xC3\xA9", "\\C3\\A9"},
                                           LineSafeCase{"delete-and-tab", "\x7F\t", "\\7F\\09"}),
                         RowName());

TEST(LineSafe, ABackslashWithoutTwoHexDigitsStandsForItself) {
  // \zz has no hex digits and \4 has only one, so both stay as written, while \4a is a full escape
  // and gives J.
  EXPECT_EQ(FromLineSafe("a\\zz\\4"), "a\\zz\\4");
  EXPECT_EQ(FromLineSafe("\\4a"), "J");
}

TEST(LineSafe, EveryByteRoundTripsAndNoStoredByteBreaksALine) {
  std::string all;
  for (int i = 0; i < 256; ++i)
    all += static_cast<char>(i);
  const std::string stored = ToLineSafe(all);
  // Every byte value goes through at once, and no CR, LF or NUL may remain in the stored form.
  EXPECT_EQ(stored.find_first_of(std::string("\r\n\0", 3)), std::string::npos);
  EXPECT_EQ(FromLineSafe(stored), all);
}

} // namespace
