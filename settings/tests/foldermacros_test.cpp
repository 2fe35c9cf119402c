/*
 * Tests ExpandPathMacros, SpecialFolderPath, ProgramFolder and ExpandUserMacro. It uses a scratch
 * home folder and fixed values for HOME, XDG_CONFIG_HOME, XDG_CONFIG_DIRS and TMPDIR, which the
 * fixture restores afterwards.
 */
#include "FolderMacros.h"

#include "SettingsTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The user's folders all come from the environment this fixture sets.
class FolderMacrosTest : public ::testing::Test {
protected:
  // Declared first, so the environment guards below can use its path, and destroyed last, after
  // they have restored the variables.
  ScratchFolder home;
  ScopedEnv homeEnv{"HOME", home.path()};
  ScopedEnv configEnv{"XDG_CONFIG_HOME", home.file("conf")};
  // With XDG_CONFIG_DIRS unset, the all-users configuration folder is /etc/xdg.
  ScopedEnv configDirsEnv{"XDG_CONFIG_DIRS", std::nullopt};
  ScopedEnv tmpEnv{"TMPDIR", std::string("/var/tmp")};
};

struct MacroCase {
  const char* name;
  const char* path;
  const char* expected; // "~" stands for the home folder
};

class ExpandPathMacrosTest : public FolderMacrosTest,
                             public ::testing::WithParamInterface<MacroCase> {};

TEST_P(ExpandPathMacrosTest, ReplacesTheLeadingMacro) {
  std::string expected = GetParam().expected;
  // Only a leading "~" is replaced by the scratch home folder.
  if (expected.starts_with("~"))
    expected = home.path() + expected.substr(1);
  EXPECT_EQ(ExpandPathMacros(GetParam().path), expected);
}

// Macros match in any letter case. A backslash after a folder macro becomes "/", so a folder
// ending in "/" gives "//". An unknown macro, a leading %USER% or a folder with no counterpart
// gives an empty string, and a path without a macro stays unchanged.
INSTANTIATE_TEST_SUITE_P(
    Paths, ExpandPathMacrosTest,
    ::testing::Values(
        MacroCase{"appdata", "%APPDATADIR%Kronvel Pro\\x.cfg", "~/conf/Kronvel Pro/x.cfg"},
        MacroCase{"any-letter-case", "%AppDataDir%x.cfg", "~/conf/x.cfg"},
        MacroCase{"backslash-after-folder", "%DocDir%\\notes.txt", "~/Documents//notes.txt"},
        MacroCase{"pictures", "%PictureDir%a", "~/Pictures/a"},
        MacroCase{"music", "%MusicDir%a", "~/Music/a"},
        MacroCase{"all-users-config", "%AllAppDataDir%a", "/etc/xdg/a"},
        MacroCase{"temp", "%TempDir%a", "/var/tmp/a"},
        MacroCase{"windows-folder", "%WinDir%a", "/etc/a"},
        MacroCase{"system-folder", "%SysDir%a", "/usr/lib/a"},
        MacroCase{"unknown-macro", "%Nowhere%\\a.ini", ""},
        MacroCase{"user-macro-first-is-no-folder", "%USER%.cfg", ""},
        MacroCase{"folder-without-linux-counterpart", "%AllDocDir%\\a.ini", ""},
        MacroCase{"plain-path-unchanged", "/etc/kronvel.cfg", "/etc/kronvel.cfg"},
        MacroCase{"empty", "", ""}),
    RowName());

TEST_F(FolderMacrosTest, TheProgramFolderHasNoTrailingSlash) {
  const std::string folder = ProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_NE(folder.back(), '/');
  // The program folder has no trailing "/", so the backslash after %AppDir% becomes the only
  // separator.
  EXPECT_EQ(ExpandPathMacros("%AppDir%\\qavkit.ini"), folder + "/qavkit.ini");
}

TEST_F(FolderMacrosTest, UserDirsComeFromUserDirsDirs) {
  std::filesystem::create_directories(home.file("conf"));
  // $HOME in user-dirs.dirs is replaced, and an absolute entry is kept; a folder without an entry
  // falls back to one under home, and every result ends in "/".
  WriteTestFile(home.file("conf/user-dirs.dirs"), "# written by xdg-user-dirs-update\n"
                                                  "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n"
                                                  "XDG_MUSIC_DIR=\"/srv/music\"\n");
  EXPECT_EQ(SpecialFolderPath(TQAVSpecialFolder::Documents), home.path() + "/Dokumente/");
  EXPECT_EQ(SpecialFolderPath(TQAVSpecialFolder::Music), "/srv/music/");
  EXPECT_EQ(SpecialFolderPath(TQAVSpecialFolder::Pictures), home.path() + "/Pictures/");
}

TEST_F(FolderMacrosTest, ARelativeConfigHomeIsIgnored) {
  const ScopedEnv relative("XDG_CONFIG_HOME", std::string("relative/conf"));
  // A relative XDG_CONFIG_HOME is ignored, and the configuration folder falls back to
  // $HOME/.config/.
  EXPECT_EQ(SpecialFolderPath(TQAVSpecialFolder::AppData), home.path() + "/.config/");
}

struct UserMacroCase {
  const char* name;
  const char* text;
  const char* userName;
  const char* expected;
};

class ExpandUserMacroTest : public ::testing::TestWithParam<UserMacroCase> {};

TEST_P(ExpandUserMacroTest, ReplacesEachOccurrenceOnce) {
  EXPECT_EQ(ExpandUserMacro(GetParam().text, GetParam().userName), GetParam().expected);
}

// Matching ignores letter case. A name holding the macro is not expanded again, an empty name
// gives "qav", and a macro without its closing "%" is left alone.
INSTANTIATE_TEST_SUITE_P(
    Texts, ExpandUserMacroTest,
    ::testing::Values(UserMacroCase{"one", "Prefs %USER%", "ann", "Prefs ann"},
                      UserMacroCase{"any-case-twice", "%user%/%User%.cfg", "ann", "ann/ann.cfg"},
                      UserMacroCase{"name-holding-the-macro", "%USER%-x", "%USER%", "%USER%-x"},
                      UserMacroCase{"no-name", "%USER%.cfg", "", "qav.cfg"},
                      UserMacroCase{"half-macro", "%USER", "ann", "%USER"},
                      UserMacroCase{"none", "Defaults", "ann", "Defaults"}),
    RowName());

TEST(UserNames, TheLoginNameIsKnown) { EXPECT_FALSE(UserName().empty()); }

} // namespace
