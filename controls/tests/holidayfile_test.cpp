/*
 * Tests reading and writing the holiday block of a line-based XML store, and resolving the holiday
 * file name. ReadHolidays turns the QAVHolidays block into a list of records. WriteHolidays puts a
 * freshly indented block back into the store, and the round-trip cases pass records through both.
 * Each fixture test runs with the clock pinned to Today, the date a holiday gets when its date is
 * missing or unreadable. The name tests set environment variables only for the span of one test.
 */
#include "HolidayFile.h"

#include "Clock.h"
#include "QAVKITDateTime.h"
#include "tests/SettingsTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Builds a date through the checked encoder, so each expected date below is a whole day with no
// time part.
TDateTime Day(int year, int month, int day) { return EncodeDateChecked(year, month, day); }

// The pinned day; ReadHolidays gives it to any holiday whose date is absent or can't be read.
const TDateTime Today = Day(2012, 5, 30);

class HolidayFileTest : public ::testing::Test {
protected:
  // The clock is pinned a quarter day after Today, yet the expected default dates are Today
  // itself, so the reader keeps only the day.
  void SetUp() override { PinClock(Today + 0.25); }
  // Pinning with no value at the end keeps the fixed day within this test.
  void TearDown() override { PinClock(std::nullopt); }

  // Splits text on '\n' into store lines without their line ends. A blank line becomes an empty
  // string, and a final newline adds no empty line because std::getline stops at end of input.
  static TQAVXML StoreOf(const std::string& text) {
    TQAVXML xml;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
      xml.Lines().push_back(line);
    return xml;
  }
};

struct ReadCase {
  const char* name;
  std::string file;
  TQAVHolidayList expected;
};

class ReadHolidaysTest : public HolidayFileTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadHolidaysTest, ReadsTheHolidayBlock) {
  EXPECT_EQ(ReadHolidays(StoreOf(GetParam().file)), GetParam().expected);
}

// Points to note: &#233; reads back as the UTF-8 bytes of the accented letter, and a missing Date
// gives Today. Seven digits, month 13, letters or spaces in a date all give Today. 'Y' and 'Yes'
// set non-working but 'y' does not, and a description broken over two lines reads as empty. A
// Holiday still open at the block's end, a missing block end, or no block at all gives an empty
// list rather than a partial one.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadHolidaysTest,
    ::testing::Values(
        ReadCase{"written-form",
                 "<?xml version=\"1.0\"?>\n\n<Root_Element>\n"
                 "   <QAVHolidays>\n"
                 "      <Holiday>\n"
                 "         <Description>Caf&#233; Day</Description>\n"
                 "         <Date>20121224</Date>\n"
                 "         <Non-Working>Y</Non-Working>\n"
                 "      </Holiday>\n"
                 "      <Holiday>\n"
                 "         <Date>20120101</Date>\n"
                 "      </Holiday>\n"
                 "   </QAVHolidays>\n</Root_Element>\n",
                 {{"Caf\xC3\xA9 Day", Day(2012, 12, 24), true, false},
                  {"", Day(2012, 1, 1), false, false}}},
        ReadCase{"holiday-on-one-line-then-next",
                 "<QAVHolidays>\n"
                 "<Holiday><Description>A</Description><Date>20120102</Date></Holiday>\n"
                 "<Holiday>\n<Description>B</Description>\n</Holiday>\n"
                 "</QAVHolidays>\n",
                 {{"A", Day(2012, 1, 2), false, false}, {"B", Today, false, false}}},
        ReadCase{"whole-block-on-one-line",
                 "<QAVHolidays><Holiday><Description>A</Description></Holiday></QAVHolidays>\n",
                 {{"A", Today, false, false}}},
        ReadCase{"bad-dates-give-today",
                 "<QAVHolidays>\n"
                 "<Holiday><Date>2012053</Date></Holiday>\n"
                 "<Holiday><Date>20121340</Date></Holiday>\n"
                 "<Holiday><Date>2012ab01</Date></Holiday>\n"
                 "<Holiday><Date>        </Date></Holiday>\n"
                 "</QAVHolidays>\n",
                 {{"", Today, false, false},
                  {"", Today, false, false},
                  {"", Today, false, false},
                  {"", Today, false, false}}},
        ReadCase{"non-working-needs-upper-case-y",
                 "<QAVHolidays>\n"
                 "<Holiday><Non-Working>Yes</Non-Working></Holiday>\n"
                 "<Holiday><Non-Working>y</Non-Working></Holiday>\n"
                 "</QAVHolidays>\n",
                 {{"", Today, true, false}, {"", Today, false, false}}},
        ReadCase{"description-split-over-lines-is-empty",
                 "<QAVHolidays>\n<Holiday>\n<Description>A\nB</Description>\n</Holiday>\n"
                 "</QAVHolidays>\n",
                 {{"", Today, false, false}}},
        ReadCase{"holiday-after-block-ignored",
                 "<QAVHolidays>\n<Holiday></Holiday>\n</QAVHolidays>\n"
                 "<Holiday><Description>Outside</Description></Holiday>\n",
                 {{"", Today, false, false}}},
        ReadCase{"holiday-running-past-block-end",
                 "<QAVHolidays>\n<Holiday>\n</QAVHolidays>\n</Holiday>\n",
                 {}},
        ReadCase{"no-end-of-block", "<QAVHolidays>\n<Holiday></Holiday>\n", {}},
        ReadCase{"no-block", "<Root_Element>\n</Root_Element>\n", {}},
        ReadCase{"empty-file", "", {}}),
    RowName());

// A new store gets the declaration, a blank line and the root element's two tags, with the block
// before the closing root tag and every line ending in CRLF. Three records give two Holiday
// elements, the second with no child lines. A false non-working flag writes no Non-Working line.
// The quotes and the ampersand become &#34; and &#38;.
TEST_F(HolidayFileTest, ANewFileHasFourLinesAndTheBlockBeforeTheLast) {
  TQAVXML xml;
  WriteHolidays(xml, {{"A & \"B\"", Day(2012, 12, 24), true, false},
                      {"Gone", Day(2012, 12, 25), false, true},
                      {"", 0, false, false}});
  EXPECT_EQ(xml.Text(), "<?xml version=\"1.0\"?>\r\n"
                        "\r\n"
                        "<Root_Element>\r\n"
                        "   <QAVHolidays>\r\n"
                        "      <Holiday>\r\n"
                        "         <Description>A &#38; &#34;B&#34;</Description>\r\n"
                        "         <Date>20121224</Date>\r\n"
                        "         <Non-Working>Y</Non-Working>\r\n"
                        "      </Holiday>\r\n"
                        "      <Holiday>\r\n"
                        "      </Holiday>\r\n"
                        "   </QAVHolidays>\r\n"
                        "</Root_Element>\r\n");
}

// Lines before and after the old block stay untouched. The block itself, old indentation included,
// is replaced by one indented in three-space steps.
TEST_F(HolidayFileTest, SavingReplacesOnlyTheHolidayBlock) {
  TQAVXML xml = StoreOf("<?xml version=\"1.0\"?>\n<Root_Element>\n<Other>keep</Other>\n"
                        "  <QAVHolidays>\n  <Holiday>\n   <Description>Old</Description>\n"
                        "  </Holiday>\n  </QAVHolidays>\n<More/>\n</Root_Element>");
  WriteHolidays(xml, {{"New", Day(2013, 1, 1), false, false}});
  EXPECT_EQ(xml.Lines(),
            (std::vector<std::string>{"<?xml version=\"1.0\"?>", "<Root_Element>",
                                      "<Other>keep</Other>", "   <QAVHolidays>", "      <Holiday>",
                                      "         <Description>New</Description>",
                                      "         <Date>20130101</Date>", "      </Holiday>",
                                      "   </QAVHolidays>", "<More/>", "</Root_Element>"}));
}

// The opening tag here has no closing tag, so the store counts as having no block. The new empty
// block goes before the first line, and no existing line, stray bytes included, is removed or
// changed.
TEST_F(HolidayFileTest, WithoutABlockItGoesAtTheTopAndEveryLineStays) {
  TQAVXML xml = StoreOf("\x01garbage\xFF\n<QAVHolidays>\nnot closed");
  WriteHolidays(xml, {});
  EXPECT_EQ(xml.Lines(),
            (std::vector<std::string>{"   <QAVHolidays>", "   </QAVHolidays>", "\x01garbage\xFF",
                                      "<QAVHolidays>", "not closed"}));
}

struct RoundTripCase {
  const char* name;
  TQAVHolidayRec rec;
  TQAVHolidayRec expected;
};

class HolidayRoundTripTest : public HolidayFileTest,
                             public ::testing::WithParamInterface<RoundTripCase> {};

// The record is written into an empty store and read straight back from it.
TEST_P(HolidayRoundTripTest, ReadsBackWhatWasWritten) {
  TQAVXML xml;
  WriteHolidays(xml, {GetParam().rec});
  EXPECT_EQ(ReadHolidays(xml), TQAVHolidayList{GetParam().expected});
}

// '&#65; &#x41;' comes back as typed because writing escapes its ampersands. A zero date and a
// date beyond the calendar both read back as Today. Year 1 and years before 1900 survive, and half
// a day added to a date is lost since only the day is written.
INSTANTIATE_TEST_SUITE_P(
    Records, HolidayRoundTripTest,
    ::testing::Values(RoundTripCase{"ampersand-and-accent",
                                    {"Rock & R\xC3\xB6ll", Day(2012, 7, 4), true, false},
                                    {"Rock & R\xC3\xB6ll", Day(2012, 7, 4), true, false}},
                      RoundTripCase{"reference-text",
                                    {"&#65; &#x41;", Day(2012, 7, 4), false, false},
                                    {"&#65; &#x41;", Day(2012, 7, 4), false, false}},
                      RoundTripCase{"line-break-in-description",
                                    {"two\nlines", Day(2012, 7, 4), false, false},
                                    {"two\nlines", Day(2012, 7, 4), false, false}},
                      RoundTripCase{"zero-date-reads-as-today",
                                    {"No date", 0, false, false},
                                    {"No date", Today, false, false}},
                      RoundTripCase{"before-1900-kept",
                                    {"Independence", Day(1776, 7, 4), false, false},
                                    {"Independence", Day(1776, 7, 4), false, false}},
                      RoundTripCase{"first-and-last-calendar-days",
                                    {"Start", Day(1, 1, 1), false, false},
                                    {"Start", Day(1, 1, 1), false, false}},
                      RoundTripCase{"beyond-the-calendar-reads-as-today",
                                    {"Far", 1e9, false, false},
                                    {"Far", Today, false, false}},
                      RoundTripCase{"time-of-day-dropped",
                                    {"Noon", Day(2012, 7, 4) + 0.5, false, false},
                                    {"Noon", Day(2012, 7, 4), false, false}}),
    RowName());

// '%default%' matches in any letter case and names qavkit/qavholiday.xml under XDG_DATA_HOME;
// without that variable the file goes under .local/share in HOME.
TEST(HolidayFileName, DefaultIsThePerUserLibraryFile) {
  ScratchFolder folder;
  const ScopedEnv data("XDG_DATA_HOME", folder.path());
  EXPECT_EQ(ResolveHolidayFileName("%default%"), folder.file("qavkit/qavholiday.xml"));
  const ScopedEnv noData("XDG_DATA_HOME", std::nullopt);
  const ScopedEnv home("HOME", folder.path());
  EXPECT_EQ(ResolveHolidayFileName("%Default%"), folder.file(".local/share/qavkit/qavholiday.xml"));
}

// %AppDataDir% becomes the XDG_CONFIG_HOME folder and the backslash in the rest turns into a
// slash; a plain absolute path comes back unchanged.
TEST(HolidayFileName, OtherNamesExpandTheirFolderMacros) {
  ScratchFolder folder;
  const ScopedEnv config("XDG_CONFIG_HOME", folder.path());
  EXPECT_EQ(ResolveHolidayFileName("%AppDataDir%Kronvel Pro\\kronvel-hols.xml"),
            folder.file("Kronvel Pro/kronvel-hols.xml"));
  EXPECT_EQ(ResolveHolidayFileName("/srv/hols.xml"), "/srv/hols.xml");
}

} // namespace
