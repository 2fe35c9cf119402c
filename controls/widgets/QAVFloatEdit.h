#pragma once

#include "QAVPosFloatEdit.h"

// A signed real-number edit: serial dates, Julian Days, exact differences. Negative values may
// show in brackets.
class TQAVFloatEdit : public TQAVPosFloatEdit {
  Q_OBJECT

public:
  explicit TQAVFloatEdit(QWidget* parent = nullptr);

  bool AllowNegInput() const { return allowNegInput_; }
  void SetAllowNegInput(bool value) { allowNegInput_ = value; }

protected:
  NumberEditSettings NumberSettings() const override;
  bool IsValidChar(QChar ch) const override;
  bool HoldsNegatives() const override { return true; }

private:
  bool allowNegInput_ = true;
};
