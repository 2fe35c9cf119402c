#pragma once

#include <QWidget>

class QAction;
class QLabel;
class QMenu;
class QToolBar;
class QToolButton;
class TLogMemo;

// The log panel under the calculation screens: the log toolbar across the top and the log memo
// filling the rest, with the memo's pop-up menu. The host wires the buttons and items.
class TLogPanel : public QWidget {
  Q_OBJECT

public:
  explicit TLogPanel(QWidget* parent = nullptr);

  static constexpr int DockHeight = 61;

  QToolBar* LogTB;
  QLabel* LogLbl;
  QToolButton* LogBtn;
  QToolButton* ClearLogBtn;
  QToolButton* CopyLogBtn;
  QToolButton* PrintLogBtn;
  QToolButton* SaveLogBtn;
  QToolButton* LogCommentsBtn;
  TLogMemo* TrailLB;

  QMenu* LogPM;
  QAction* LogConversion1;
  QAction* ClearLog1;
  QAction* CopyLog1;
  QAction* PrintLog1;
  QAction* SaveLog1;
  QAction* HideLog1;

private:
  QToolButton* AddButton(const QString& name, const QString& caption, const QString& icon,
                         const QString& hint, int width);
  void BuildMenu();
};
