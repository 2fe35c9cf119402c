#pragma once

#include <string>
#include <string_view>
#include <vector>

// Raises UsageError when there is no argument at all.
void RequireSomeArguments(std::string_view command, const std::vector<std::string>& args,
                          std::string_view names);
