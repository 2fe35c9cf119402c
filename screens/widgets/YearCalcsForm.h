#pragma once

#include "CalcFrame.h"

class QCheckBox;
class QTabWidget;
class QToolButton;
class TQAVUniYearSpinEdit;

// The Year Calculations screen: one year, its facts in the top panel and its feasts and
// holidays on the "National", "Christian" and "Jewish" tabs.
class TYearCalcsForm : public TCalcFrame {
  Q_OBJECT

public:
  explicit TYearCalcsForm(QWidget* parent = nullptr);

  QWidget* TopPanel;
  TQAVUniYearSpinEdit* DesiredYear;
  QToolButton* ThisYearBtn;
  QCheckBox* LeapYearCB;
  QTabWidget* PageControl;

public slots:
  void ThisYearBtnClick();

protected:
  ScreenOutput Compute() override;
  void ClearInputs() override;
  void EnterField(std::string_view field, const QString& typed) override;
  void ApplyScreenPreferences() override;

private:
  QWidget* BuildTopPanel();
  QWidget* BuildPage(const QString& name, std::size_t firstRow, std::size_t endRow,
                     const QString& note);
};
