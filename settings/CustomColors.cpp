/*
 * Holds one process wide list of custom colour strings, created on first use.
 */
#include "CustomColors.h"

std::vector<std::string>& QAVCustomColors() {
  static std::vector<std::string> colors;
  return colors;
}
