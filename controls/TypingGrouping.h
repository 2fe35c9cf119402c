#pragma once

#include "NumberEditSettings.h"

#include <string>
#include <string_view>

struct RegroupedText {
  std::string Text;
  // Characters before the caret (see CharCount).
  int Caret;
};

// Regrouping of an essAuto edit after a key changed its text, with the edit's separators in
// force: the thousand separators are removed, the text trimmed and the integer part grouped
// anew. The caret moves by the change in length, so typing 1234 at the end gives "1,234"
// with the caret still after the 4.
RegroupedText RegroupWhileTyping(std::string_view text, int caret,
                                 const NumberEditSettings& settings);
