#pragma once

#include "DurationEditText.h"
#include "TypingGrouping.h"

#include <string_view>

// Regrouping of an essAuto duration edit after a key changed its text, with the edit's
// separators in force: the thousand separators are removed and the digits that run up to the
// decimal separator (or the end) grouped in threes anew; blanks and unit names stay as typed.
// `caret` counts characters (see CharCount); it moves by the change in length.
RegroupedText RegroupDurationWhileTyping(std::string_view text, int caret,
                                         const DurationEditSettings& settings);
