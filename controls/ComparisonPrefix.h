#pragma once

#include <optional>
#include <string_view>

// The comparison a real-number edit can show in front of its number (">= 10.0000").
enum class TQAVComparisonType { ecEqual, ecNotEqual, ecGreater, ecGreaterEq, ecLess, ecLessEq };

// "= ", "<> ", "> ", ">= ", "< " or "<= ": the prefix the display writes, blank included.
std::string_view ComparisonPrefixText(TQAVComparisonType type);

struct ComparisonPrefixReading {
  // Empty when the text starts with no comparison.
  std::optional<TQAVComparisonType> Type;
  // The text after the prefix (the whole trimmed text when there is none).
  std::string_view Rest;
};

// Reads the comparison that the trimmed text starts with: "<>", "<=" and ">=" before the
// one-character "=", ">" and "<".
ComparisonPrefixReading ReadComparisonPrefix(std::string_view text);
