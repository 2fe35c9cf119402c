#pragma once

#include <string>
#include <vector>

// The built kronvel run as a separate process, the way scripts run it.
struct KronvelRun {
  int Status = -1;
  std::string Out;
  std::string Err;
};

KronvelRun RunKronvelProcess(const std::vector<std::string>& args, const std::string& input = {});
