#pragma once

#include "CalcFrame.h"

class QCheckBox;
class TDatePickerGroup;

// The Date Calculations screen: one date picker group and fifteen facts about its date; the
// day counts and day numbers also take a typed value, which sets the date.
class TDateCalcsForm : public TCalcFrame {
  Q_OBJECT

public:
  explicit TDateCalcsForm(QWidget* parent = nullptr);

  TDatePickerGroup* From;
  QCheckBox* LeapYearCB;

protected:
  ScreenOutput Compute() override;
  void ClearInputs() override;
  void EnterField(std::string_view field, const QString& typed) override;
  void ApplyScreenPreferences() override;
  void ApplyControlPreferences() override;
};
