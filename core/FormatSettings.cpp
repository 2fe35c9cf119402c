#include "FormatSettings.h"

// Created on first call; every caller shares, and may change, this one object.
FormatSettings& CurrentFormatSettings() {
  static FormatSettings settings;
  return settings;
}
