/*
 * Regroups the digits of a duration edit's text while the user types, and moves the caret by the
 * change in length, with the edit's separators in force.
 */
#include "DurationRegrouping.h"

#include "CustomSeparators.h"
#include "FormatSettings.h"
#include "StringHelpers.h"
#include "TextLength.h"

#include <algorithm>

RegroupedText RegroupDurationWhileTyping(std::string_view text, int caret,
                                         const DurationEditSettings& settings) {
  const CustomSeparatorsInForce separators(DurationSeparatorSettings(settings));
  const FormatSettings& fs = CurrentFormatSettings();

  std::string s = RemoveAll(text, fs.ThousandSeparator);
  const std::size_t point =
      fs.DecimalSeparator.empty() ? std::string::npos : s.find(fs.DecimalSeparator);
  int count = 0;
  // Walks back from the decimal separator, or from the end. Any non-digit restarts the count, so
  // each run of digits, such as a part between duration separators, is grouped on its own.
  for (std::size_t i = point == std::string::npos ? s.size() : point; i-- > 0;) {
    if (s[i] < '0' || s[i] > '9') {
      count = 0;
      continue;
    }
    // At the fourth digit from the right of a run, the separator goes after it and that digit
    // counts as the first of the next group.
    if (++count == 4) {
      s.insert(i + 1, fs.ThousandSeparator);
      count = 1;
    }
  }

  const long long oldLength = static_cast<long long>(CharCount(text));
  const long long newLength = static_cast<long long>(CharCount(s));
  // The caret shifts by the length change and is clamped to the new text: "1234" with the caret at
  // 4 becomes "1,234" with the caret at 5.
  const long long oldCaret = std::clamp<long long>(caret, 0, oldLength);
  const int newCaret =
      static_cast<int>(std::clamp(oldCaret + newLength - oldLength, 0LL, newLength));
  return {std::move(s), newCaret};
}
