#include "InputFields.h"

#include "UsageError.h"

void RequireSomeArguments(std::string_view command, const std::vector<std::string>& args,
                          std::string_view names) {
  if (args.empty())
    throw UsageError(std::string(command) + " needs " + std::string(names) +
                     ", or - to read them from standard input");
}
