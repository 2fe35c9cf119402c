#include "YearCommand.h"

#include "CommandInputs.h"
#include "InputFields.h"
#include "ScreenReport.h"
#include "YearCalcs.h"

#include <stdexcept>
#include <string>

namespace {

// The era year reader takes any text and reads what is no number as the year 0 (1 BC); a year
// text starts with its digits.
void CheckYearText(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  const std::size_t digit =
      first != std::string_view::npos && text[first] == '-' ? first + 1 : first;
  if (digit >= text.size() || text[digit] < '0' || text[digit] > '9')
    throw std::invalid_argument("Invalid Year - " + std::string(text));
}

} // namespace

void RunYearCommand(std::string_view name, const std::vector<std::string>& args,
                    CliContext& context) {
  RequireSomeArguments(name, args, "one YEAR or more");
  static const ScreenReporter reporter(YearCalcsRows);
  ScreenOutput output;
  ForEachSingleInput(args, context.In, [&](const CommandInput& input) {
    context.Writer.Answer(name, input.Text, [&](Report& report) {
      CheckYearText(input.Fields[0]);
      output = ProcessYearCalcs(EnterDesiredYear(input.Fields[0]), context.Numbers);
      reporter.Fill(report, output);
    });
  });
}
