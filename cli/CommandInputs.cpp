/*
 * Turns command arguments or standard-input lines into CommandInput values for a handler. Fields
 * are views into a reused line buffer or into the arguments.
 */
#include "CommandInputs.h"

namespace {

bool ReadLine(std::istream& in, std::string& line) {
  if (!std::getline(in, line))
    return false;
  // Drops the carriage return that CRLF line endings leave.
  if (!line.empty() && line.back() == '\r')
    line.pop_back();
  return true;
}

// n tabs give n + 1 fields, so empty text gives one empty field and "a\t\tb" gives "a", "", "b".
void SplitTabs(std::string_view text, std::vector<std::string_view>& fields) {
  fields.clear();
  std::size_t start = 0;
  for (std::size_t tab = text.find('\t'); tab != std::string_view::npos;
       tab = text.find('\t', start)) {
    fields.push_back(text.substr(start, tab - start));
    start = tab + 1;
  }
  fields.push_back(text.substr(start));
}

} // namespace

void ForEachSingleInput(const std::vector<std::string>& args, std::istream& in,
                        const InputHandler& handle) {
  std::string line;
  std::string_view field;
  for (const std::string& arg : args) {
    if (arg != "-") {
      field = arg;
      handle({arg, {&field, 1}});
      continue;
    }
    // Each line's views last only for its handle call, since the next read overwrites line. Once
    // standard input is used up, a later "-" reads nothing.
    while (ReadLine(in, line)) {
      field = line;
      handle({line, {&field, 1}});
    }
  }
}

void ForEachTabbedInput(const std::vector<std::string>& args, std::size_t fieldCount,
                        std::istream& in, const InputHandler& handle) {
  std::vector<std::string_view> fields;
  // With one field, or more than one argument, "-" is taken as a literal field.
  if (args.size() == 1 && args[0] == "-" && fieldCount > 1) {
    std::string line;
    while (ReadLine(in, line)) {
      SplitTabs(line, fields);
      handle({line, fields});
    }
    return;
  }
  std::string text;
  for (std::size_t i = 0; i < args.size(); ++i)
    text.append(i > 0 ? "\t" : "").append(args[i]);
  for (const std::string& arg : args)
    fields.push_back(arg);
  handle({text, fields});
}
