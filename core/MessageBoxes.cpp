/*
 * Sends info, warning and error texts to the TQAVMessageBoxes implementation held in one
 * file-level pointer, or to standard error with a kind prefix while that pointer is null.
 */
#include "MessageBoxes.h"

#include <iostream>

namespace {

TQAVMessageBoxes* installed = nullptr;

void ToStandardError(const char* kind, const std::string& text) {
  std::cerr << kind << text << '\n';
}

} // namespace

void SetMessageBoxes(TQAVMessageBoxes* boxes) { installed = boxes; }

void ShowInfoMsg(const std::string& text) {
  if (installed)
    installed->Info(text);
  else
    ToStandardError("", text);
}

void ShowWarningMsg(const std::string& text) {
  if (installed)
    installed->Warning(text);
  else
    ToStandardError("Warning: ", text);
}

void ShowErrorMsg(const std::string& text) {
  if (installed)
    installed->Error(text);
  else
    ToStandardError("Error: ", text);
}
