/*
 * Joins pairs of component text and unit word with single blanks; when the spans differ in length,
 * the extra entries of the longer one are ignored.
 */
#include "SpanText.h"

#include <algorithm>

std::string SpanText(std::span<const std::string> texts, std::span<const ResText> units) {
  std::string text;
  const std::size_t count = std::min(texts.size(), units.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0)
      text += ' ';
    text += texts[i];
    text += ' ';
    text += ResourceText(units[i]);
  }
  return text;
}
