#pragma once

#include <functional>
#include <istream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One input of a command: its text as given (the fields joined by a TAB) and its fields.
struct CommandInput {
  std::string_view Text;
  std::span<const std::string_view> Fields;
};

using InputHandler = std::function<void(const CommandInput& input)>;

// Each argument is one input of one field; an argument "-" stands for the lines of `in`, one
// input per line (a trailing carriage return dropped).
void ForEachSingleInput(const std::vector<std::string>& args, std::istream& in,
                        const InputHandler& handle);

// The arguments are the fields of one input, or a lone "-" reads one input per line of `in`
// with its fields separated by TABs. A line without exactly `fieldCount` fields is handed on
// with the fields it has, for the command to reject.
void ForEachTabbedInput(const std::vector<std::string>& args, std::size_t fieldCount,
                        std::istream& in, const InputHandler& handle);
