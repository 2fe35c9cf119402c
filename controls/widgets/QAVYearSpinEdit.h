#pragma once

#include "QAVBaseSpinEdit.h"
#include "YearEntry.h"

class TQAVYearEdit;

// The year picker beside each calendar panel: a year spin edit whose two-digit years are
// expanded by its own cut-off rule when the year is set or the field is left.
class TQAVYearSpinEdit : public TQAVBaseSpinEdit {
  Q_OBJECT

public:
  explicit TQAVYearSpinEdit(QWidget* parent = nullptr);

  // Reading clamps to Min..Max; writing expands a two-digit year, then clamps.
  Word Year() { return static_cast<Word>(Value()); }
  void SetYear(Word value);
  // The current year.
  void Today();

  // Changing the rule expands the current year anew.
  Word YearCutOff() const { return rule_.YearCutOff; }
  void SetYearCutOff(Word value);
  TQAV2DigitYr YearDigitType() const { return rule_.YearDigitType; }
  void SetYearDigitType(TQAV2DigitYr value);

protected:
  std::int64_t EditorValue() override;
  void SetEditorValue(std::int64_t value) override;
  void EditorExit() override;

private:
  void ExpandHeldYear();

  TQAVYearEdit* yearEdit_;
  TwoDigitYearRule rule_;
};
