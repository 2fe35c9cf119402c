#pragma once

#include "QAVBaseEdit.h"
#include "YearEntry.h"

// A year typed as digits and shown after the two-digit expansion; the base of the date edit,
// which shares its year, its expansion rule and its year bounds, and the edit inside the year
// spin edit.
class TQAVYearEdit : public TQAVBaseEdit {
  Q_OBJECT

public:
  explicit TQAVYearEdit(QWidget* parent = nullptr);

  // The year as typed (the silent conversion reads the text as it is), expanded once shown.
  virtual Word Year();
  virtual void SetYear(Word value);

  Word YearCutOff() const { return rule_.YearCutOff; }
  void SetYearCutOff(Word value);
  TQAV2DigitYr YearDigitType() const { return rule_.YearDigitType; }
  void SetYearDigitType(TQAV2DigitYr value);

  Word BoundLowerYear() const { return boundLowerYear_; }
  void SetBoundLowerYear(Word value) { boundLowerYear_ = value; }
  Word BoundUpperYear() const { return boundUpperYear_; }
  void SetBoundUpperYear(Word value) { boundUpperYear_ = value; }

protected:
  TQAVBlankType BlankType() const override { return TQAVBlankType::btDate; }
  void ConvertText() override;
  void DoDisplay() override;
  // The blank rules and the null text shape the text of the value.
  void SettingsChanged() override { Display(); }
  bool IsValidChar(QChar ch) const override;
  void ValidateBounds() override;

  Word year_;

private:
  TwoDigitYearRule rule_;
  Word boundLowerYear_;
  Word boundUpperYear_;
};
