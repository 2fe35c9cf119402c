/*
 * Runs the date and datetime commands: each input, from the arguments or from standard input
 * through ForEachSingleInput, is read into the screen's date (and time) fields, run through that
 * screen's Process and filled into the report the writer answers. Each reporter is built once per
 * process and shared by every input. The output is declared outside the answer callback because
 * the report keeps views into its texts.
 */
#include "DateCommands.h"

#include "CommandInputs.h"
#include "DTCalcs.h"
#include "DateCalcs.h"
#include "InputFields.h"
#include "InputText.h"
#include "ScreenReport.h"

void RunDateCommand(std::string_view name, const std::vector<std::string>& args,
                    CliContext& context) {
  RequireSomeArguments(name, args, "one DATE or more");
  static const ScreenReporter reporter(DateCalcsRows);
  ScreenOutput output;
  ForEachSingleInput(args, context.In, [&](const CommandInput& input) {
    context.Writer.Answer(name, input.Text, [&](Report& report) {
      // ReadDateInput raises EConvertError on text it cannot read, so nothing is processed or
      // filled for that input.
      output = ProcessDateCalcs({ReadDateInput(input.Fields[0])}, context.Numbers);
      reporter.Fill(report, output);
    });
  });
}

void RunDateTimeCommand(std::string_view name, const std::vector<std::string>& args,
                        CliContext& context) {
  RequireSomeArguments(name, args, "one DATETIME or more");
  static const ScreenReporter reporter(DTCalcsRows);
  ScreenOutput output;
  ForEachSingleInput(args, context.In, [&](const CommandInput& input) {
    context.Writer.Answer(name, input.Text, [&](Report& report) {
      // The moment's date and time are passed to the screen as two separate values, as its two
      // edits hold them.
      const DateAndTime moment = ReadDateTimeInput(input.Fields[0]);
      output = ProcessDTCalcs({moment.Date, moment.Time}, context.Numbers);
      reporter.Fill(report, output);
    });
  });
}
