#pragma once

#include "NumberPreferences.h"

#include <optional>
#include <string>
#include <vector>

// The command line as typed: the global options, the command and its arguments.
struct CliOptions {
  bool Help = false;
  std::optional<std::string> Locale; // a locale name such as "en_GB"; the system's without it
  bool Json = false;
  std::optional<std::string> Today; // "YYYY-MM-DD"
  std::optional<std::string> Now;   // "YYYY-MM-DD HH:MM:SS"
  NumberPreferences Numbers;
  std::string Command;
  std::vector<std::string> Args;
};

// Reads the global options up to the first argument that is no option, which names the
// command; the rest are the command's arguments. A malformed option raises UsageError.
// "--help" anywhere before the command stops the reading.
CliOptions ParseCliOptions(const std::vector<std::string>& argv);
