/*
 * Tests the whole-file helpers in a scratch folder. ReadWholeFile must tell content apart from
 * missing and unreadable paths. WriteFileAtomically must replace files, set permissions, follow
 * links and fail cleanly. MakeFolders must create nested folders.
 */
#include "WholeFile.h"

#include "SettingsTestSupport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class WholeFileTest : public ::testing::Test {
protected:
  ScratchFolder folder;
  std::string file = folder.file("data.txt");

  // Returns only the permission bits; a failed stat is recorded as a failure, and the zeroed
  // struct then yields 0.
  mode_t ModeOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0);
    return info.st_mode & 0777;
  }
};

TEST_F(WholeFileTest, ReadsBinaryContentWhole) {
  // Six bytes with a NUL, CR LF and 0xFF; the explicit length keeps the NUL, which a plain C
  // string would stop at.
  const std::string content("a\0b\r\n\xFF", 6);
  WriteTestFile(file, content);
  std::string read;
  EXPECT_EQ(ReadWholeFile(file, read), FileReadResult::Read);
  EXPECT_EQ(read, content);
}

// A missing file, even under a missing parent, is Missing and clears the output; a folder or a
// FIFO exists but is Unreadable.
TEST_F(WholeFileTest, TellsAMissingFileFromAnUnreadableOne) {
  std::string read = "stale";
  EXPECT_EQ(ReadWholeFile(folder.file("none"), read), FileReadResult::Missing);
  EXPECT_EQ(read, "");
  EXPECT_EQ(ReadWholeFile(folder.file("none/below"), read), FileReadResult::Missing);
  EXPECT_EQ(ReadWholeFile(folder.path(), read), FileReadResult::Unreadable);
  const std::string pipe = folder.file("pipe");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_EQ(ReadWholeFile(pipe, read), FileReadResult::Unreadable);
}

TEST_F(WholeFileTest, RefusesAFileTooLargeToBeASettingsFile) {
  // The comma operator creates the empty file first, then truncate grows it to 65 MiB, a size
  // ReadWholeFile refuses.
  ASSERT_EQ(::truncate((WriteTestFile(file, ""), file).c_str(), 65 * 1024 * 1024), 0);
  std::string read;
  EXPECT_EQ(ReadWholeFile(file, read), FileReadResult::Unreadable);
}

TEST_F(WholeFileTest, PermissionDeniedIsUnreadable) {
  // The superuser ignores permission bits, so the test is skipped there.
  if (::geteuid() == 0)
    GTEST_SKIP() << "the superuser reads every file";
  WriteTestFile(file, "x");
  ASSERT_EQ(::chmod(file.c_str(), 0), 0);
  std::string read;
  EXPECT_EQ(ReadWholeFile(file, read), FileReadResult::Unreadable);
}

TEST_F(WholeFileTest, ReplacesTheFileAndLeavesNoTemporaryBehind) {
  WriteTestFile(file, "old");
  ASSERT_TRUE(WriteFileAtomically(file, "new", FilePrivacy::AsBefore));
  EXPECT_EQ(ReadTestFile(file), "new");
  // A single entry left in the folder shows no temporary file remains.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

struct PrivacyCase {
  const char* name;
  std::optional<mode_t> before;
  FilePrivacy privacy;
  mode_t expected;
};

class PrivacyTest : public WholeFileTest, public ::testing::WithParamInterface<PrivacyCase> {};

TEST_P(PrivacyTest, SetsThePermissions) {
  const PrivacyCase& c = GetParam();
  // With umask 022 a new AsBefore file comes out 0644; the old mask is put back at the end.
  const mode_t oldMask = ::umask(022);
  if (c.before) {
    WriteTestFile(file, "old");
    ASSERT_EQ(::chmod(file.c_str(), *c.before), 0);
  }
  EXPECT_TRUE(WriteFileAtomically(file, "new", c.privacy));
  EXPECT_EQ(ModeOf(file), c.expected);
  ::umask(oldMask);
}

// OwnerOnly ends at 0600 even over a 0644 file; AsBefore keeps an existing file's 0664, group
// write included.
INSTANTIATE_TEST_SUITE_P(
    Files, PrivacyTest,
    ::testing::Values(PrivacyCase{"new-owner-only", std::nullopt, FilePrivacy::OwnerOnly, 0600},
                      PrivacyCase{"shared-file-made-private", 0644, FilePrivacy::OwnerOnly, 0600},
                      PrivacyCase{"new-follows-umask", std::nullopt, FilePrivacy::AsBefore, 0644},
                      PrivacyCase{"keeps-group-write", 0664, FilePrivacy::AsBefore, 0664}),
    RowName());

// Mode 0444 makes the replacement fail and leaves the old content.
TEST_F(WholeFileTest, AReadOnlyFileIsNotReplaced) {
  WriteTestFile(file, "frozen");
  ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
  EXPECT_FALSE(WriteFileAtomically(file, "new", FilePrivacy::AsBefore));
  EXPECT_EQ(ReadTestFile(file), "frozen");
}

// The new content goes to the link's target, and the path stays a link.
TEST_F(WholeFileTest, ASymbolicLinkIsFollowed) {
  const std::string target = folder.file("real.txt");
  WriteTestFile(target, "old");
  ASSERT_EQ(::symlink(target.c_str(), file.c_str()), 0);
  ASSERT_TRUE(WriteFileAtomically(file, "new", FilePrivacy::AsBefore));
  EXPECT_TRUE(std::filesystem::is_symlink(file));
  EXPECT_EQ(ReadTestFile(target), "new");
}

// A missing parent folder, a folder path and an empty path all fail.
TEST_F(WholeFileTest, FailsWhereNoFileCanBeMade) {
  EXPECT_FALSE(WriteFileAtomically(folder.file("missing/data.txt"), "x", FilePrivacy::AsBefore));
  EXPECT_FALSE(WriteFileAtomically(folder.path(), "x", FilePrivacy::AsBefore));
  EXPECT_FALSE(WriteFileAtomically("", "x", FilePrivacy::AsBefore));
}

// Existing folders count as success, even with a trailing slash; a plain file in the path makes it
// fail.
TEST_F(WholeFileTest, MakeFoldersMakesEveryMissingParent) {
  EXPECT_TRUE(MakeFolders(folder.file("a/b/c")));
  EXPECT_TRUE(std::filesystem::is_directory(folder.file("a/b/c")));
  EXPECT_TRUE(MakeFolders(folder.file("a/b/c/")));
  WriteTestFile(folder.file("plain"), "");
  EXPECT_FALSE(MakeFolders(folder.file("plain/sub")));
}

} // namespace
