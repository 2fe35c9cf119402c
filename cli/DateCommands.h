#pragma once

#include "CliCommand.h"

// date DATE...: the Date Calculations screen for each date.
void RunDateCommand(std::string_view name, const std::vector<std::string>& args,
                    CliContext& context);
// datetime DATETIME...: the Date/Time Calculations screen for each moment.
void RunDateTimeCommand(std::string_view name, const std::vector<std::string>& args,
                        CliContext& context);
