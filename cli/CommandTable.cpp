#include "CalcCommand.h"
#include "CliCommand.h"
#include "DateCommands.h"
#include "YearCommand.h"
#include "ZonesCommand.h"

#include <array>

std::span<const CliCommand> CliCommands() {
  static constexpr std::array commands{
      CliCommand{"date", "DATE...", RunDateCommand},
      CliCommand{"datetime", "DATETIME...", RunDateTimeCommand},
      CliCommand{"year", "YEAR...", RunYearCommand},
      CliCommand{"zones", "", RunZonesCommand},
      CliCommand{"calc", "KEYS", RunCalcCommand},
  };
  return commands;
}
