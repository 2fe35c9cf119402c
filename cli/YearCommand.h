#pragma once

#include "CliCommand.h"

// year YEAR...: the Year Calculations screen for each year. A year may carry an era ("44 BC");
// the screen's year edit keeps it within its bounds, as it does when the year is typed there.
void RunYearCommand(std::string_view name, const std::vector<std::string>& args,
                    CliContext& context);
