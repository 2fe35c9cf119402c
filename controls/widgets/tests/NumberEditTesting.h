#pragma once

#include "ConversionSettings.h"
#include "FormatSettings.h"
#include "MessageBoxes.h"

#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <string>
#include <vector>

// Error boxes recorded instead of shown, so that a test sees the message and the focus.
class RecordedBoxes : public TQAVMessageBoxes {
public:
  RecordedBoxes() { SetMessageBoxes(this); }
  ~RecordedBoxes() override { SetMessageBoxes(nullptr); }
  void Info(const std::string&) override {}
  void Warning(const std::string&) override {}
  void Error(const std::string& text) override { Errors.push_back(text); }

  std::vector<std::string> Errors;
};

// The number edits are tested with the built-in English separators ("," groups, "." is the
// decimal separator) and both process-wide number switches off.
inline void UseEnglishNumbers() {
  CurrentFormatSettings() = FormatSettings{};
  BlankZeroResults = false;
  ShowPlusSign = false;
}

// Plays a key script into the focused widget the way a user types it: plain characters are
// typed one by one; a name in braces is a key, with "Ctrl+" or "Shift+" in front for a chord:
// {Left} {Right} {Home} {End} {Back} {Del} {Enter} {Esc} {Up} {Down} {PgUp} {PgDn} {Tab},
// {Ctrl+N}, {Ctrl+A}, {Ctrl+V}, {Shift+Left}, {Num.} (the keypad's decimal key).
inline void TypeKeys(QWidget* widget, const QString& script) {
  static const QRegularExpression token(QStringLiteral(R"(\{((?:Ctrl\+|Shift\+)*)([^}]+)\}|(.))"));
  static const QHash<QString, Qt::Key> keys{{QStringLiteral("Left"), Qt::Key_Left},
                                            {QStringLiteral("Right"), Qt::Key_Right},
                                            {QStringLiteral("Home"), Qt::Key_Home},
                                            {QStringLiteral("End"), Qt::Key_End},
                                            {QStringLiteral("Back"), Qt::Key_Backspace},
                                            {QStringLiteral("Del"), Qt::Key_Delete},
                                            {QStringLiteral("Enter"), Qt::Key_Return},
                                            {QStringLiteral("Esc"), Qt::Key_Escape},
                                            {QStringLiteral("Up"), Qt::Key_Up},
                                            {QStringLiteral("Down"), Qt::Key_Down},
                                            {QStringLiteral("PgUp"), Qt::Key_PageUp},
                                            {QStringLiteral("PgDn"), Qt::Key_PageDown},
                                            {QStringLiteral("Tab"), Qt::Key_Tab},
                                            {QStringLiteral("N"), Qt::Key_N},
                                            {QStringLiteral("A"), Qt::Key_A},
                                            {QStringLiteral("V"), Qt::Key_V},
                                            {QStringLiteral("Num."), Qt::Key_Period}};
  for (const QRegularExpressionMatch& match : token.globalMatch(script)) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : widget;
    if (!match.captured(3).isEmpty()) {
      QTest::keyClick(target, match.captured(3)[0].toLatin1());
      continue;
    }
    Qt::KeyboardModifiers modifiers;
    if (match.captured(1).contains(QStringLiteral("Ctrl")))
      modifiers |= Qt::ControlModifier;
    if (match.captured(1).contains(QStringLiteral("Shift")))
      modifiers |= Qt::ShiftModifier;
    const QString name = match.captured(2);
    if (name == QStringLiteral("Num."))
      modifiers |= Qt::KeypadModifier;
    QVERIFY2(keys.contains(name), qPrintable(QStringLiteral("unknown key ") + name));
    QTest::keyClick(target, keys.value(name), modifiers);
  }
}

// A shown, active window with a field before the control under test and one after it, so that
// focus moves as it does for a user.
template <typename Control> class TestForm {
public:
  TestForm() : control(new Control(&window)) {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(previous);
    layout->addWidget(control);
    layout->addWidget(next);
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
      qWarning("test window not active");
  }

  void Enter() { control->setFocus(Qt::TabFocusReason); }
  void Leave() { next->setFocus(Qt::TabFocusReason); }
  bool ControlHasFocus() const { return control->hasFocus(); }

  QWidget window;
  QLineEdit* previous = new QLineEdit(&window);
  Control* control;
  QLineEdit* next = new QLineEdit(&window);
};
