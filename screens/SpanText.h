#pragma once

#include "ResourceTexts.h"

#include <span>
#include <string>

// The year/month/day row of a range screen as one text, for its copy button and its log line:
// each component's displayed text followed by a blank and its unit word, all separated by
// single blanks ("1 years 2 months 3 days"). The unit words are resource texts.
std::string SpanText(std::span<const std::string> texts, std::span<const ResText> units);
