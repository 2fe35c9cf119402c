#pragma once

#include <QString>
#include <QWidget>

// What the calculation host sees of a calculation screen. The host keeps the six screens in a
// list, shows one above the log and talks to it only through these operations; a screen never
// reaches the host itself but signals what it wants of it.
class TCalcScreen : public QWidget {
  Q_OBJECT

public:
  using QWidget::QWidget;

  // The whole calculation as one line: the subject text, then the checked rows in log order.
  virtual QString GetLogInfo() = 0;
  // The look and the number display from the preferences; ends with UpdateControls.
  virtual void UpdatePreferences() = 0;
  // The decimal places spin from "Decimal Places" and the Hide Log button from "Hide Log".
  virtual void UpdateSettings() = 0;
  // The host's own Hide Log item puts the screen's Hide Log button down.
  virtual void SetHideLogDown(bool down) = 0;

signals:
  // The screen's Hide Log button was clicked; `hidden` is its down state.
  void HideLogRequested(bool hidden);
};
