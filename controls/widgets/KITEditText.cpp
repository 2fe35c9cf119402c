/*
 * Trims blanks from either end of a text, and puts a text in proper case by lowering everything
 * and then raising the first character of each word.
 */
#include "KITEditText.h"

namespace {

bool IsBlank(QChar ch) { return ch.unicode() <= u' '; }

} // namespace

QString TrimTrailingBlanks(const QString& text) {
  qsizetype end = text.size();
  // Walks back from the end, so an empty or all-blank text gives an empty string.
  while (end > 0 && IsBlank(text[end - 1]))
    --end;
  return text.left(end);
}

QString TrimLeadingBlanks(const QString& text) {
  qsizetype start = 0;
  while (start < text.size() && IsBlank(text[start]))
    ++start;
  return text.mid(start);
}

bool IsWordSeparator(QChar ch) {
  const char16_t code = ch.unicode();
  return code <= 64 || (code >= 91 && code <= 95) || (code >= 123 && code <= 137) || code == 139 ||
         (code >= 145 && code <= 153) || code == 155 || code == 171 || code == 187;
}

QString ProperCase(const QString& text) {
  QString proper = text.toLower();
  bool wordStart = true;
  for (QChar& ch : proper) {
    if (wordStart)
      ch = ch.toUpper();
    // The flag is read after the character is cased, so the character that follows a separator
    // starts a new word.
    wordStart = IsWordSeparator(ch);
  }
  return proper;
}
