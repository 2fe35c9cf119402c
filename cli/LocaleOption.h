#pragma once

#include <optional>
#include <string>

// Fills the process-wide format settings from the named locale, or from the system's locale
// without a name. A name Qt does not know raises UsageError.
void ApplyLocaleOption(const std::optional<std::string>& name);
