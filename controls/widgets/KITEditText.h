#pragma once

#include <QString>

// The text rules of the plain text edit. Blanks are the space and every control character.
QString TrimTrailingBlanks(const QString& text);
QString TrimLeadingBlanks(const QString& text);

// True for the characters that end a word for proper case: codes 0 to 64, 91 to 95, 123 to 137,
// 139, 145 to 153, 155, 171 and 187. Every other character, including all above 255, belongs
// to a word.
bool IsWordSeparator(QChar ch);

// Everything lower case, then upper case for each letter at the start of the text or after a
// word separator: "o'neill-SMITH jr." gives "O'Neill-Smith Jr.".
QString ProperCase(const QString& text);
