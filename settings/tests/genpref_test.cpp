/*
 * Tests how preferences are loaded from and saved to a buffered INI file through TQAVStoreCtrl,
 * with LoadPreferences and SavePreferences as the two calls under test. The fixture pins the clock
 * in SetUp and offers three paths. Run loads and then saves through one store, as a program
 * session does. LoadedFrom writes the given text and loads it into a fresh TPreferences. Saved
 * deletes the file and returns only what SavePreferences writes. Most tests compare whole file
 * texts against DefaultLines or against an earlier save, so the order of names in the written
 * section matters.
 */
#include "GenPref.h"

#include "Clock.h"
#include "LineSafeText.h"
#include "QAVKITDateTime.h"
#include "QAVStoreCtrl.h"
#include "ScrambleText.h"
#include "SettingsTestSupport.h"

#include <gtest/gtest.h>

namespace {

// What a first exit writes: every preference at its default, in the order of the tables.
const std::string DefaultLines = "Hint Colour=-16777192\r\n"
                                 "Hint State=1\r\n"
                                 "Hint Pause=500\r\n"
                                 "Hint Hide Pause=5000\r\n"
                                 "Hint Short Pause=50\r\n"
                                 "Hint Font Colour=-16777193\r\n"
                                 "Hint Font=Verdana\r\n"
                                 "Hint Font Size=12\r\n"
                                 "WinMaximized=0\r\n"
                                 "WinLeft=20\r\n"
                                 "WinTop=20\r\n"
                                 "WinWidth=0\r\n"
                                 "WinHeight=0\r\n"
                                 "Read Only Color=16777200\r\n"
                                 "On Focus Color=8454143\r\n"
                                 "Hot Color=16776960\r\n"
                                 "Show Focus=1\r\n"
                                 "Hot Tracking=1\r\n"
                                 "Grid Color=16777200\r\n"
                                 "Grid Font Color=0\r\n"
                                 "Grid Font Size=8\r\n"
                                 "Grid Font=Arial\r\n"
                                 "Form Color=15793151\r\n"
                                 "Decimal Places=2\r\n"
                                 "Calc in Radians=1\r\n"
                                 "Printer Font=Courier New\r\n"
                                 "Printer FontSize=10\r\n"
                                 "Margin Top=50\r\n"
                                 "Margin Bottom=50\r\n"
                                 "Margin Left=50\r\n"
                                 "Trim Trailing Zeroes=0\r\n"
                                 "Hide Main Menu=0\r\n"
                                 "Hide Log=0\r\n"
                                 "Prefix Functions=1\r\n"
                                 "Precedence=1\r\n"
                                 "Thousands Separators=1\r\n"
                                 "Lakh Formatting=0\r\n"
                                 "Cal ISOMode=0\r\n"
                                 "Day Colour=-16777211\r\n"
                                 "Day Font Colour=-16777208\r\n"
                                 "Weekend Colour=-16777192\r\n"
                                 "WeekNo Colour=16777200\r\n"
                                 "WeekNo Font Colour=-16777208\r\n"
                                 "Cal Heading Font Colour=-16777208\r\n"
                                 "Other Month Colour=-16777197\r\n"
                                 "Selected Day Colour=-16777203\r\n"
                                 "Selected Day Font Colour=-16777202\r\n"
                                 "Special Day Colour=12639424\r\n"
                                 "Special Day Font Colour=0\r\n"
                                 "Calendar Font=Verdana\r\n"
                                 "Update Check=0\r\n"
                                 "Last Update=18991230\r\n"
                                 "Browser Default=1\r\n"
                                 "UseProxy=0\r\n"
                                 "Proxy Name=\r\n"
                                 "Proxy User=\r\n"
                                 "Proxy Password=\r\n"
                                 "Proxy Port=8080\r\n"
                                 "Log Lines=4\r\n"
                                 "Module=1\r\n";

// Every preference away from its default.
TPreferences ChangedPreferences() {
  // Each value here differs from its line in DefaultLines, and EveryPreferenceReadsBackAsSaved
  // checks that line by line, so a new preference also needs a non-default value here.
  TPreferences p;
  p.HintColour = 1;
  p.HintState = 0;
  p.HintPause = 501;
  p.HintHidePause = 5001;
  p.HintShortPause = 51;
  p.HintFontColour = 2;
  p.HintFont = "Tahoma";
  p.HintFontSize = 13;
  p.WinMaximized = true;
  p.WinLeft = -5;
  p.WinTop = 30;
  p.WinWidth = 1200;
  p.WinHeight = 800;
  // UIColors is filled in aggregate order; after a load its HeadingBkColor is expected to equal
  // FormColor, not the value set here.
  p.UIColors = {3, 4, 5, false, false, 6};
  p.GridColor = 7;
  p.GridFontColor = 8;
  p.GridFontSize = 9;
  p.GridFont = "Courier";
  p.FormColor = 10;
  p.DecimalPlaces = 5;
  p.CalcInRadians = false;
  p.PrinterFont = "Mono";
  p.PrinterFontSize = 11;
  p.MarginTop = 1;
  p.MarginBottom = 2;
  p.MarginLeft = 3;
  p.TrimTrailingZeroes = true;
  p.HideMainMenu = true;
  p.HideLog = true;
  // The calculator switches are set to the reverse of their 1,1,1,0 defaults, so each of their
  // four lines changes.
  p.Calculator = {false, false, false, true};
  p.CalISOMode = true;
  p.DayColour = 11;
  p.DayFontColour = 12;
  p.WeekendColour = 13;
  p.WeekNoColour = 14;
  p.WeekNoFontColour = 15;
  p.CalHeadingFontColour = 16;
  p.OtherMonthColour = 17;
  p.SelectedDayColour = 18;
  p.SelectedDayFontColour = 19;
  p.SpecialDayColour = 20;
  p.SpecialDayFontColour = 21;
  p.CalendarFont = "Georgia";
  p.UpdateCheck = true;
  p.LastUpdate = EncodeDateChecked(2012, 5, 30);
  p.BrowserDefault = false;
  p.UseProxy = true;
  p.ProxyName = "proxy.example";
  p.ProxyUser = "ann";
  // The backslash and the blank check that escaping and scrambling of the password read back
  // exactly.
  p.ProxyPassword = "pa\\ss word";
  p.ProxyPort = 3128;
  p.LogLines = 7;
  p.Module = 4;
  return p;
}

class PreferencesTest : public ::testing::Test {
protected:
  // SetUp passes a fixed time to PinClock and TearDown passes nullopt, so every test starts and
  // ends with the same clock state.
  void SetUp() override { PinClock(EncodeDateChecked(2012, 5, 30) + 0.5); }
  void TearDown() override { PinClock(std::nullopt); }

  // One run of the program: the store is opened, the preferences loaded and saved, and the
  // store destroyed, which writes the file.
  void Run(TPreferences& prefs) {
    TQAVStoreCtrl store;
    store.SetRegIniType(TQAVRegIniType::eriBufferedIniFile);
    store.SetIniFile(config);
    // Loading before saving means a value absent from the file is written back from what prefs
    // held, as AnAbsentPreferenceKeepsTheValueInMemory shows.
    LoadPreferences(store, prefs);
    SavePreferences(store, prefs);
  }

  TPreferences LoadedFrom(const std::string& content) {
    // The given text becomes the whole file and is loaded into a default TPreferences, so any name
    // missing from the text keeps its default.
    WriteTestFile(config, content);
    TPreferences prefs;
    TQAVStoreCtrl store;
    store.SetRegIniType(TQAVRegIniType::eriBufferedIniFile);
    store.SetIniFile(config);
    LoadPreferences(store, prefs);
    return prefs;
  }

  std::string Saved(const TPreferences& prefs) {
    // Removing the file first means the result holds only the [Defaults] section that
    // SavePreferences writes, with nothing left over from an earlier step of the same test.
    std::filesystem::remove(config);
    TQAVStoreCtrl store;
    store.SetRegIniType(TQAVRegIniType::eriBufferedIniFile);
    store.SetIniFile(config);
    SavePreferences(store, prefs);
    // UpdateFile writes the buffer now, so the file can be read back while the store still exists.
    EXPECT_TRUE(store.UpdateFile());
    return ReadTestFile(config);
  }

  ScratchFolder folder;
  std::string config = folder.file("ann.cfg");
};

TEST_F(PreferencesTest, AFirstExitWritesEveryDefaultInTableOrder) {
  // A default TPreferences saved where no file exists gives the section header followed by every
  // default line.
  EXPECT_EQ(Saved(TPreferences()), "[Defaults]\r\n" + DefaultLines);
}

TEST_F(PreferencesTest, EveryPreferenceReadsBackAsSaved) {
  const std::string changed = Saved(ChangedPreferences());
  // Every line differs from the default one, so each preference really took part.
  std::istringstream changedLines(changed), defaultLines("[Defaults]\r\n" + DefaultLines);
  std::string a, b;
  // The first getline on each stream consumes the [Defaults] header, which is the same in both
  // texts.
  std::getline(changedLines, a);
  std::getline(defaultLines, b);
  // The loop ends at the shorter text, so a missing line is caught by the full comparison below,
  // not here.
  while (std::getline(changedLines, a) && std::getline(defaultLines, b))
    EXPECT_NE(a, b);

  const TPreferences loaded = LoadedFrom(changed);
  // Saving what was loaded must reproduce the changed text byte for byte, which shows that each
  // name is both read and written.
  EXPECT_EQ(Saved(loaded), changed);
  EXPECT_EQ(loaded.ProxyPassword, "pa\\ss word");
  EXPECT_EQ(loaded.LastUpdate, EncodeDateChecked(2012, 5, 30));
  // HeadingBkColor is taken from FormColor on load, so both are 10 here, not the UIColors value
  // set in ChangedPreferences.
  EXPECT_EQ(loaded.UIColors.HeadingBkColor, loaded.FormColor);
}

TEST_F(PreferencesTest, AFileHoldingOnlyFormColorChangesOnlyThat) {
  const TPreferences loaded = LoadedFrom("[Defaults]\r\nForm Color=255\r\n");
  EXPECT_EQ(loaded.FormColor, 255);
  EXPECT_EQ(loaded.UIColors.HeadingBkColor, 255);
  std::string expected = "[Defaults]\r\n" + DefaultLines;
  const std::string formLine = "Form Color=15793151";
  // Only the Form Color line differs from the defaults; each name absent from the file is saved at
  // its default.
  expected.replace(expected.find(formLine), formLine.size(), "Form Color=255");
  EXPECT_EQ(Saved(loaded), expected);
}

TEST_F(PreferencesTest, AnAbsentPreferenceKeepsTheValueInMemory) {
  // An empty file holds no [Defaults] section, so every lookup finds nothing.
  WriteTestFile(config, "");
  TPreferences prefs;
  prefs.HintPause = 999;
  prefs.ProxyPassword = "kept";
  prefs.LastUpdate = 41059;
  prefs.Calculator = {false, false, false, true};
  TQAVStoreCtrl store;
  store.SetRegIniType(TQAVRegIniType::eriBufferedIniFile);
  store.SetIniFile(config);
  LoadPreferences(store, prefs);
  EXPECT_EQ(prefs.HintPause, 999);
  EXPECT_EQ(prefs.ProxyPassword, "kept");
  EXPECT_EQ(prefs.LastUpdate, 41059);
  // The calculator switches start from their fixed defaults, not from what they held.
  EXPECT_TRUE(prefs.Calculator.PrefixFunctions);
  EXPECT_TRUE(prefs.Calculator.Precedence);
  EXPECT_TRUE(prefs.Calculator.ThousandsSeparators);
  EXPECT_FALSE(prefs.Calculator.LakhFormatting);
}

TEST_F(PreferencesTest, UnknownSectionsAndNamesAndHideMainMenuSurviveASave) {
  TPreferences prefs;
  // The unknown section, its blank separator and the unknown name come first; starts_with checks
  // that they stay in place and that the names the file lacked are written after the last existing
  // line of [Defaults].
  WriteTestFile(config, "[Window Layout]\r\nSplit=3\r\n\r\n[Defaults]\r\nHide Main Menu=1\r\n"
                        "From A Newer Version=x\r\n");
  Run(prefs);
  EXPECT_TRUE(prefs.HideMainMenu);
  const std::string saved = ReadTestFile(config);
  EXPECT_TRUE(saved.starts_with("[Window Layout]\r\nSplit=3\r\n\r\n[Defaults]\r\n"
                                "Hide Main Menu=1\r\nFrom A Newer Version=x\r\n"))
      << saved;
}

TEST_F(PreferencesTest, TwoExitsInARowWriteTheSameBytes) {
  TPreferences prefs;
  prefs.SpecialDays.SetSpecialFile(folder.file("kronvel-hols.xml"));
  prefs.SpecialDays.AddSpecialDay({"Founders' Day", EncodeDateChecked(2012, 6, 1), true, false});
  // A password made only of a line break checks that its escaped form survives two load-and-save
  // cycles.
  prefs.ProxyPassword = "\x0D\x0A";
  Run(prefs);
  const std::string firstConfig = ReadTestFile(config);
  const std::string firstHolidays = ReadTestFile(folder.file("kronvel-hols.xml"));
  // A fresh TPreferences with no special days in memory must get its one day from the holiday file
  // that the first run wrote.
  TPreferences second;
  second.SpecialDays.SetSpecialFile(folder.file("kronvel-hols.xml"));
  Run(second);
  EXPECT_EQ(ReadTestFile(config), firstConfig);
  EXPECT_EQ(ReadTestFile(folder.file("kronvel-hols.xml")), firstHolidays);
  EXPECT_EQ(second.SpecialDays.Count(), 1);
}

struct LastUpdateCase {
  const char* name;
  const char* stored;
  TDateTime expected; // -1: the value in memory is kept
};

class LastUpdateTest : public PreferencesTest,
                       public ::testing::WithParamInterface<LastUpdateCase> {};

TEST_P(LastUpdateTest, AnUnreadableDateKeepsTheValueAndTheLoadGoesOn) {
  TPreferences prefs;
  prefs.LastUpdate = 40000;
  // The lines after the date check that a bad date does not stop the names after it from loading.
  WriteTestFile(config, std::string("[Defaults]\r\nLast Update=") + GetParam().stored +
                            "\r\nProxy Port=1234\r\nModule=3\r\n");
  TQAVStoreCtrl store;
  store.SetRegIniType(TQAVRegIniType::eriBufferedIniFile);
  store.SetIniFile(config);
  LoadPreferences(store, prefs);
  // A negative expected value stands for the 40000 set above, which must stay.
  EXPECT_EQ(prefs.LastUpdate, GetParam().expected < 0 ? 40000 : GetParam().expected);
  EXPECT_EQ(prefs.ProxyPort, 1234);
  EXPECT_EQ(prefs.Module, 3);
}

// Only eight digits forming a real date are taken: 18991230 loads as 0, while the seven-digit,
// month-13, letter and empty texts all leave the value alone.
INSTANTIATE_TEST_SUITE_P(
    Texts, LastUpdateTest,
    ::testing::Values(LastUpdateCase{"valid", "20120530", EncodeDateChecked(2012, 5, 30)},
                      LastUpdateCase{"zero-day", "18991230", 0},
                      LastUpdateCase{"seven-digits", "2012053", -1},
                      LastUpdateCase{"month-13", "20121340", -1},
                      LastUpdateCase{"letters", "abcdefgh", -1}, LastUpdateCase{"empty", "", -1}),
    RowName());

struct RangeCase {
  const char* name;
  const char* line;
  // A pointer to an int member of TPreferences, so one test body can check whichever preference a
  // case names.
  int TPreferences::*field;
  int expected;
};

class RangeTest : public PreferencesTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(RangeTest, ANumberTheProgramCannotUseKeepsTheDefault) {
  const TPreferences loaded = LoadedFrom(std::string("[Defaults]\r\n") + GetParam().line + "\r\n");
  // The .* operator applies the case's member pointer to the loaded copy.
  EXPECT_EQ(loaded.*GetParam().field, GetParam().expected);
}

// Module takes 6 but falls back to 1 for 0 and 7. Decimal Places takes 18 but falls back to 2 for
// 19 and -1. A negative Log Lines falls back to 4, a port in hex notation leaves 8080, and Margin
// Left takes -7 unchanged.
INSTANTIATE_TEST_SUITE_P(
    Lines, RangeTest,
    ::testing::Values(RangeCase{"module-6", "Module=6", &TPreferences::Module, 6},
                      RangeCase{"module-0", "Module=0", &TPreferences::Module, 1},
                      RangeCase{"module-7", "Module=7", &TPreferences::Module, 1},
                      RangeCase{"places-18", "Decimal Places=18", &TPreferences::DecimalPlaces, 18},
                      RangeCase{"places-19", "Decimal Places=19", &TPreferences::DecimalPlaces, 2},
                      RangeCase{"places-negative", "Decimal Places=-1",
                                &TPreferences::DecimalPlaces, 2},
                      RangeCase{"log-lines-negative", "Log Lines=-3", &TPreferences::LogLines, 4},
                      RangeCase{"hex-port", "Proxy Port=0x1F90", &TPreferences::ProxyPort, 8080},
                      RangeCase{"margin-any", "Margin Left=-7", &TPreferences::MarginLeft, -7}),
    RowName());

// A password whose scrambled form holds the given bytes at its start.
std::string PasswordScramblingTo(const std::string& bytes) {
  // ScrambleText undoes itself and leaves the last byte unchanged, so scrambling the wanted bytes
  // plus a trailing z gives a password whose scrambled form is those bytes followed by z.
  return ScrambleText(bytes + "z", PasswordScrambleKey());
}

struct PasswordCase {
  const char* name;
  std::string password;
};

class PasswordTest : public PreferencesTest, public ::testing::WithParamInterface<PasswordCase> {};

TEST_P(PasswordTest, ReadsBackExactlyAndIsStoredScrambled) {
  TPreferences prefs;
  prefs.ProxyPassword = GetParam().password;
  const std::string saved = Saved(prefs);
  // The prefix "Proxy Password=" is 15 characters long, so at points to the first byte of the
  // value.
  const size_t at = saved.find("Proxy Password=") + 15;
  const std::string stored = saved.substr(at, saved.find("\r\n", at) - at);
  // Whatever the scrambled bytes were, the stored text must hold no CR, LF or NUL.
  EXPECT_EQ(stored.find_first_of(std::string("\r\n\0", 3)), std::string::npos);
  const std::string scrambled = FromLineSafe(stored);
  // Escaping is undone first; the scrambled bytes keep the password's length.
  ASSERT_EQ(scrambled.size(), prefs.ProxyPassword.size());
  // Every byte but the last is expected to change, because ScrambleText leaves only the last one
  // as it was.
  for (size_t i = 0; i + 1 < scrambled.size(); ++i)
    EXPECT_NE(scrambled[i], prefs.ProxyPassword[i]) << "position " << i;
  // The guard avoids calling back() on an empty string.
  if (!scrambled.empty()) {
    EXPECT_EQ(scrambled.back(), prefs.ProxyPassword.back());
  }
  // Loading the saved text must undo both the escaping and the scrambling.
  EXPECT_EQ(LoadedFrom(saved).ProxyPassword, GetParam().password);
}

// The three scrambles-to cases force a CR LF pair, a NUL and a backslash into the scrambled bytes,
// which ToLineSafe must then escape.
INSTANTIATE_TEST_SUITE_P(
    Passwords, PasswordTest,
    ::testing::Values(PasswordCase{"empty", ""}, PasswordCase{"one-character", "x"},
                      PasswordCase{"plain", "correct horse"},
                      PasswordCase{"scrambles-to-cr-lf", PasswordScramblingTo("\r\n")},
                      PasswordCase{"scrambles-to-zero", PasswordScramblingTo(std::string(1, '\0'))},
                      PasswordCase{"scrambles-to-backslash", PasswordScramblingTo("\\0D")},
                      PasswordCase{"blanks-at-both-ends", " pw "},
                      PasswordCase{"accented", "p\xC3\xA4ss"}),
    RowName());

TEST_F(PreferencesTest, AOneCharacterPasswordIsStoredUnchanged) {
  TPreferences prefs;
  prefs.ProxyPassword = "q";
  // With one character there is nothing to scramble, and q needs no escaping, so the line holds
  // the password as it is.
  EXPECT_NE(Saved(prefs).find("\r\nProxy Password=q\r\n"), std::string::npos);
}

TEST_F(PreferencesTest, TheSpecialDaysTravelWithThePreferences) {
  const std::string holidays = folder.file("kronvel-hols.xml");
  TPreferences prefs;
  prefs.SpecialDays.SetSpecialFile(holidays);
  prefs.SpecialDays.AddSpecialDay({"Kept", EncodeDateChecked(2012, 12, 24), false, false});
  // Of the two days, only the one added with both flags false is read back after the run.
  prefs.SpecialDays.AddSpecialDay({"Dropped", EncodeDateChecked(2012, 12, 25), true, true});
  Run(prefs);
  TPreferences next;
  next.SpecialDays.SetSpecialFile(holidays);
  // Loading alone is enough here, because the special days come from the holiday file that Run
  // wrote.
  TQAVStoreCtrl store;
  store.SetRegIniType(TQAVRegIniType::eriBufferedIniFile);
  store.SetIniFile(config);
  LoadPreferences(store, next);
  ASSERT_EQ(next.SpecialDays.Count(), 1);
  EXPECT_EQ(next.SpecialDays.GetSpecialDayDesc(0), "Kept");
}

} // namespace
