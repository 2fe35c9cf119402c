#pragma once

#include "AnswerWriter.h"
#include "NumberPreferences.h"

#include <istream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What every command works with: the number preferences, the standard input for "-", and the
// writer of its answers.
struct CliContext {
  NumberPreferences Numbers;
  std::istream& In;
  AnswerWriter& Writer;
};

// One command of `kronvel`. Run checks the arguments (UsageError when they cannot be run) and
// answers each input through the context's writer.
struct CliCommand {
  std::string_view Name;
  std::string_view Arguments; // the synopsis after the name, "START END"
  void (*Run)(std::string_view name, const std::vector<std::string>& args, CliContext& context);
};

// The commands in the order the usage text lists them.
std::span<const CliCommand> CliCommands();
