#pragma once

#include "CliCommand.h"

// zones: every time zone of the system's zone database, one answer per zone, in the order the
// zone lists show them.
void RunZonesCommand(std::string_view name, const std::vector<std::string>& args,
                     CliContext& context);
