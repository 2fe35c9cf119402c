/*
 * Tests the text coding and line lookups of the line-based XML store. EncodeText writes markup
 * characters, line breaks and code points of 160 and up as decimal references, and DecodeText
 * turns references back in one pass. FindElement and ReadValue search the store's lines. Loading
 * and saving a file keep a byte order mark and write CRLF line ends.
 */
#include "QAVXML.h"

#include "tests/SettingsTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct CodingCase {
  const char* name;
  std::string text;
  std::string encoded;
};

class EncodeTextTest : public ::testing::TestWithParam<CodingCase> {};

// Each case is checked both ways, so decoding the encoded form must give the original text.
TEST_P(EncodeTextTest, EscapesAndReadsBack) {
  EXPECT_EQ(TQAVXML::EncodeText(GetParam().text), GetParam().encoded);
  EXPECT_EQ(TQAVXML::DecodeText(GetParam().encoded), GetParam().text);
}

// Quotes, ampersands and angle brackets become references but the apostrophe does not. A UTF-8
// character below 160 stays as its bytes, and one above 65535 becomes a single reference. CR and
// LF become references too.
INSTANTIATE_TEST_SUITE_P(
    Texts, EncodeTextTest,
    ::testing::Values(CodingCase{"plain", "New Year's Day", "New Year's Day"},
                      CodingCase{"markup-characters", "\"A&B\" <x>",
                                 "&#34;A&#38;B&#34; &#60;x&#62;"},
                      CodingCase{"accented", "F\xC3\xAAte", "F&#234;te"},
                      CodingCase{"non-breaking-space",
                                 "a\xC2\xA0"
                                 "b",
                                 "a&#160;b"},
                      CodingCase{"below-160-as-is", "\xC2\x9F", "\xC2\x9F"},
                      CodingCase{"euro-sign", "\xE2\x82\xAC", "&#8364;"},
                      CodingCase{"beyond-16-bits", "\xF0\x9F\x8E\x84", "&#127876;"},
                      CodingCase{"line-break", "a\r\nb", "a&#13;&#10;b"},
                      CodingCase{"reference-text-itself", "&#65;", "&#38;#65;"}),
    RowName());

struct DecodeCase {
  const char* name;
  std::string encoded;
  std::string text;
};

class DecodeTextTest : public ::testing::TestWithParam<DecodeCase> {};

// Text produced by a reference is not read again, so '&#38;#65;' gives '&#65;' and not 'A'. A
// broken reference loses only its '&#' marker. Zero, a surrogate code and a number too large
// vanish together with the whole reference.
TEST_P(DecodeTextTest, ReplacesReferencesInOnePass) {
  EXPECT_EQ(TQAVXML::DecodeText(GetParam().encoded), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DecodeTextTest,
    ::testing::Values(DecodeCase{"decimal-reference", "&#65;&#66;", "AB"},
                      DecodeCase{"replaced-text-not-read-again", "&#38;#65;", "&#65;"},
                      DecodeCase{"no-digits-drops-the-marker", "a&#;b", "a;b"},
                      DecodeCase{"no-semicolon-drops-the-marker", "&#65 x", "65 x"},
                      DecodeCase{"marker-at-end", "x&#", "x"},
                      DecodeCase{"plain-ampersand-stays", "a & b", "a & b"},
                      DecodeCase{"zero-code-dropped", "a&#0;b", "ab"},
                      DecodeCase{"surrogate-dropped", "a&#55296;b", "ab"},
                      DecodeCase{"huge-code-dropped", "a&#99999999999999999999;b", "ab"}),
    RowName());

// A byte that isn't valid UTF-8 is read as Latin-1, so 0xE9 gives 233. The stray 0x85 gives
// &#133;, whereas a well-formed UTF-8 character below 160 is kept as is.
TEST(EncodeText, AStrayByteIsTakenAsLatin1) {
  EXPECT_EQ(TQAVXML::EncodeText("caf\xE9"), "caf&#233;");
  EXPECT_EQ(TQAVXML::EncodeText("\x85"), "&#133;");
}

TQAVXML StoreOf(std::vector<std::string> lines) {
  TQAVXML xml;
  xml.Lines() = std::move(lines);
  return xml;
}

struct FindCase {
  const char* name;
  std::vector<std::string> lines;
  int from;
  int start;
  int end;
};

class FindElementTest : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindElementTest, FindsStartAndEndLines) {
  const TQAVXML::TElementLines found = StoreOf(GetParam().lines).FindElement("H", GetParam().from);
  EXPECT_EQ(found.Start, GetParam().start);
  EXPECT_EQ(found.End, GetParam().end);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, FindElementTest,
    ::testing::Values(FindCase{"spread", {"x", "<H>", "<D>1</D>", "</H>"}, 0, 1, 3},
                      FindCase{"one-line", {"<H><D>1</D></H>", "</H>"}, 0, 0, 0},
                      FindCase{"end-before-start-on-line", {"</H><H>", "</H>"}, 0, 0, 1},
                      FindCase{"search-from-later-line", {"<H></H>", "<H>", "</H>"}, 1, 1, 2},
                      FindCase{"no-end", {"<H>", "x"}, 0, 0, -1},
                      FindCase{"no-start", {"</H>"}, 0, -1, -1},
                      FindCase{"case-sensitive", {"<h>", "</h>"}, 0, -1, -1},
                      FindCase{"negative-from", {"<H></H>"}, -3, 0, 0}),
    RowName());

struct ValueCase {
  const char* name;
  std::vector<std::string> lines;
  std::string expected;
};

class ReadValueTest : public ::testing::TestWithParam<ValueCase> {};

// A value is read only when the start and end tags share a line, with the end after the start. A
// stray end tag on an earlier line gives an empty result even though a later line holds a full
// value.
TEST_P(ReadValueTest, NeedsBothTagsOnOneLine) {
  const TQAVXML xml = StoreOf(GetParam().lines);
  EXPECT_EQ(xml.ReadValue("D", 0, static_cast<int>(GetParam().lines.size()) - 1),
            GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ReadValueTest,
    ::testing::Values(ValueCase{"one-line", {"  <D>20120530</D>"}, "20120530"},
                      ValueCase{"decoded", {"<D>A&#38;B</D>"}, "A&B"},
                      ValueCase{"empty-value", {"<D></D>"}, ""},
                      ValueCase{"split-over-lines", {"<D>2012", "0530</D>"}, ""},
                      ValueCase{"end-tag-first", {"</D>x<D>"}, ""},
                      ValueCase{"end-tag-on-earlier-line", {"</D>", "<D>1</D>"}, ""},
                      ValueCase{"missing", {"<E>1</E>"}, ""}),
    RowName());

// Both range ends are inclusive, and an end past the last line reads up to the last line.
TEST(ReadValue, LooksOnlyWithinTheRange) {
  const TQAVXML xml = StoreOf({"<D>1</D>", "<D>2</D>", "<D>3</D>"});
  EXPECT_EQ(xml.ReadValue("D", 1, 1), "2");
  EXPECT_EQ(xml.ReadValue("D", 2, 99), "3");
}

// Loading strips the byte order mark and splits on both LF and CRLF. Saving puts the mark back and
// ends every line, the last included, with CRLF.
TEST(QAVXMLFile, KeepsAByteOrderMarkAndWritesCrLf) {
  ScratchFolder folder;
  const std::string file = folder.file("x.xml");
  WriteTestFile(file, "\xEF\xBB\xBF<a>\n<b>\r\nlast");
  TQAVXML xml;
  ASSERT_EQ(xml.LoadFromFile(file), FileReadResult::Read);
  EXPECT_EQ(xml.Lines(), (std::vector<std::string>{"<a>", "<b>", "last"}));
  ASSERT_TRUE(xml.SaveToFile(file));
  EXPECT_EQ(ReadTestFile(file), "\xEF\xBB\xBF<a>\r\n<b>\r\nlast\r\n");
}

} // namespace
