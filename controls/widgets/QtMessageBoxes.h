#pragma once

#include "MessageBoxes.h"

// The message boxes of the running program: modal, one OK button, titled with the application
// name, with the arrow cursor for their duration even under a busy cursor.
class TQtMessageBoxes : public TQAVMessageBoxes {
public:
  void Info(const std::string& text) override;
  void Warning(const std::string& text) override;
  void Error(const std::string& text) override;
};
