/*
 * Drives one run. It parses the options, answers --help early and finds the command. It then sets
 * the locale, the clocks and the two-digit year cut-off as process-wide state. Finally it lets the
 * command answer its inputs through a single AnswerWriter. Only UsageError is caught here, and it
 * maps to status 2 with the usage synopsis on the error stream.
 */
#include "KronvelMain.h"

#include "CliCommand.h"
#include "CliOptions.h"
#include "ClockOption.h"
#include "ConversionSettings.h"
#include "LocaleOption.h"
#include "UsageError.h"
#include "UsageText.h"

#include <algorithm>

namespace {

// The date fields of the screens expand two-digit years around 1950.
constexpr Word DateEditYearCutOff = 1950;

const CliCommand& FindCommand(const std::string& name) {
  const auto commands = CliCommands();
  // Commands are matched by exact name; a name not in CliCommands is a usage error.
  const auto found = std::ranges::find(commands, name, &CliCommand::Name);
  if (found == commands.end())
    throw UsageError("unknown command '" + name + "'");
  return *found;
}

void Print(std::FILE* stream, const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stream);
}

} // namespace

int RunKronvel(const std::vector<std::string>& argv, std::istream& in, std::FILE* out,
               std::FILE* err) {
  try {
    const CliOptions options = ParseCliOptions(argv);
    // Help is printed before the command is looked up, so an unknown command does not stop --help.
    if (options.Help) {
      Print(out, HelpText());
      return 0;
    }
    const CliCommand& command = FindCommand(options.Command);
    // The locale, the clocks and the cut-off are all set before the command runs, because reading
    // its inputs depends on them.
    ApplyLocaleOption(options.Locale);
    ApplyClockOptions(options.Today, options.Now);
    TwoDigitYearCutOff = DateEditYearCutOff;
    AnswerWriter writer(options.Json, out, err);
    CliContext context{options.Numbers, in, writer};
    command.Run(command.Name, options.Args, context);
    // The writer is flushed before the status is worked out from its failure count: 0 when no
    // input failed, else 1.
    writer.Flush();
    return writer.FailedCount() == 0 ? 0 : 1;
  } catch (const UsageError& error) {
    Print(err, std::string("kronvel: ") + error.what() + "\n" + UsageSynopsis());
    return 2;
  }
}
