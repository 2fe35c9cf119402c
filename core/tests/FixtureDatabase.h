#pragma once

#include "ZoneDatabase.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// A zone database in a fresh temporary folder, in force for the reader while the object lives.
class FixtureDatabase {
public:
  FixtureDatabase() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kronvel-tz-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    SetZoneDatabaseDir(dir_.string());
  }
  ~FixtureDatabase() {
    SetZoneDatabaseDir(std::nullopt);
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  FixtureDatabase(const FixtureDatabase&) = delete;
  FixtureDatabase& operator=(const FixtureDatabase&) = delete;

  const std::filesystem::path& Dir() const { return dir_; }

  // Writes a file under the folder, creating its sub-folders.
  void Write(const std::string& name, const std::string& bytes) const {
    const auto path = dir_ / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }

private:
  std::filesystem::path dir_;
};
