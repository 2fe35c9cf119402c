#pragma once

#include <cstdio>
#include <istream>
#include <string>
#include <vector>

// The whole program behind main: reads the options, prepares the locale, the clock and the
// conversion settings, runs the command and returns the exit status (0 every input answered,
// 1 some input failed, 2 usage error).
int RunKronvel(const std::vector<std::string>& argv, std::istream& in, std::FILE* out,
               std::FILE* err);
