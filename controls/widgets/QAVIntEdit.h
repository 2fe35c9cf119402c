#pragma once

#include "QAVPosEdit.h"

// A signed whole-number edit: day and week differences, day numbers, year components.
class TQAVIntEdit : public TQAVPosEdit {
  Q_OBJECT

public:
  explicit TQAVIntEdit(QWidget* parent = nullptr);

  bool AllowNegInput() const { return allowNegInput_; }
  void SetAllowNegInput(bool value) { allowNegInput_ = value; }

protected:
  bool IsValidChar(QChar ch) const override;
  bool HoldsNegatives() const override { return true; }

private:
  bool allowNegInput_ = true;
};
