#pragma once

#include "LogSaveDialog.h"

#include <QWidget>

#include <array>
#include <functional>

class QKeyEvent;
class QStackedWidget;
class QToolButton;
class TCalcScreen;
class TLogPanel;

// Builds the screen of a module number (1..6) inside a parent; null for a screen this build
// does not have.
using TScreenFactory = std::function<TCalcScreen*(int module, QWidget* parent)>;

// The calculation host: the six calculation screens in a display area of their own, one of them
// shown, and under it the log with its toolbar. It stays in the main window for the whole run.
class TDoCalcsForm : public QWidget {
  Q_OBJECT

public:
  explicit TDoCalcsForm(QWidget* parent = nullptr);
  // The screens come from `factory`, which is asked for each module once, at first activation.
  explicit TDoCalcsForm(TScreenFactory factory, QWidget* parent = nullptr);
  ~TDoCalcsForm() override;

  static constexpr int ScreenCount = 6;

  QStackedWidget* CalcFD;
  TLogPanel* LogPanel;

  // Shows the screen of a module number; a number outside 1..6 shows module 1. A module whose
  // screen this build lacks keeps the screen shown.
  void ChooseCalculator(int vCalcMode);
  void UpdatePreferences();
  void UpdateSettings();

  // The screen of a module number, null before first activation or when the build lacks it.
  TCalcScreen* screen(int module) const;
  TCalcScreen* shownScreen() const;
  // The lines of the log, in order of transfer.
  const QStringList& logLines() const;
  // Writes the log to a file as Save does after the dialog; a failure reaches the user as an
  // error message and leaves the log as it was.
  void SaveLogTo(const QString& fileName);
  TLogSaveDialog& saveDialog() { return FSaveDialog; }

public slots:
  // "Hide Log" := Down (a screen's Hide Log button: down = hidden); lays out again.
  void HideLogUpdate(bool Down);
  void LogBtnClick();
  void ClearLogBtnClick();
  void CopyLogBtnClick();
  void PrintLogBtnClick();
  void SaveLogBtnClick();
  void LogCommentsBtnClick();
  void HideLog1Click();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  void FormCreate();
  void FormActivate();
  void FormDestroy();
  void FormResize();
  // The log button a key presses, or null when the host leaves the key alone.
  QToolButton* KeyButton(const QKeyEvent& key) const;
  void ApplyFormColor(QWidget* widget);

  TScreenFactory FFactory;
  std::array<TCalcScreen*, ScreenCount> FScreens{};
  bool FFirstActivation = true;
  bool FShowHints = true;
  TLogSaveDialog FSaveDialog;
};
