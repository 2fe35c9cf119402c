#pragma once

#include <string>
#include <vector>

// The colour dialog's list of custom colours, shared by the whole library; the settings store
// reads and writes it as "CustomColour 0" to "CustomColour 15".
std::vector<std::string>& QAVCustomColors();
