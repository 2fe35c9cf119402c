#pragma once

#include <stdexcept>
#include <string>

// A command line that cannot be run as written: the program prints the message and the usage
// synopsis and exits with status 2.
class UsageError : public std::runtime_error {
public:
  explicit UsageError(const std::string& message) : std::runtime_error(message) {}
};
