#pragma once

#include "CliCommand.h"

// calc KEYS: the calculator window's typed keys fed to a new engine, one engine per input.
// Every argument together is one key sequence (the blanks between them are no keys); "-" reads
// one sequence per line. Keys that are not the calculator's are passed over, as the window
// passes them over.
void RunCalcCommand(std::string_view name, const std::vector<std::string>& args,
                    CliContext& context);
