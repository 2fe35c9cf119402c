/*
 * Count checks shared by the commands: UsageError for the command line as a whole,
 * InputFieldsError for one input line.
 */
#include "InputFields.h"

#include "UsageError.h"

void RequireFields(const CommandInput& input, std::size_t count, std::string_view names) {
  // The message counts what was found, with "field" singular only for one, e.g. "expected
  // START<TAB>END, got 1 field".
  if (input.Fields.size() != count)
    throw InputFieldsError("expected " + std::string(names) + ", got " +
                           std::to_string(input.Fields.size()) + " field" +
                           (input.Fields.size() == 1 ? "" : "s"));
}

void RequireTabbedArguments(std::string_view command, const std::vector<std::string>& args,
                            std::size_t count, std::string_view names) {
  // A lone "-" passes whatever count is expected, since the fields then come from standard input
  // lines.
  if (args.size() == count || (args.size() == 1 && args[0] == "-"))
    return;
  throw UsageError(std::string(command) + " takes " + std::string(names) +
                   ", or - to read them from standard input");
}

void RequireSomeArguments(std::string_view command, const std::vector<std::string>& args,
                          std::string_view names) {
  // Only an empty list fails; a lone "-" or any number of arguments passes.
  if (args.empty())
    throw UsageError(std::string(command) + " needs " + std::string(names) +
                     ", or - to read them from standard input");
}
