#pragma once

#include "CliCommand.h"

// range START END: the Date Range Calculations screen, first date fixed.
void RunRangeCommand(std::string_view name, const std::vector<std::string>& args,
                     CliContext& context);
// dtrange START END: the Date/Time Range Calculations screen, first date fixed.
void RunDateTimeRangeCommand(std::string_view name, const std::vector<std::string>& args,
                             CliContext& context);
