#pragma once

#include "QAVCustomEdit.h"

// The plain text edit: on leaving it the text is trimmed and, if asked, put in proper case.
class TQAVKITEdit : public TQAVCustomEdit {
  Q_OBJECT

public:
  explicit TQAVKITEdit(QWidget* parent = nullptr);

  bool TrimTrailing() const { return FTrimTrailing; }
  void SetTrimTrailing(bool on) { FTrimTrailing = on; }
  bool TrimLeading() const { return FTrimLeading; }
  void SetTrimLeading(bool on) { FTrimLeading = on; }
  bool ProperAdjust() const { return FProperAdjust; }
  void SetProperAdjust(bool on) { FProperAdjust = on; }
  // Enter is left to the edit instead of moving on.
  bool MultiLine() const { return FMultiLine; }
  void SetMultiLine(bool on) { FMultiLine = on; }

  // The text trimmed as the settings say, as it is and in each case.
  QString TrimmedText() const;
  QString LowerText() const { return TrimmedText().toLower(); }
  QString UpperText() const { return TrimmedText().toUpper(); }
  QString ProperText() const;

protected:
  bool IsMultiLine() const override { return FMultiLine; }
  void DoExit() override;

private:
  bool FTrimTrailing = true;
  bool FTrimLeading = false;
  bool FProperAdjust = false;
  bool FMultiLine = false;
};
