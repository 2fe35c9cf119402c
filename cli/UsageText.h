#pragma once

#include <string>

// The synopsis printed with a usage error, and the whole --help text; both list exactly the
// commands of the command table.
std::string UsageSynopsis();
std::string HelpText();
