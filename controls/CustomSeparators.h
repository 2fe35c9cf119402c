#pragma once

#include "ConversionSettings.h"
#include "NumberEditSettings.h"

#include <optional>
#include <string>

// Puts an edit's custom thousand and decimal separators in place of the locale's for one
// scope, and the locale's back on every way out.
class CustomSeparatorsInForce {
public:
  explicit CustomSeparatorsInForce(const NumberEditSettings& settings);

private:
  std::optional<ScopedSetting<std::string>> thousands_;
  std::optional<ScopedSetting<std::string>> decimal_;
};
