#pragma once

#include "Clock.h"
#include "ConversionSettings.h"
#include "FormatSettings.h"
#include "MessageBoxes.h"
#include "QAVKITDateTime.h"

#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <string>
#include <vector>

// Error boxes recorded instead of shown, so that a test sees the message and where the focus
// went.
class RecordedErrors : public TQAVMessageBoxes {
public:
  RecordedErrors() { SetMessageBoxes(this); }
  ~RecordedErrors() override { SetMessageBoxes(nullptr); }
  void Info(const std::string&) override {}
  void Warning(const std::string&) override {}
  void Error(const std::string& text) override { Errors.push_back(text); }

  std::vector<std::string> Errors;
};

// The date controls are tested in the built-in English day-first locale (dd/mm/yyyy, hh:nn),
// with the library's two-digit-year rule at its defaults and today pinned to Monday 15 June
// 2026, 10:30.
inline void UseEnglishDatesOnPinnedDay() {
  CurrentFormatSettings() = FormatSettings{};
  TwoDigitYearMode = TQAV2DigitYr::edyCutOff;
  TwoDigitYearCutOff = 1920;
  BlankZeroResults = false;
  RaiseConvertErrors = true;
  PinClock(EncodeDateChecked(2026, 6, 15) + 10.5 / 24);
}

// Plays a key script into the focused widget as a user types it: plain characters one by one;
// a name in braces is a key, "Ctrl+" in front for a chord: {Tab} {Enter} {Esc} {Up} {Down}
// {PgUp} {PgDn} {Back} {End} {Home} {Ctrl+N} {Ctrl+A} {Ctrl+PgUp} {Ctrl+PgDn}.
inline void TypeKeys(QWidget* fallback, const QString& script) {
  static const QRegularExpression token(QStringLiteral(R"(\{(Ctrl\+)?([^}]+)\}|(.))"));
  static const QHash<QString, Qt::Key> keys{
      {QStringLiteral("Tab"), Qt::Key_Tab},       {QStringLiteral("Enter"), Qt::Key_Return},
      {QStringLiteral("Esc"), Qt::Key_Escape},    {QStringLiteral("Up"), Qt::Key_Up},
      {QStringLiteral("Down"), Qt::Key_Down},     {QStringLiteral("PgUp"), Qt::Key_PageUp},
      {QStringLiteral("PgDn"), Qt::Key_PageDown}, {QStringLiteral("Back"), Qt::Key_Backspace},
      {QStringLiteral("End"), Qt::Key_End},       {QStringLiteral("Home"), Qt::Key_Home},
      {QStringLiteral("N"), Qt::Key_N},           {QStringLiteral("A"), Qt::Key_A}};
  for (const QRegularExpressionMatch& match : token.globalMatch(script)) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : fallback;
    if (!match.captured(3).isEmpty()) {
      QTest::keyClicks(target, match.captured(3));
      continue;
    }
    const Qt::KeyboardModifiers modifiers =
        match.captured(1).isEmpty() ? Qt::NoModifier : Qt::ControlModifier;
    QVERIFY2(keys.contains(match.captured(2)),
             qPrintable(QStringLiteral("unknown key ") + match.captured(2)));
    QTest::keyClick(target, keys.value(match.captured(2)), modifiers);
  }
}

// A shown, active window with a field before the control under test and one after it, so that
// the focus moves as it does for a user.
template <typename Control> class ControlForm {
public:
  ControlForm() : control(new Control(&window)) {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(previous);
    layout->addWidget(control);
    layout->addWidget(next);
    window.show();
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowActive(&window))
      qWarning("the test window did not become active");
  }

  // Focus into the control with all of its text selected, as Tab leaves it.
  void Enter() {
    control->setFocus(Qt::TabFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
      edit->selectAll();
  }

  QWidget window;
  QLineEdit* previous = new QLineEdit(&window);
  Control* control;
  QLineEdit* next = new QLineEdit(&window);
};

// Whether the focus is inside `widget` (the widget itself or the edit it embeds).
inline bool HasFocusIn(const QWidget* widget) {
  const QWidget* focus = QApplication::focusWidget();
  return focus && (focus == widget || widget->isAncestorOf(focus));
}
