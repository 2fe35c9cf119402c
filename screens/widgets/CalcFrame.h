#pragma once

#include "CalcScreen.h"
#include "LogLine.h"
#include "ResultRowWidgets.h"
#include "ScreenOutput.h"

#include <string>
#include <string_view>
#include <vector>

struct ScreenInfo;
class QCheckBox;
class TCalcToolBar;

// The frame every calculation screen is built on: the toolbar, the result rows of the screen's
// row table with their copy buttons and log check boxes, the calculation line and its copy, the
// preference refresh under a busy cursor and the reverse entry of typed-in result fields. A
// screen supplies its inputs, the computation that reads them and its reset.
class TCalcFrame : public TCalcScreen {
  Q_OBJECT

public:
  TCalcFrame(const ScreenInfo& screen, ResultRows rows, QWidget* parent);
  ~TCalcFrame() override;

  QString GetLogInfo() override;
  void UpdatePreferences() override;
  void UpdateSettings() override;
  void SetHideLogDown(bool down) override;

  // Reads the inputs and rewrites every result field and read-only check box.
  void Process();
  void CopyCalc();
  void UpdateCopyHint();
  void UpdateControls();

  const TResultRowWidgets& Row(std::string_view field) const;
  LogStates logStates() const;
  void setLogStates(const LogStates& states);

  TCalcToolBar* MainTB;

public slots:
  void ClearBtnClick();
  void ComputeBtnClick();
  void CopyBtnClick();
  void HelpBtnClick();
  void HideLogBtnClick();
  void DPSpinChange();

protected:
  // The end of every screen's construction: the first computation from the opening inputs.
  void FormCreate();
  // Builds the widgets of every row; the screen places them.
  void BuildRows(QWidget* parent);
  // The read-only check box a computation sets by name ("LeapYearCB").
  void addResultCheckBox(QCheckBox* box);

  // The computation over the inputs as the controls hold them.
  virtual ScreenOutput Compute() = 0;
  // Puts the inputs back to the screen's opening values.
  virtual void ClearInputs() = 0;
  // Leaving a typed-in result field: sets the inputs from its text and recomputes.
  virtual void EnterField(std::string_view field, const QString& typed) = 0;
  // The screen's own look beyond colour and hints: tab look, special days of its calendars.
  virtual void ApplyScreenPreferences() {}
  // The preferences of the screen's controls: calendar panels, number display of its fields.
  virtual void ApplyControlPreferences() {}

  bool eventFilter(QObject* watched, QEvent* event) override;

  QWidget* Body;

private:
  ResultRows FRows;
  std::vector<TResultRowWidgets> FRowWidgets;
  std::vector<QCheckBox*> FResultBoxes;
  std::string FSubject;
  bool FShowHints = true;
};
