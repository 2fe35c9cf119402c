/*
 * Maps each command name to its synopsis and run function, in one table kept in the order the
 * usage text shows.
 */
#include "CalcCommand.h"
#include "CliCommand.h"
#include "DateCommands.h"
#include "DurationsCommand.h"
#include "RangeCommands.h"
#include "TzCommand.h"
#include "YearCommand.h"
#include "ZonesCommand.h"

#include <array>

std::span<const CliCommand> CliCommands() {
  // Static storage keeps the array alive after return, so the span stays valid for the whole
  // program.
  static constexpr std::array commands{
      CliCommand{"date", "DATE...", RunDateCommand},
      CliCommand{"datetime", "DATETIME...", RunDateTimeCommand},
      CliCommand{"year", "YEAR...", RunYearCommand},
      CliCommand{"range", "START END", RunRangeCommand},
      CliCommand{"dtrange", "START END", RunDateTimeRangeCommand},
      CliCommand{"tz", "FROM TO DATETIME", RunTzCommand},
      CliCommand{"zones", "", RunZonesCommand},
      CliCommand{"durations", "[--format hm|hms|ms] DURATION...", RunDurationsCommand},
      CliCommand{"calc", "KEYS", RunCalcCommand},
  };
  return commands;
}
