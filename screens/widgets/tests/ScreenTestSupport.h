#pragma once

#include "Clock.h"
#include "FormatSettings.h"
#include "GenPref.h"
#include "MessageBoxes.h"
#include "QAVKITDateTime.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <string>
#include <vector>

// What the screens' tests share: English day-month-year dates, the clock on 30 May 2012 at
// noon, default preferences, and the error boxes recorded instead of shown.
class RecordingBoxes : public TQAVMessageBoxes {
public:
  std::vector<std::string> Errors;
  void Info(const std::string&) override {}
  void Warning(const std::string&) override {}
  void Error(const std::string& text) override { Errors.push_back(text); }
};

inline void PinTestWorld() {
  CurrentFormatSettings() = FormatSettings{};
  PinClock(EncodeDateChecked(2012, 5, 30) + 0.5);
  Preferences() = TPreferences{};
}

// Shows a screen in its own active window, so that typing and leaving fields works as for a user.
inline bool ShowActive(QWidget& screen) {
  screen.resize(1000, 640);
  screen.show();
  QApplication::setActiveWindow(&screen);
  return QTest::qWaitForWindowActive(&screen);
}

// Replaces the text of an edit by typing, then leaves it with Tab.
inline void TypeAndLeave(QLineEdit& edit, const QString& text) {
  edit.setFocus();
  edit.selectAll();
  QTest::keyClick(&edit, Qt::Key_Delete);
  QTest::keyClicks(&edit, text);
  QTest::keyClick(&edit, Qt::Key_Tab);
}
