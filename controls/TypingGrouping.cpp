#include "TypingGrouping.h"

#include "CustomSeparators.h"
#include "FormatSettings.h"
#include "StringHelpers.h"
#include "TextLength.h"

#include <algorithm>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Walks leftwards from the decimal separator (or the end) counting consecutive digits; any
// other character, such as a sign or a bracket, restarts the count. Groups are three digits,
// or with lakh grouping three and then pairs.
std::string GroupIntegerPart(std::string text, bool lakh) {
  const FormatSettings& fs = CurrentFormatSettings();
  const std::size_t point =
      fs.DecimalSeparator.empty() ? std::string::npos : text.find(fs.DecimalSeparator);
  std::size_t group = 3;
  int count = 0;
  for (std::size_t i = point == std::string::npos ? text.size() : point; i-- > 0;) {
    if (!IsDigit(text[i])) {
      count = 0;
      continue;
    }
    if (++count > static_cast<int>(group)) {
      text.insert(i + 1, fs.ThousandSeparator);
      count = 1;
      if (lakh)
        group = 2;
    }
  }
  return text;
}

} // namespace

RegroupedText RegroupWhileTyping(std::string_view text, int caret,
                                 const NumberEditSettings& settings) {
  const CustomSeparatorsInForce separators(settings);
  const std::string cleaned = RemoveAll(text, CurrentFormatSettings().ThousandSeparator);
  RegroupedText result{GroupIntegerPart(std::string(TrimStr(cleaned)), settings.LakhFormatting), 0};
  const long long oldLength = static_cast<long long>(CharCount(text));
  const long long newLength = static_cast<long long>(CharCount(result.Text));
  const long long oldCaret = std::clamp<long long>(caret, 0, oldLength);
  result.Caret = static_cast<int>(std::clamp(oldCaret + newLength - oldLength, 0LL, newLength));
  return result;
}
