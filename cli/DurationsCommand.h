#pragma once

#include "CliCommand.h"

// durations [--format hm|hms|ms] DURATION...: the Durations tool with every duration added to
// its list, answered once with the list lines and the total. "-" adds one duration per line of
// the standard input.
void RunDurationsCommand(std::string_view name, const std::vector<std::string>& args,
                         CliContext& context);
