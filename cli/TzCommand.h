#pragma once

#include "CliCommand.h"

// tz FROM TO DATETIME: the Time Zones screen converting a moment of zone FROM into zone TO;
// zones by their key names.
void RunTzCommand(std::string_view name, const std::vector<std::string>& args, CliContext& context);
