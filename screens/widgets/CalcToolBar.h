#pragma once

#include <QToolBar>

struct ScreenInfo;
class QLabel;
class QToolButton;
class TQAVPosSpinEdit;

// The toolbar MainTB of a calculation screen: its picture and title, Copy, Clear and Compute,
// the decimal places spin (shown only on the screens that show decimals), Hide Log and Help.
class TCalcToolBar : public QToolBar {
  Q_OBJECT

public:
  TCalcToolBar(const ScreenInfo& screen, QWidget* parent);

  static constexpr int BarHeight = 61;
  static constexpr int MaxDecimalPlaces = 18;

  QLabel* Picture;
  QLabel* ToolLbl;
  QToolButton* CopyBtn;
  QToolButton* ClearBtn;
  QToolButton* ComputeBtn;
  QLabel* DecimalsLbl;
  TQAVPosSpinEdit* DPSpin;
  QToolButton* HideLogBtn;
  QToolButton* HelpBtn;

private:
  QToolButton* AddButton(const QString& name, const QString& caption, int width, const QIcon& icon,
                         const QString& hint);
};
