/*
 * Tests the settings store control against a scratch configuration file. Each test starts from a
 * store in buffered INI mode pointed at a fresh file. It either writes the file's raw text and
 * checks what the read methods return, or calls the write methods and checks the exact bytes
 * written back. Parameterised suites cover how integers, booleans, floats and dates are parsed
 * under different locale separators. Other tests cover buffering and flushing, file permissions,
 * unreadable and read-only files, section and file changes, the non-storing and registry modes,
 * and the notify list of linked components.
 */
#include "QAVStoreCtrl.h"

#include "CustomColors.h"
#include "FolderMacros.h"
#include "FormatSettings.h"
#include "QAVKITDateTime.h"
#include "SettingsTestSupport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class StoreTest : public ::testing::Test {
protected:
  // Every test starts in buffered mode on the scratch file; tests that need another mode switch
  // afterwards, and the later SetRegIniType calls work without setting the file again.
  void SetUp() override {
    store.SetRegIniType(TQAVRegIniType::eriBufferedIniFile);
    store.SetIniFile(file);
  }
  // Tests change the process-wide thousand and decimal separators, so the format settings are
  // reset after each one to keep later tests independent of run order.
  void TearDown() override { CurrentFormatSettings() = FormatSettings(); }

  // Writes the raw file text, CRLF endings included; a buffered store that has already read the
  // file does not see later changes, which is why DatesAndTimesRoundTrip opens a fresh store after
  // rewriting.
  void WriteConfig(const std::string& lines) { WriteTestFile(file, lines); }

  ScratchFolder folder;
  // Relies on folder being declared first, since members are initialised in declaration order.
  std::string file = folder.file("user.cfg");
  // Members are destroyed in reverse order, so the store, whose destructor writes its buffer out,
  // goes before the scratch folder is removed.
  TQAVStoreCtrl store;
};

// One row: name labels it, stored is the text after "Value=", thousandSeparator goes into the
// format settings, and expected is the read result, Default where parsing must fail.
struct IntegerCase {
  const char* name;
  const char* stored;
  const char* thousandSeparator;
  int expected;
};

class ReadIntegerTest : public StoreTest, public ::testing::WithParamInterface<IntegerCase> {};

// No valid row parses to 77, so a row expecting Default shows the text was rejected rather than
// parsed.
constexpr int Default = 77;

TEST_P(ReadIntegerTest, ReadsTheStoredText) {
  const IntegerCase& c = GetParam();
  CurrentFormatSettings().ThousandSeparator = c.thousandSeparator;
  WriteConfig(std::string("[Defaults]\r\nValue=") + c.stored + "\r\n");
  EXPECT_EQ(store.ReadInteger("Value", Default), c.expected);
}

// "$1F" and "0x1F" both read 31, and "-$1F" reads -31; "1,024" reads 1024 only with a comma
// separator and falls back under a dot. 2147483647 and -2147483648 are the int32 limits and one
// past either gives the default, as does "$FFFFFFFF"; the minimum is written -2147483647 - 1
// because 2147483648 alone does not fit an int literal. Trailing text, a doubled sign, "0x" with
// no digits and empty text all fall back.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadIntegerTest,
    ::testing::Values(
        IntegerCase{"decimal", "42", ",", 42}, IntegerCase{"hex-0x", "0x1F", ",", 31},
        IntegerCase{"hex-0X-lower-digits", "0X1f", ",", 31},
        IntegerCase{"hex-dollar", "$1F", ",", 31}, IntegerCase{"negative-hex", "-$1F", ",", -31},
        IntegerCase{"0x-alone", "0x", ",", Default},
        IntegerCase{"comma-separator", "1,024", ",", 1024},
        IntegerCase{"dot-separator", "1.024", ".", 1024},
        IntegerCase{"comma-when-dot-separates", "1,024", ".", Default},
        IntegerCase{"blanks-trimmed", "  42 ", ",", 42}, IntegerCase{"plus-sign", "+5", ",", 5},
        IntegerCase{"system-colour", "-16777192", ",", -16777192},
        IntegerCase{"int32-max", "2147483647", ",", 2147483647},
        IntegerCase{"above-int32-max", "2147483648", ",", Default},
        IntegerCase{"int32-min", "-2147483648", ",", -2147483647 - 1},
        IntegerCase{"below-int32-min", "-2147483649", ",", Default},
        IntegerCase{"hex-above-int32", "$FFFFFFFF", ",", Default},
        IntegerCase{"beyond-64-bits", "99999999999999999999", ",", Default},
        IntegerCase{"word", "abc", ",", Default},
        IntegerCase{"trailing-text", "12abc", ",", Default},
        IntegerCase{"two-signs", "--5", ",", Default}, IntegerCase{"empty", "", ",", Default}),
    RowName());

// A name present only in another section counts as missing in Defaults, for integer, string and
// boolean reads alike.
TEST_F(StoreTest, AMissingNameGivesTheDefault) {
  WriteConfig("[Defaults]\r\nOther=1\r\n[Elsewhere]\r\nValue=5\r\n");
  EXPECT_EQ(store.ReadInteger("Value", Default), Default);
  EXPECT_EQ(store.ReadString("Value", "dflt"), "dflt");
  EXPECT_TRUE(store.ReadBool("Value", true));
}

// stored is optional so one row can leave the Flag line out entirely, unlike the empty-text row
// that writes "Flag=".
struct BoolCase {
  const char* name;
  std::optional<std::string> stored;
  bool defaultValue;
  bool expected;
};

class ReadBoolTest : public StoreTest, public ::testing::WithParamInterface<BoolCase> {};

TEST_P(ReadBoolTest, AnyIntegerButZeroIsTrue) {
  const BoolCase& c = GetParam();
  // With no stored text only the section header is written.
  WriteConfig(c.stored ? "[Defaults]\r\nFlag=" + *c.stored + "\r\n" : "[Defaults]\r\n");
  EXPECT_EQ(store.ReadBool("Flag", c.defaultValue), c.expected);
}

// Any integer but zero reads true and zero reads false; words such as "yes" or "true" are not
// integers, so they keep the default, as do empty and missing values.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadBoolTest,
    ::testing::Values(BoolCase{"one", "1", false, true}, BoolCase{"zero", "0", true, false},
                      BoolCase{"two", "2", false, true}, BoolCase{"minus-one", "-1", false, true},
                      BoolCase{"word-keeps-true", "yes", true, true},
                      BoolCase{"word-keeps-false", "true", false, false},
                      BoolCase{"empty-keeps-default", "", true, true},
                      BoolCase{"missing-keeps-default", std::nullopt, true, true}),
    RowName());

// The exact file text shows booleans stored as 1 and 0 and the colour as its decimal integer; a
// second store on the same file then reads every value back.
TEST_F(StoreTest, ValuesRoundTripThroughTheFile) {
  store.WriteString("Text", "Courier New");
  store.WriteInteger("Int", -42);
  store.WriteBool("On", true);
  store.WriteBool("Off", false);
  store.WriteColor("Colour", -16777192);
  ASSERT_TRUE(store.UpdateFile());
  EXPECT_EQ(ReadTestFile(file), "[Defaults]\r\nText=Courier New\r\nInt=-42\r\nOn=1\r\nOff=0\r\n"
                                "Colour=-16777192\r\n");
  TQAVStoreCtrl again;
  again.SetRegIniType(TQAVRegIniType::eriBufferedIniFile);
  again.SetIniFile(file);
  EXPECT_EQ(again.ReadString("Text", ""), "Courier New");
  EXPECT_EQ(again.ReadInteger("Int", 0), -42);
  EXPECT_TRUE(again.ReadBool("On", false));
  EXPECT_FALSE(again.ReadBool("Off", true));
  EXPECT_EQ(again.ReadColor("Colour", 0), -16777192);
}

// The file must not exist after WriteInteger because the write only lands in the buffer; leaving
// the inner scope destroys the store, which writes the buffer out.
TEST_F(StoreTest, ABufferedFileIsWrittenOnlyWhenFlushedOrDestroyed) {
  {
    TQAVStoreCtrl local;
    local.SetRegIniType(TQAVRegIniType::eriBufferedIniFile);
    local.SetIniFile(file);
    local.WriteInteger("A", 1);
    EXPECT_FALSE(std::filesystem::exists(file));
  }
  EXPECT_EQ(ReadTestFile(file), "[Defaults]\r\nA=1\r\n");
}

// Write-back keeps what the store did not touch: the name with a space, the blank line and the
// whole foreign section return byte for byte, with only Mine changed.
TEST_F(StoreTest, OtherSectionsAndNamesSurviveAWriteBack) {
  WriteConfig("[Defaults]\r\nMine=1\r\nNot Mine=keep\r\n\r\n[Other Program]\r\nX=y\r\n");
  store.WriteInteger("Mine", 2);
  ASSERT_TRUE(store.UpdateFile());
  EXPECT_EQ(ReadTestFile(file),
            "[Defaults]\r\nMine=2\r\nNot Mine=keep\r\n\r\n[Other Program]\r\nX=y\r\n");
}

// Only the nine permission bits are compared, and they must be 0600 after the flush.
TEST_F(StoreTest, TheConfigurationFileIsReadableByItsOwnerOnly) {
  store.WriteString("Proxy Password", "x");
  ASSERT_TRUE(store.UpdateFile());
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// A directory at the file path makes the file unreadable: reads give the default, the flush
// returns false and the directory stays in place.
TEST_F(StoreTest, AnUnreadableFileGivesDefaultsAndIsNotReplaced) {
  ASSERT_EQ(::mkdir(file.c_str(), 0700), 0);
  EXPECT_EQ(store.ReadInteger("A", 5), 5);
  store.WriteInteger("A", 6);
  EXPECT_FALSE(store.UpdateFile());
  EXPECT_TRUE(std::filesystem::is_directory(file));
}

// Mode 0444 lets the store read the file but not replace it, so UpdateFile returns false and the
// old text stays.
TEST_F(StoreTest, AReadOnlyFileIsLeftAsItWas) {
  WriteConfig("[Defaults]\r\nA=1\r\n");
  ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
  EXPECT_EQ(store.ReadInteger("A", 0), 1);
  store.WriteInteger("A", 2);
  EXPECT_FALSE(store.UpdateFile());
  EXPECT_EQ(ReadTestFile(file), "[Defaults]\r\nA=1\r\n");
}

// After DeleteKey the name reads as missing even before flushing, and the flush drops its line.
TEST_F(StoreTest, DeleteKeyRemovesTheValue) {
  WriteConfig("[Defaults]\r\nA=1\r\nB=2\r\n");
  store.DeleteKey("A");
  EXPECT_EQ(store.ReadInteger("A", 9), 9);
  ASSERT_TRUE(store.UpdateFile());
  EXPECT_EQ(ReadTestFile(file), "[Defaults]\r\nB=2\r\n");
}

// Both sections hold A; SetIniSection changes which one answers reads without another SetIniFile.
TEST_F(StoreTest, ChangingTheSectionReadsFromTheNewOne) {
  WriteConfig("[Defaults]\r\nA=1\r\n[Mine]\r\nA=2\r\n");
  EXPECT_EQ(store.ReadInteger("A", 0), 1);
  store.SetIniSection("Mine");
  EXPECT_EQ(store.ReadInteger("A", 0), 2);
}

// SetIniFile on a store with unflushed writes first writes them to the old file; later reads come
// from the new file.
TEST_F(StoreTest, ChangingTheFileWritesTheOldBufferBackAndOpensTheNewFile) {
  store.WriteInteger("A", 1);
  const std::string second = folder.file("second.cfg");
  WriteTestFile(second, "[Defaults]\r\nA=2\r\n");
  store.SetIniFile(second);
  EXPECT_EQ(ReadTestFile(file), "[Defaults]\r\nA=1\r\n");
  EXPECT_EQ(store.ReadInteger("A", 0), 2);
}

// eriNeither ignores writes and creates no file; ReadString gives empty text and ReadBool false
// rather than their defaults, while ReadInteger and ReadFloat return theirs.
TEST_F(StoreTest, WithNeitherNothingIsStored) {
  store.SetRegIniType(TQAVRegIniType::eriNeither);
  store.WriteInteger("A", 1);
  EXPECT_EQ(store.ReadString("A", "default"), "");
  EXPECT_FALSE(store.ReadBool("A", true));
  EXPECT_EQ(store.ReadInteger("A", 3), 3);
  EXPECT_DOUBLE_EQ(store.ReadFloat("A", 2.5), 2.5);
  EXPECT_FALSE(store.UpdateFile());
  EXPECT_FALSE(std::filesystem::exists(file));
}

// A macro the store cannot expand makes the expanded name empty; the store then stores nothing,
// reads return their defaults and the flush fails.
TEST_F(StoreTest, AFileNameWithAnUnknownMacroStoresNothing) {
  store.SetIniFile("%NoSuchDir%\\qavkit.ini");
  EXPECT_EQ(store.ExpandIniFile(), "");
  store.WriteInteger("A", 1);
  EXPECT_EQ(store.ReadInteger("A", 3), 3);
  EXPECT_EQ(store.ReadString("A", "default"), "default");
  EXPECT_FALSE(store.UpdateFile());
}

// A store built with no setup starts in eriNeither, with a backslash file name under %AppDir% that
// expands to the program folder joined by a forward slash.
TEST_F(StoreTest, TheDefaultFileSitsInTheProgramFolder) {
  TQAVStoreCtrl fresh;
  EXPECT_EQ(fresh.RegIniType(), TQAVRegIniType::eriNeither);
  EXPECT_EQ(fresh.IniFile(), "%AppDir%\\qavkit.ini");
  EXPECT_EQ(fresh.ExpandIniFile(), ProgramFolder() + "/qavkit.ini");
  EXPECT_EQ(fresh.IniSection(), "Defaults");
  EXPECT_EQ(fresh.RegPath(), "\\Software\\Norhollow Works");
  EXPECT_EQ(fresh.Version(), "6.0.2");
}

// The lower-case %user% expands to the same text as %USER%, and the expanded name is what appears
// in the file's section header.
TEST_F(StoreTest, TheSectionNameExpandsTheUserMacro) {
  store.SetIniSection("Prefs of %user%");
  EXPECT_EQ(store.ExpandIniSection(), "Prefs of " + ExpandUserMacro("%USER%"));
  store.WriteInteger("A", 1);
  ASSERT_TRUE(store.UpdateFile());
  EXPECT_EQ(ReadTestFile(file), "[Prefs of " + ExpandUserMacro("%USER%") + "]\r\nA=1\r\n");
}

// eriIniFile writes to disk on each write and reads the disk on each read, so A=1 is there without
// a flush and a later outside change to 5 is seen.
TEST_F(StoreTest, AnIniFileWithoutBufferReadsAndWritesTheDiskEachTime) {
  store.SetRegIniType(TQAVRegIniType::eriIniFile);
  store.WriteInteger("A", 1);
  EXPECT_EQ(ReadTestFile(file), "[Defaults]\r\nA=1\r\n");
  WriteConfig("[Defaults]\r\nA=5\r\n");
  EXPECT_EQ(store.ReadInteger("A", 0), 5);
}

// Registry mode writes qavkit/registry.ini under XDG_CONFIG_HOME, here the scratch folder, at once
// and with no flush; the section header is RegPath and the section name joined by a backslash.
TEST_F(StoreTest, TheRegistryStandInIsAFileInTheConfigurationFolder) {
  const ScopedEnv config("XDG_CONFIG_HOME", folder.path());
  store.SetRegIniType(TQAVRegIniType::eriRegistry);
  store.WriteString("Name", "value");
  EXPECT_EQ(TQAVStoreCtrl::RegistryFile(), folder.file("qavkit/registry.ini"));
  EXPECT_EQ(ReadTestFile(folder.file("qavkit/registry.ini")),
            "[\\Software\\Norhollow Works\\Defaults]\r\nName=value\r\n");
  EXPECT_EQ(store.ReadString("Name", ""), "value");
}

struct FloatReadCase {
  const char* name;
  const char* stored;
  const char* decimalSeparator;
  double expected;
};

class ReadFloatTest : public StoreTest, public ::testing::WithParamInterface<FloatReadCase> {};

// The default here is -1.0, so rows expecting -1 mark rejected text.
TEST_P(ReadFloatTest, ParsesWithTheLocaleSeparator) {
  const FloatReadCase& c = GetParam();
  CurrentFormatSettings().DecimalSeparator = c.decimalSeparator;
  WriteConfig(std::string("[Defaults]\r\nF=") + c.stored + "\r\n");
  EXPECT_DOUBLE_EQ(store.ReadFloat("F", -1.0), c.expected);
}

// A point is rejected when the decimal separator is a comma; "1e999" overflows a double and "inf"
// is refused, so both give the default, while surrounding blanks are trimmed.
INSTANTIATE_TEST_SUITE_P(Texts, ReadFloatTest,
                         ::testing::Values(FloatReadCase{"point", "1.5", ".", 1.5},
                                           FloatReadCase{"comma-locale", "1,5", ",", 1.5},
                                           FloatReadCase{"point-in-comma-locale", "1.5", ",", -1},
                                           FloatReadCase{"exponent", "1e3", ".", 1000},
                                           FloatReadCase{"blanks", " 2.25 ", ".", 2.25},
                                           FloatReadCase{"negative", "-0.5", ".", -0.5},
                                           FloatReadCase{"beyond-double", "1e999", ".", -1},
                                           FloatReadCase{"infinity-word", "inf", ".", -1},
                                           FloatReadCase{"word", "abc", ".", -1}),
                         RowName());

struct FloatWriteCase {
  const char* name;
  int decimals;
  double value;
  const char* decimalSeparator;
  const char* expected;
};

class WriteFloatTest : public StoreTest, public ::testing::WithParamInterface<FloatWriteCase> {};

// Fixed notation to the given places with trailing zeros and a bare separator dropped: 1.5 at 2
// places is 1.50 and then 1.5, 2.0 gives 2, and 10 keeps the zero before the point.
TEST_P(WriteFloatTest, WritesFixedNotationWithoutTrailingZeros) {
  const FloatWriteCase& c = GetParam();
  CurrentFormatSettings().DecimalSeparator = c.decimalSeparator;
  store.WriteFloat("F", c.decimals, c.value);
  ASSERT_TRUE(store.UpdateFile());
  EXPECT_EQ(ReadTestFile(file), std::string("[Defaults]\r\nF=") + c.expected + "\r\n");
}

// 1234.5678 at 3 places rounds to 1234.568 and uses the comma separator of its row.
INSTANTIATE_TEST_SUITE_P(Values, WriteFloatTest,
                         ::testing::Values(FloatWriteCase{"trailing-zero", 2, 1.5, ".", "1.5"},
                                           FloatWriteCase{"whole", 2, 2.0, ".", "2"},
                                           FloatWriteCase{"ten-keeps-its-zero", 2, 10.0, ".", "10"},
                                           FloatWriteCase{"no-places", 0, 100.0, ".", "100"},
                                           FloatWriteCase{"rounded-comma", 3, 1234.5678, ",",
                                                          "1234,568"}),
                         RowName());

struct DateReadCase {
  const char* name;
  const char* stored;
  const char* format; // empty: the locale's short date format
  TDateTime expected;
};

class ReadDateTest : public StoreTest, public ::testing::WithParamInterface<DateReadCase> {};

// 1000 serves only as a value no row parses to, so matching it shows the text was rejected.
constexpr TDateTime DefaultDate = 1000;

TEST_P(ReadDateTest, ParsesTolerantlyAndFallsBackToTheDefault) {
  const DateReadCase& c = GetParam();
  WriteConfig(std::string("[Defaults]\r\nD=") + c.stored + "\r\n");
  const TDateTime read = *c.format == '\0' ? store.ReadDate("D", DefaultDate)
                                           : store.ReadDate("D", c.format, DefaultDate);
  EXPECT_EQ(read, c.expected);
}

// Rows with an empty format expect the short date to read day first; dots also separate the parts,
// and 31/02/2012 is no real date, so it falls back.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadDateTest,
    ::testing::Values(DateReadCase{"short-date", "15/03/2012", "", EncodeDateChecked(2012, 3, 15)},
                      DateReadCase{"dots", "15.3.2012", "", EncodeDateChecked(2012, 3, 15)},
                      DateReadCase{"given-order", "2012-03-15", "yyyy-mm-dd",
                                   EncodeDateChecked(2012, 3, 15)},
                      DateReadCase{"no-date", "31/02/2012", "", DefaultDate},
                      DateReadCase{"word", "soon", "", DefaultDate},
                      DateReadCase{"empty", "", "", DefaultDate}),
    RowName());

// 0.75 of a day is written as 18:00:00 and 0.5 as 12:00 under "hh:nn"; ReadTime without a format
// still reads both, and a missing name gives the default.
TEST_F(StoreTest, DatesAndTimesRoundTrip) {
  const TDateTime date = EncodeDateChecked(2012, 5, 30);
  store.WriteDate("Short", date);
  store.WriteDate("ISO", "yyyy-mm-dd", date);
  store.WriteTime("Time", 0.75);
  store.WriteTime("Minutes", "hh:nn", 0.5);
  ASSERT_TRUE(store.UpdateFile());
  EXPECT_EQ(ReadTestFile(file), "[Defaults]\r\nShort=30/05/2012\r\nISO=2012-05-30\r\n"
                                "Time=18:00:00\r\nMinutes=12:00\r\n");
  EXPECT_EQ(store.ReadDate("Short", 0), date);
  EXPECT_EQ(store.ReadDate("ISO", "yyyy-mm-dd", 0), date);
  EXPECT_DOUBLE_EQ(store.ReadTime("Time", 0), 0.75);
  EXPECT_DOUBLE_EQ(store.ReadTime("Minutes", 0), 0.5);
  EXPECT_DOUBLE_EQ(store.ReadTime("Missing", 0.25), 0.25);
  // Text that is no time gives the default, read through a new store because this one has already
  // buffered the file.
  WriteConfig("[Defaults]\r\nTime=quarter past\r\n");
  TQAVStoreCtrl other;
  other.SetRegIniType(TQAVRegIniType::eriBufferedIniFile);
  other.SetIniFile(file);
  EXPECT_DOUBLE_EQ(other.ReadTime("Time", 0.25), 0.25);
}

// The custom colour list is process-wide: 18 entries are set, only the first 16 are written, and
// reading replaces the list rather than appending, so "stale" is gone; it is cleared at the end
// for other tests.
TEST_F(StoreTest, CustomColoursRoundTripAndAtMostSixteenAreWritten) {
  std::vector<std::string>& colors = QAVCustomColors();
  colors.clear();
  for (int i = 0; i < 18; ++i)
    colors.push_back("Color" + std::to_string(i));
  store.WriteCustomColors();
  colors = {"stale"};
  store.ReadCustomColors();
  ASSERT_EQ(colors.size(), 16u);
  EXPECT_EQ(colors.front(), "Color0");
  EXPECT_EQ(colors.back(), "Color15");
  EXPECT_EQ(store.ReadString("CustomColour 16", "none"), "none");
  colors.clear();
}

// Appends one line per load or save to a shared log so order and count can be checked; log_ is a
// reference, so the log must outlive the link.
class RecordingLink : public TQAVStoreLink {
public:
  RecordingLink(std::string name, std::vector<std::string>& log)
      : name_(std::move(name)), log_(log) {}
  void LoadFromStore(TQAVStoreCtrl&) override { log_.push_back("load " + name_); }
  void SaveToStore(TQAVStoreCtrl&) override { log_.push_back("save " + name_); }

private:
  std::string name_;
  std::vector<std::string>& log_;
};

// Adding first twice registers it once and calls run in the order added; after first is removed
// only second is saved.
TEST_F(StoreTest, LinkedComponentsLoadAndSaveInListOrder) {
  std::vector<std::string> log;
  RecordingLink first("first", log);
  RecordingLink second("second", log);
  store.AddToNotifyList(&first);
  store.AddToNotifyList(&second);
  store.AddToNotifyList(&first);
  store.LoadFromStore();
  store.RemoveFromNotifyList(&first);
  store.SaveToStore();
  EXPECT_EQ(log, (std::vector<std::string>{"load first", "load second", "save second"}));
}

} // namespace
