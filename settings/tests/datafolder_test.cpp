/*
 * Tests how LocateDataFolder picks the data folder and configuration file, with and without the
 * portable flag, and how ConfigNameOf chooses a configuration name from a login and a full name.
 */
#include "DataFolder.h"

#include "FolderMacros.h"
#include "SettingsTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(DataFolder, StandardEditionUsesTheConfigurationFolderAndMakesIt) {
  ScratchFolder scratch;
  // Parents that do not exist yet are made too (a fresh account has no ~/.config).
  const ScopedEnv config("XDG_CONFIG_HOME", scratch.file("fresh/.config"));
  const TDataLocation location = LocateDataFolder(false);
  EXPECT_EQ(location.DataFolder, scratch.file("fresh/.config/Kronvel Pro/"));
  EXPECT_TRUE(std::filesystem::is_directory(location.DataFolder));
  EXPECT_EQ(location.ConfigName, ConfigNameOf(UserName(), UserFullName()));
  // The configuration file is the data folder, then the name, then ".cfg".
  EXPECT_EQ(location.ConfigFile(), location.DataFolder + location.ConfigName + ".cfg");
}

TEST(DataFolder, ADownloadFolderFallsBackToTheProgramFolder) {
  ScratchFolder scratch;
  // With the configuration home inside a folder named "MediaDownloads", the data folder becomes
  // the program folder with a trailing "/".
  const ScopedEnv config("XDG_CONFIG_HOME", scratch.file("MediaDownloads/conf"));
  EXPECT_EQ(LocateDataFolder(false).DataFolder, ProgramFolder() + "/");
}

// With the portable flag, the name is fixed as "qav" and the folder is the program's own.
TEST(DataFolder, PortableEditionKeepsQavCfgBesideTheProgram) {
  const TDataLocation location = LocateDataFolder(true);
  EXPECT_EQ(location.DataFolder, ProgramFolder() + "/");
  EXPECT_EQ(location.ConfigFile(), ProgramFolder() + "/qav.cfg");
}

struct NameCase {
  const char* name;
  const char* login;
  const char* fullName;
  const char* expected;
};

class ConfigNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(ConfigNameTest, PrefersTheLoginName) {
  EXPECT_EQ(ConfigNameOf(GetParam().login, GetParam().fullName), GetParam().expected);
}

// An empty login falls back to the full name, and both empty give "qav"; each "/" becomes "_", so
// "A/B ../x" gives "A_B .._x".
INSTANTIATE_TEST_SUITE_P(Names, ConfigNameTest,
                         ::testing::Values(NameCase{"login", "ann", "Ann Smith", "ann"},
                                           NameCase{"full-name", "", "Ann Smith", "Ann Smith"},
                                           NameCase{"neither", "", "", "qav"},
                                           NameCase{"slash-in-full-name", "", "A/B ../x",
                                                    "A_B .._x"}),
                         RowName());

} // namespace
