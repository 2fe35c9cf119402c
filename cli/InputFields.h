#pragma once

#include "CommandInputs.h"

#include <stdexcept>
#include <string>
#include <string_view>

// An input line that does not hold the fields its command needs.
class InputFieldsError : public std::runtime_error {
public:
  explicit InputFieldsError(const std::string& message) : std::runtime_error(message) {}
};

// Raises InputFieldsError naming the fields ("START<TAB>END") unless the input holds exactly
// `count` fields.
void RequireFields(const CommandInput& input, std::size_t count, std::string_view names);

// Raises UsageError unless the arguments are `count` fields or a lone "-".
void RequireTabbedArguments(std::string_view command, const std::vector<std::string>& args,
                            std::size_t count, std::string_view names);

// Raises UsageError when there is no argument at all.
void RequireSomeArguments(std::string_view command, const std::vector<std::string>& args,
                          std::string_view names);
