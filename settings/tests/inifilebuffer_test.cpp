/*
 * Tests TIniFileBuffer, an in-memory copy of an INI file that looks up values by section and name,
 * sets or deletes them and writes the text back. Load reports Read for a file, Missing for an
 * absent path and Unreadable for a folder, and Save refuses to write after an Unreadable load.
 * Lookups ignore case and surrounding blanks in names, return the first match, and skip comments
 * and lines before any section. Writes keep every line the buffer does not change.
 */
#include "IniFileBuffer.h"

#include "SettingsTestSupport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class IniFileBufferTest : public ::testing::Test {
protected:
  ScratchFolder folder;
  std::string file = folder.file("test.cfg");

  // The buffer is returned by value after Load has reported Read, so each test works on a loaded
  // copy.
  TIniFileBuffer Loaded(const std::string& content) {
    WriteTestFile(file, content);
    TIniFileBuffer ini(file);
    EXPECT_EQ(ini.Load(), FileReadResult::Read);
    return ini;
  }
};

struct LookupCase {
  const char* name;
  const char* content;
  const char* section;
  const char* ident;
  // nullopt means the name must be reported absent, unlike an empty string, which is a present but
  // empty value.
  std::optional<std::string> expected;
};

class IniLookupTest : public IniFileBufferTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(IniLookupTest, FindsTheValue) {
  const LookupCase& c = GetParam();
  EXPECT_EQ(Loaded(c.content).Value(c.section, c.ident), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lookups, IniLookupTest,
    ::testing::Values(
        LookupCase{"plain", "[Defaults]\r\nHint Pause=500\r\n", "Defaults", "Hint Pause", "500"},
        LookupCase{"lf-only-lines", "[Defaults]\nA=1\nB=2\n", "Defaults", "B", "2"},
        LookupCase{"last-line-without-break", "[Defaults]\r\nA=1", "Defaults", "A", "1"},
        LookupCase{"names-ignore-case", "[defaults]\r\nhint PAUSE=7\r\n", "Defaults", "Hint Pause",
                   "7"},
        LookupCase{"blanks-around-name", "[ Defaults ]\r\n  Hint Pause  =9\r\n", "Defaults",
                   "Hint Pause", "9"},
        LookupCase{"value-kept-verbatim", "[D]\r\nName= a = b \r\n", "D", "Name", " a = b "},
        LookupCase{"empty-value-is-present", "[D]\r\nName=\r\n", "D", "Name", ""},
        LookupCase{"first-of-two-wins", "[D]\r\nA=1\r\nA=2\r\n", "D", "A", "1"},
        LookupCase{"first-section-of-two", "[D]\r\nA=1\r\n[D]\r\nA=2\r\n", "D", "A", "1"},
        LookupCase{"other-section-not-searched", "[X]\r\nA=1\r\n[D]\r\nB=2\r\n", "D", "A",
                   std::nullopt},
        LookupCase{"comment-is-no-value", "[D]\r\n;A=1\r\n#A=2\r\n", "D", "A", std::nullopt},
        LookupCase{"before-any-section", "A=1\r\n[D]\r\n", "D", "A", std::nullopt},
        LookupCase{"missing-section", "[X]\r\nA=1\r\n", "D", "A", std::nullopt}),
    RowName());

TEST_F(IniFileBufferTest, WritingBackKeepsEveryLineItDoesNotOwn) {
  const std::string content = "; a comment\r\n"
                              "\x01\x02 binary junk\r\n"
                              "[Other]\r\n"
                              "Foreign=keep me\r\n"
                              "\r\n"
                              "[Defaults]\r\n"
                              "Unknown Name=42\r\n"
                              "Hint Pause=500\r\n"
                              "\r\n"
                              "[Third]\r\n"
                              "x=y\r\n";
  TIniFileBuffer ini = Loaded(content);
  ini.SetValue("Defaults", "Hint Pause", "600");
  ini.SetValue("Defaults", "New Name", "1");
  // The changed value stays on its own line, and the new name goes straight after the last named
  // line of its section, before the blank line.
  EXPECT_EQ(ini.Text(), "; a comment\r\n"
                        "\x01\x02 binary junk\r\n"
                        "[Other]\r\n"
                        "Foreign=keep me\r\n"
                        "\r\n"
                        "[Defaults]\r\n"
                        "Unknown Name=42\r\n"
                        "Hint Pause=600\r\n"
                        "New Name=1\r\n"
                        "\r\n"
                        "[Third]\r\n"
                        "x=y\r\n");
}

TEST_F(IniFileBufferTest, ANewFileHoldsTheSectionAndItsValuesInWritingOrder) {
  TIniFileBuffer ini(file);
  EXPECT_EQ(ini.Load(), FileReadResult::Missing);
  ini.SetValue("Defaults", "B", "2");
  ini.SetValue("Defaults", "A", "1");
  ini.SetValue("Other", "C", "3");
  // A new section follows a blank line, and names keep the order in which they were set, not
  // sorted order.
  EXPECT_EQ(ini.Text(), "[Defaults]\r\nB=2\r\nA=1\r\n\r\n[Other]\r\nC=3\r\n");
}

TEST_F(IniFileBufferTest, AValueCannotBreakTheLine) {
  TIniFileBuffer ini(file);
  ini.SetValue("Defaults", "Proxy Name", std::string("a\r\n[Evil]\nb\0c", 13));
  // CR, LF and NUL each become one blank, so the 13 bytes give a single line that starts no new
  // section.
  EXPECT_EQ(ini.Text(), "[Defaults]\r\nProxy Name=a  [Evil] b c\r\n");
}

TEST_F(IniFileBufferTest, DeleteValueRemovesOnlyThatLine) {
  TIniFileBuffer ini = Loaded("[D]\r\nA=1\r\nB=2\r\n");
  // The name is matched ignoring case, so a removes A.
  ini.DeleteValue("D", "a");
  EXPECT_EQ(ini.Text(), "[D]\r\nB=2\r\n");
  EXPECT_EQ(ini.Value("D", "B"), "2");
}

TEST_F(IniFileBufferTest, SaveCreatesAFileOnlyItsOwnerCanRead) {
  TIniFileBuffer ini(file);
  ini.SetValue("Defaults", "Proxy Password", "secret");
  ASSERT_TRUE(ini.Save());
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  // Only the permission bits are compared: read and write for the owner, nothing for anyone else.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(ReadTestFile(file), "[Defaults]\r\nProxy Password=secret\r\n");
}

TEST_F(IniFileBufferTest, AFileThatCouldNotBeReadIsNeverReplaced) {
  // A folder in the file's place cannot be read; saving must not put a file there either.
  ASSERT_EQ(::mkdir(file.c_str(), 0700), 0);
  TIniFileBuffer ini(file);
  EXPECT_EQ(ini.Load(), FileReadResult::Unreadable);
  ini.SetValue("Defaults", "A", "1");
  // Save returns false because Load reported Unreadable.
  EXPECT_FALSE(ini.Save());
}

TEST_F(IniFileBufferTest, ReloadingAfterSaveGivesTheSameText) {
  TIniFileBuffer ini = Loaded("[X]\nkeep=1\n[Defaults]\nA=1\n");
  ini.SetValue("Defaults", "B", "2");
  ASSERT_TRUE(ini.Save());
  TIniFileBuffer again(file);
  again.Load();
  // The reloaded text equals the buffer's text before the save, so Save writes exactly what Text
  // returns.
  EXPECT_EQ(again.Text(), ini.Text());
}

} // namespace
