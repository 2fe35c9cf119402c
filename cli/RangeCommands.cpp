/*
 * Runs the range and dtrange commands. Each input is two fields, given as two arguments or as one
 * tab-separated standard input line. The fields are read as dates or as date/times and passed as
 * start and end to the matching range screen. Each reporter is built once per process, and output
 * is kept outside the answer callback because the report refers to its texts.
 */
#include "RangeCommands.h"

#include "CommandInputs.h"
#include "DateRangeCalcs.h"
#include "DateTimeCalcs.h"
#include "InputFields.h"
#include "InputText.h"
#include "ScreenReport.h"

void RunRangeCommand(std::string_view name, const std::vector<std::string>& args,
                     CliContext& context) {
  // Checks the argument shape up front. RequireFields inside the callback checks each input again,
  // since a standard input line may hold any number of tab-separated fields and the error then
  // belongs to that input alone.
  RequireTabbedArguments(name, args, 2, "START END");
  static const ScreenReporter reporter(DateRangeCalcsRows);
  ScreenOutput output;
  ForEachTabbedInput(args, 2, context.In, [&](const CommandInput& input) {
    context.Writer.Answer(name, input.Text, [&](Report& report) {
      RequireFields(input, 2, "START<TAB>END");
      DateRangeCalcsInput range;
      range.StartDate = ReadDateInput(input.Fields[0]);
      range.EndDate = ReadDateInput(input.Fields[1]);
      // The start is passed as the screen's fixed first date.
      output = ProcessDateRangeCalcs(range, context.Numbers);
      reporter.Fill(report, output);
    });
  });
}

void RunDateTimeRangeCommand(std::string_view name, const std::vector<std::string>& args,
                             CliContext& context) {
  RequireTabbedArguments(name, args, 2, "START END");
  static const ScreenReporter reporter(DateTimeCalcsRows);
  ScreenOutput output;
  ForEachTabbedInput(args, 2, context.In, [&](const CommandInput& input) {
    context.Writer.Answer(name, input.Text, [&](Report& report) {
      RequireFields(input, 2, "START<TAB>END");
      // Both ends are read before the screen is filled, and a bad end fails the whole input. Each
      // end's date and time then go into the screen's four separate fields.
      const DateAndTime start = ReadDateTimeInput(input.Fields[0]);
      const DateAndTime end = ReadDateTimeInput(input.Fields[1]);
      DateTimeCalcsInput range;
      range.StartDate = start.Date;
      range.StartTime = start.Time;
      range.EndDate = end.Date;
      range.EndTime = end.Time;
      output = ProcessDateTimeCalcs(range, context.Numbers);
      reporter.Fill(report, output);
    });
  });
}
