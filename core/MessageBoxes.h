#pragma once

#include <string>

// The three modal message boxes of the routine library. The core stays free of any window
// toolkit: the GUI installs an implementation that shows a modal box of the matching kind with
// a single OK button and the default arrow cursor for its duration. Until one is installed
// (the command line, tests) the texts go to standard error.
class TQAVMessageBoxes {
public:
  virtual ~TQAVMessageBoxes() = default;
  virtual void Info(const std::string& text) = 0;
  virtual void Warning(const std::string& text) = 0;
  virtual void Error(const std::string& text) = 0;
};

// Installs the implementation (not owned; it must outlive its use); nullptr returns to
// standard error.
void SetMessageBoxes(TQAVMessageBoxes* boxes);

void ShowInfoMsg(const std::string& text);
void ShowWarningMsg(const std::string& text);
void ShowErrorMsg(const std::string& text);
