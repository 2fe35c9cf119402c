/*
 * Maps each comparison type to the prefix a real-number edit writes, and reads such a prefix back
 * from typed text. Reading tests a fixed table in order, with the two-character prefixes before
 * the one-character ones.
 */
#include "ComparisonPrefix.h"

#include "StringHelpers.h"

#include <array>

namespace {

struct Prefix {
  std::string_view typed;
  TQAVComparisonType type;
};

// Two-character prefixes first, so that "<=" is not read as "<".
constexpr std::array<Prefix, 6> Prefixes{{
    {"<>", TQAVComparisonType::ecNotEqual},
    {"<=", TQAVComparisonType::ecLessEq},
    {">=", TQAVComparisonType::ecGreaterEq},
    {"=", TQAVComparisonType::ecEqual},
    {">", TQAVComparisonType::ecGreater},
    {"<", TQAVComparisonType::ecLess},
}};

} // namespace

std::string_view ComparisonPrefixText(TQAVComparisonType type) {
  switch (type) {
  case TQAVComparisonType::ecEqual:
    return "= ";
  case TQAVComparisonType::ecNotEqual:
    return "<> ";
  case TQAVComparisonType::ecGreater:
    return "> ";
  case TQAVComparisonType::ecGreaterEq:
    return ">= ";
  case TQAVComparisonType::ecLess:
    return "< ";
  case TQAVComparisonType::ecLessEq:
    return "<= ";
  }
  // Reached only for a value outside the enumerators, which gets an empty prefix.
  return {};
}

ComparisonPrefixReading ReadComparisonPrefix(std::string_view text) {
  const std::string_view trimmed = TrimStr(text);
  for (const Prefix& p : Prefixes)
    if (trimmed.starts_with(p.typed))
      return {p.type, trimmed.substr(p.typed.size())};
  return {std::nullopt, trimmed};
}
