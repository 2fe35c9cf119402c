/*
 * Exercises the entry edits, their shared link object and a check box through Qt Test. Each slot
 * builds its own window, link and data rows, simulates keys, clicks, mouse moves, menus or drops,
 * and then checks text, null state, focus, signals and colours. A whole-number subclass of the
 * base edit supplies conversion, display, character filtering and a 0..100 bounds check, which
 * lets the base class's exit cycle run against real values. Error boxes go to a recorder for the
 * lifetime of a guard, so tests compare their texts instead of showing them. Each data function
 * feeds the slot of the same name, and the QFETCH order and types must match its addColumn calls.
 */
#include "BoundsMessage.h"
#include "Errors.h"
#include "KronvelApplication.h"
#include "MessageBoxes.h"
#include "QAVBaseEdit.h"
#include "QAVCheckBox.h"
#include "QAVKITEdit.h"
#include "QAVUICtrl.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

namespace {

// Message sink installed through BoxesGuard. Info and warning texts are dropped, and error texts
// are appended in order, so a test can check both how many errors were raised and what the last
// one said.
class RecordingBoxes : public TQAVMessageBoxes {
public:
  // Every error text in the order raised; the exit tests compare the last entry and require the
  // size to be 0 or 1.
  std::vector<std::string> Errors;
  void Info(const std::string&) override {}
  void Warning(const std::string&) override {}
  void Error(const std::string& text) override { Errors.push_back(text); }
};

// A whole-number edit in the shape of the real value edits: digits and "-" only, a value read
// from the text, an error raised on exit when the text is no number, and bounds 0..100.
class NumberEdit : public TQAVBaseEdit {
public:
  using TQAVBaseEdit::TQAVBaseEdit;
  // The last number read by ConvertText, or 0 when the text is no number. DoDisplay writes it
  // back, so reformatting such as "050" to "50" comes from this field.
  int Value = 0;
  int Conversions = 0;

protected:
  // Reads the text as an int, and on failure Value falls to 0. It throws only when the text is
  // non-empty and CheckForErrors() allows it, so an empty field converts to 0 silently. Focus is
  // taken back before the throw so the edit keeps it. Example: "1-2" fails toInt, Value becomes 0,
  // and with checks on the box reads "Invalid Number 1-2".
  void ConvertText() override {
    ++Conversions;
    bool ok = false;
    const int read = text().toInt(&ok);
    Value = ok ? read : 0;
    if (!ok && !text().isEmpty() && CheckForErrors()) {
      setFocus();
      throw EConvertError("Invalid Number " + text().toStdString());
    }
  }
  // Shows an empty text for 0 when the effective blank-when-zero rule holds, otherwise the decimal
  // form; effectiveBlankRules relies on this to see a stored "0" vanish.
  void DoDisplay() override {
    PutText(Value == 0 && EffectiveBlankWhenZero() ? QString() : QString::number(Value));
  }
  // Filter for typed characters. Digits and '-' pass, so "1-2" can be typed even though it is no
  // number, while letters and '.' are refused unless the filter is switched off.
  bool IsValidChar(QChar ch) const override { return ch.isDigit() || ch == u'-'; }
  // Checks Value, not the text, against 0..100 and reports only when the result is something other
  // than evtNone. For example, 500 gives the above-upper message that exitCycle compares.
  void ValidateBounds() override {
    const TQAVBoundsValidationtype type = IntBoundsCheck(Value, 0, 100);
    if (type != TQAVBoundsValidationtype::evtNone)
      ReportBoundsError(QString::fromStdString(IntBoundsMessage(type, 0, 100)), type);
  }
};

// The settings of the data module's two links.
void SetUpInputLink(TQAVUICtrl& link) { link.SetNullStr(QStringLiteral("<unavailable>")); }
// Same kind of null text as the input link, but keyboard nulling is forbidden. That is why Ctrl+N
// does nothing on result-linked edits and can reach a window shortcut instead.
void SetUpResultLink(TQAVUICtrl& link) {
  link.SetNullStr(QStringLiteral("<empty>"));
  link.SetAllowKbdNull(false);
}

// A shown, active window with three number edits in a column, the first focused.
struct EditWindow {
  // Owns the layout and the three edits through Qt parenting, so the raw pointers below stay valid
  // exactly as long as this struct.
  QWidget Window;
  NumberEdit* First;
  NumberEdit* Middle;
  NumberEdit* Last;

  // Object names are set because FocusName reports the focused widget by name. Creation order
  // gives the default tab chain First, Middle, Last, which the Tab, Enter and arrow tests depend
  // on.
  EditWindow() {
    auto* column = new QVBoxLayout(&Window);
    First = new NumberEdit(&Window);
    Middle = new NumberEdit(&Window);
    Last = new NumberEdit(&Window);
    First->setObjectName("First");
    Middle->setObjectName("Middle");
    Last->setObjectName("Last");
    column->addWidget(First);
    column->addWidget(Middle);
    column->addWidget(Last);
  }

  // Returns false if the window never becomes active, so callers wrap it in QVERIFY; keyboard
  // input only reaches an active window. It then focuses Middle and reports whether Middle really
  // holds focus.
  bool Show() {
    Window.show();
    Window.activateWindow();
    if (!QTest::qWaitForWindowActive(&Window))
      return false;
    Middle->setFocus();
    return Middle->hasFocus();
  }

  // Yields "none" when no widget has focus, so a lost focus fails the comparison with a readable
  // value instead of dereferencing null.
  QString FocusName() const {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("none");
  }
};

// Installs the recorder as the message-box sink and clears it with nullptr on destruction. Tests
// declare it after the recorder, so it is destroyed first and the sink never points at a dead
// recorder.
class BoxesGuard {
public:
  explicit BoxesGuard(RecordingBoxes& boxes) { SetMessageBoxes(&boxes); }
  ~BoxesGuard() { SetMessageBoxes(nullptr); }
};

} // namespace

class EntryEditsTest : public QObject {
  Q_OBJECT

private slots:
  // Rows cover the three link choices plus read-only and a usage without blank/null. The last row
  // shows that dropping eutBlank_Null from the usage makes the edit ignore the result link's
  // keyboard ban and use its own "n/a".
  void ctrlNFollowsTheLink_data() {
    QTest::addColumn<int>("link"); // 0 none, 1 input link, 2 result link
    QTest::addColumn<bool>("withoutBlankNullUsage");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("becomesNull");
    QTest::addColumn<QString>("shown");
    QTest::newRow("input link nulls, shows <unavailable>")
        << 1 << false << false << true << "<unavailable>";
    QTest::newRow("result link ignores Ctrl+N") << 2 << false << false << false << "42";
    QTest::newRow("read-only field ignores Ctrl+N") << 1 << false << true << false << "42";
    QTest::newRow("unlinked uses own null text") << 0 << false << false << true << "n/a";
    QTest::newRow("result link without blank usage: own rules")
        << 2 << true << false << true << "n/a";
  }
  // The edit starts at "42" with its own null text "n/a". After Ctrl+N, a nulled edit shows the
  // link's null text, or "n/a" when unlinked or when the usage excludes blank/null. It emits
  // OnNull once and returns an empty Text(). Read-only wins over the link.
  void ctrlNFollowsTheLink() {
    QFETCH(int, link);
    QFETCH(bool, withoutBlankNullUsage);
    QFETCH(bool, readOnly);
    QFETCH(bool, becomesNull);
    QFETCH(QString, shown);
    TQAVUICtrl input, result;
    SetUpInputLink(input);
    SetUpResultLink(result);
    EditWindow w;
    NumberEdit& edit = *w.Middle;
    edit.SetNullStr(QStringLiteral("n/a"));
    // The nested conditional maps the row code to a link pointer; nullptr leaves the edit on its
    // own settings.
    edit.SetUICtrl(link == 1 ? &input : link == 2 ? &result : nullptr);
    if (withoutBlankNullUsage)
      edit.SetUIUsage(TQAVUIUsage::All().Without(TQAVUIUsageType::eutBlank_Null));
    // The text is put in before read-only is set, so the read-only row also starts from "42".
    edit.SetText(QStringLiteral("42"));
    edit.setReadOnly(readOnly);
    QVERIFY(w.Show());
    // The spy is created after Show, so only the Ctrl+N press can be counted.
    QSignalSpy nulls(&edit, &TQAVCustomEdit::OnNull);
    QTest::keyClick(&edit, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(edit.Null(), becomesNull);
    QCOMPARE(edit.text(), shown);
    QCOMPARE(nulls.count(), becomesNull ? 1 : 0);
    // Text() is the value text and is empty while null, whereas text() is the widget display that
    // can hold the null string.
    QCOMPARE(edit.Text(), becomesNull ? QString() : QStringLiteral("42"));
  }

  void ctrlNBeforeWindowShortcuts_data() {
    QTest::addColumn<bool>("resultLink");
    QTest::addColumn<bool>("null");
    QTest::addColumn<int>("shortcutRuns");
    QTest::newRow("input link takes Ctrl+N") << false << true << 0;
    QTest::newRow("result link leaves it to the window") << true << false << 1;
  }
  // A window action bound to Ctrl+N competes with the edit. Under the input link the edit consumes
  // the key and the action runs 0 times. Under the result link, which forbids keyboard nulls, the
  // shortcut fires once and the edit stays non-null.
  void ctrlNBeforeWindowShortcuts() {
    QFETCH(bool, resultLink);
    QFETCH(bool, null);
    QFETCH(int, shortcutRuns);
    TQAVUICtrl input, result;
    SetUpInputLink(input);
    SetUpResultLink(result);
    EditWindow w;
    // Parented to the window so it is freed with it, and added to the window so its shortcut is
    // active while the window has focus.
    auto* action = new QAction(&w.Window);
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    w.Window.addAction(action);
    QSignalSpy runs(action, &QAction::triggered);
    w.Middle->SetUICtrl(resultLink ? &result : &input);
    w.Middle->SetText(QStringLiteral("42"));
    QVERIFY(w.Show());
    QTest::keyClick(w.Middle, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(w.Middle->Null(), null);
    QCOMPARE(runs.count(), shortcutRuns);
  }

  void typingIntoNull_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("null");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("value");
    QTest::newRow("digit replaces the null text") << "7" << false << "7" << 7;
    QTest::newRow("two digits make a fresh entry") << "42" << false << "42" << 42;
    QTest::newRow("rejected letter keeps null and value") << "x" << true << "<unavailable>" << 13;
  }
  // The edit starts null over a stored 13. The first accepted character replaces the null display
  // rather than being appended to it, and Value follows the typed number. A refused letter leaves
  // the null text on screen and Value at 13.
  void typingIntoNull() {
    QFETCH(QString, keys);
    QFETCH(bool, null);
    QFETCH(QString, shown);
    QFETCH(int, value);
    TQAVUICtrl input;
    SetUpInputLink(input);
    EditWindow w;
    w.Middle->SetUICtrl(&input);
    w.Middle->SetText(QStringLiteral("13"));
    w.Middle->SetNull(true);
    QVERIFY(w.Show());
    // Confirms the starting point: the input link's null text is on screen before any key is
    // pressed.
    QCOMPARE(w.Middle->text(), QStringLiteral("<unavailable>"));
    QTest::keyClicks(w.Middle, keys);
    QCOMPARE(w.Middle->Null(), null);
    QCOMPARE(w.Middle->text(), shown);
    QCOMPARE(w.Middle->Value, value);
  }

  void deletingFromNullStartsAfresh_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("backspace") << int(Qt::Key_Backspace);
    QTest::newRow("delete") << int(Qt::Key_Delete);
  }
  // Backspace or Delete on a null edit should clear the whole field and end the null state, rather
  // than remove one character of the null text.
  void deletingFromNullStartsAfresh() {
    QFETCH(int, key);
    TQAVUICtrl input;
    SetUpInputLink(input);
    EditWindow w;
    w.Middle->SetUICtrl(&input);
    w.Middle->SetNull(true);
    QVERIFY(w.Show());
    // Position 5 is inside "<unavailable>", so a plain one-character delete would leave a
    // fragment; the test expects an empty text instead.
    w.Middle->setCursorPosition(5);
    QTest::keyClick(w.Middle, Qt::Key(key));
    QCOMPARE(w.Middle->text(), QString());
    QVERIFY(!w.Middle->Null());
  }

  // Worked rows, each starting from Value 5. With default link settings, setting the null text
  // itself keeps null, and "" leaves null and redisplays 0. With blank-when-null, the empty string
  // becomes the null marker, so "" keeps null, and "<unavailable>" is ordinary text that converts
  // to 0. With blank-is-null, an empty SetText nulls an edit that held 5.
  void setTextOnNullEdit_data() {
    QTest::addColumn<bool>("blankWhenNull");
    QTest::addColumn<bool>("blankIsNull");
    QTest::addColumn<bool>("startNull");
    QTest::addColumn<QString>("newText");
    QTest::addColumn<bool>("null");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("value");
    QTest::newRow("the null text keeps null and the value")
        << false << false << true << "<unavailable>" << true << "<unavailable>" << 5;
    QTest::newRow("another text leaves null")
        << false << false << true << "12" << false << "12" << 12;
    QTest::newRow("empty leaves null, value redisplayed")
        << false << false << true << "" << false << "0" << 0;
    QTest::newRow("blank-when-null: empty keeps null")
        << true << false << true << "" << true << "" << 5;
    QTest::newRow("blank-when-null: the null text leaves null")
        << true << false << true << "<unavailable>" << false << "0" << 0;
    QTest::newRow("blank-is-null: empty nulls a value")
        << false << true << false << "" << true << "<unavailable>" << 5;
  }
  // No window is needed because SetText works without focus. OnNullChange must fire exactly when
  // the null state flips, counted only from after the setup calls.
  void setTextOnNullEdit() {
    QFETCH(bool, blankWhenNull);
    QFETCH(bool, blankIsNull);
    QFETCH(bool, startNull);
    QFETCH(QString, newText);
    QFETCH(bool, null);
    QFETCH(QString, shown);
    QFETCH(int, value);
    TQAVUICtrl input;
    SetUpInputLink(input);
    input.SetBlankWhenNull(blankWhenNull);
    input.SetBlankIsNull(blankIsNull);
    NumberEdit edit;
    edit.SetUICtrl(&input);
    edit.SetText(QStringLiteral("5"));
    edit.SetNull(startNull);
    QSignalSpy changes(&edit, &TQAVCustomEdit::OnNullChange);
    edit.SetText(newText);
    QCOMPARE(edit.Null(), null);
    QCOMPARE(edit.text(), shown);
    QCOMPARE(changes.count(), startNull == null ? 0 : 1);
    QCOMPARE(edit.Value, value);
  }

  // Middle gets "5" typed, then one key. With the link's EnterAsTab and ArrowsAsTab on, Enter,
  // keypad Enter and Down move to Last, and Up moves to First. With both off, focus stays on
  // Middle. Escape keeps focus and restores the empty text from before the typing.
  void navigationKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("linkSwitchesOff");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("text");
    QTest::newRow("Enter moves on") << int(Qt::Key_Return) << false << "Last"
                                    << "5";
    QTest::newRow("keypad Enter moves on") << int(Qt::Key_Enter) << false << "Last"
                                           << "5";
    QTest::newRow("Down moves on") << int(Qt::Key_Down) << false << "Last"
                                   << "5";
    QTest::newRow("Up moves back") << int(Qt::Key_Up) << false << "First"
                                   << "5";
    QTest::newRow("Enter stays when the link says no") << int(Qt::Key_Return) << true << "Middle"
                                                       << "5";
    QTest::newRow("Down stays when the link says no") << int(Qt::Key_Down) << true << "Middle"
                                                      << "5";
    QTest::newRow("Esc undoes the typing") << int(Qt::Key_Escape) << false << "Middle"
                                           << "";
  }
  void navigationKeys() {
    QFETCH(int, key);
    QFETCH(bool, linkSwitchesOff);
    QFETCH(QString, focus);
    QFETCH(QString, text);
    TQAVUICtrl input;
    // Only the tab behaviour is set on this link, as the inverse of the row flag; null settings
    // keep their defaults.
    input.SetEnterAsTab(!linkSwitchesOff);
    input.SetArrowsAsTab(!linkSwitchesOff);
    EditWindow w;
    w.Middle->SetUICtrl(&input);
    QVERIFY(w.Show());
    QTest::keyClicks(w.Middle, QStringLiteral("5"));
    QTest::keyClick(w.Middle, Qt::Key(key));
    QCOMPARE(w.FocusName(), focus);
    QCOMPARE(w.Middle->text(), text);
  }

  void readOnlyLeftOutOfTabChain_data() {
    QTest::addColumn<bool>("noTabStopOnReadOnly");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("afterTab");
    QTest::newRow("read-only skipped") << true << true << "Last";
    QTest::newRow("read-only kept when the link says so") << false << true << "Middle";
    QTest::newRow("editable again takes the tab") << true << false << "Middle";
  }
  // Tab from First should skip a read-only Middle only when the link sets NoTabStopOnReadOnly.
  void readOnlyLeftOutOfTabChain() {
    QFETCH(bool, noTabStopOnReadOnly);
    QFETCH(bool, readOnly);
    QFETCH(QString, afterTab);
    TQAVUICtrl input;
    input.SetNoTabStopOnReadOnly(noTabStopOnReadOnly);
    EditWindow w;
    w.Middle->SetUICtrl(&input);
    // Going read-only first and then to the row's value checks that turning read-only off restores
    // the tab stop, not just that the initial state is right.
    w.Middle->setReadOnly(true);
    w.Middle->setReadOnly(readOnly);
    QVERIFY(w.Show());
    w.First->setFocus();
    QTest::keyClick(w.First, Qt::Key_Tab);
    QCOMPARE(w.FocusName(), afterTab);
  }

  void readOnlySwallowsEditing_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("digit") << int(Qt::Key_5) << int(Qt::NoModifier);
    QTest::newRow("Delete") << int(Qt::Key_Delete) << int(Qt::NoModifier);
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier);
    QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << int(Qt::ShiftModifier);
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+X") << int(Qt::Key_X) << int(Qt::ControlModifier);
  }
  // Every editing key, including the clipboard shortcuts, must leave "12" in the edit and "99" on
  // the clipboard. Ctrl+X could change the clipboard, and Shift+Insert and Ctrl+V would paste.
  void readOnlySwallowsEditing() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    // The clipboard is primed with a known text so that both a paste and a cut would be visible.
    QGuiApplication::clipboard()->setText(QStringLiteral("99"));
    EditWindow w;
    w.Middle->SetText(QStringLiteral("12"));
    w.Middle->setReadOnly(true);
    QVERIFY(w.Show());
    // Selecting all means any key that got through would replace or cut the whole text.
    w.Middle->selectAll();
    QTest::keyClick(w.Middle, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(w.Middle->text(), QStringLiteral("12"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("99"));
  }

  // Ctrl+V on a null edit replaces the null display with the clipboard text and converts it,
  // giving Value 31. It also marks the edit modified instead of inserting into "<unavailable>".
  void pasteIntoNullStartsAfresh() {
    QGuiApplication::clipboard()->setText(QStringLiteral("31"));
    TQAVUICtrl input;
    SetUpInputLink(input);
    EditWindow w;
    w.Middle->SetUICtrl(&input);
    w.Middle->SetNull(true);
    QVERIFY(w.Show());
    QTest::keyClick(w.Middle, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(!w.Middle->Null());
    QCOMPARE(w.Middle->text(), QStringLiteral("31"));
    QCOMPARE(w.Middle->Value, 31);
    QVERIFY(w.Middle->isModified());
  }

  // The same as keyboard paste, but through the context menu. The zero-delay timer is queued
  // before the request so that it runs while the menu is up. It triggers the entry whose shortcut
  // is the standard Paste and closes the menu. The checks after sendEvent expect AfterContextMenu
  // to have fired once by then.
  void menuPasteIntoNullStartsAfresh() {
    QGuiApplication::clipboard()->setText(QStringLiteral("64"));
    TQAVUICtrl input;
    SetUpInputLink(input);
    EditWindow w;
    w.Middle->SetUICtrl(&input);
    w.Middle->SetNull(true);
    QSignalSpy closed(w.Middle, &TQAVCustomEdit::AfterContextMenu);
    QVERIFY(w.Show());
    // With the caret at the end a plain paste would append to the null text.
    w.Middle->end(false);
    QTimer::singleShot(0, [] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      // On failure QVERIFY returns from the lambda and marks the test failed, so the later menu
      // calls are not reached.
      QVERIFY(menu);
      for (QAction* action : menu->actions())
        if (action->shortcut() == QKeySequence(QKeySequence::Paste))
          action->trigger();
      menu->close();
    });
    const QPoint at(4, 4);
    // A keyboard-reason request at a point inside the edit, with the global position derived from
    // that point.
    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, w.Middle->mapToGlobal(at));
    QApplication::sendEvent(w.Middle, &request);
    QCOMPARE(closed.count(), 1);
    QVERIFY(!w.Middle->Null());
    QCOMPARE(w.Middle->text(), QStringLiteral("64"));
  }

  // A synthetic drag-enter and then a drop of "77" at the edit's centre, in the order a real drag
  // delivers them. The expected result is that null is cleared and text and Value are 77, instead
  // of the text landing inside the null display.
  void dropIntoNullStartsAfresh() {
    TQAVUICtrl input;
    SetUpInputLink(input);
    EditWindow w;
    w.Middle->SetUICtrl(&input);
    w.Middle->SetNull(true);
    QVERIFY(w.Show());
    QMimeData dragged;
    dragged.setText(QStringLiteral("77"));
    const QPointF at(w.Middle->width() / 2, w.Middle->height() / 2);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &dragged, Qt::LeftButton, {});
    QApplication::sendEvent(w.Middle, &enter);
    QDropEvent drop(at, Qt::CopyAction, &dragged, Qt::LeftButton, {});
    QApplication::sendEvent(w.Middle, &drop);
    QVERIFY(!w.Middle->Null());
    QCOMPARE(w.Middle->text(), QStringLiteral("77"));
    QCOMPARE(w.Middle->Value, 77);
  }

  // Each row types into Middle and presses Tab. "050" reads as 50, which is in bounds, so focus
  // moves on and the display becomes "50". "500" is above 100, so a box is raised and focus stays.
  // With bounds off or FurtherChecking cleared, it leaves as typed. Handler 2 rewrites the text to
  // "50" before checking. With an OnBoundsError handler, no box appears, focus moves, and the
  // handler gets the typed text and type.
  void exitCycle_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("bounds");
    QTest::addColumn<int>("handler"); // 0 none, 1 FurtherChecking off, 2 rewrite to "50"
    QTest::addColumn<bool>("boundsHandler");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("boundsType");
    // The enum values are stored as int because the column is int; the slot casts the recorded
    // type the same way.
    const int none = int(TQAVBoundsValidationtype::evtNone);
    const int above = int(TQAVBoundsValidationtype::evtAboveUpper);
    const int below = int(TQAVBoundsValidationtype::evtBelowLower);
    QTest::newRow("in bounds, reformatted") << "050" << true << 0 << false << "Last"
                                            << "50"
                                            << "" << none;
    QTest::newRow("above bounds keeps focus, box")
        << "500" << true << 0 << false << "Middle"
        << "500"
        << "Your entered Value is above the acceptable limit of 100" << none;
    QTest::newRow("below bounds keeps focus, box")
        << "-1" << true << 0 << false << "Middle"
        << "-1"
        << "Your entered Value is below the acceptable limit of 0" << none;
    QTest::newRow("bounds off lets it go") << "500" << false << 0 << false << "Last"
                                           << "500"
                                           << "" << none;
    QTest::newRow("FurtherChecking off skips bounds") << "500" << true << 1 << false << "Last"
                                                      << "500"
                                                      << "" << none;
    // "1-2" converts to 0 with no box, so with FurtherChecking off, CheckForErrors() must be false
    // during ConvertText, and the redisplay shows "0".
    QTest::newRow("FurtherChecking off converts silently") << "1-2" << true << 1 << false << "Last"
                                                           << "0"
                                                           << "" << none;
    QTest::newRow("handler's text is checked") << "500" << true << 2 << false << "Last"
                                               << "50"
                                               << "" << none;
    QTest::newRow("OnBoundsError replaces the box") << "500" << true << 0 << true << "Last"
                                                    << "500"
                                                    << "" << above;
    QTest::newRow("OnBoundsError gets below") << "-5" << true << 0 << true << "Last"
                                              << "-5"
                                              << "" << below;
  }
  // The guard routes boxes to the recorder for this slot only. The closing checks all hinge on
  // whether focus left Middle: OnExit fires once and ConvertOK is true when it left, and Focused()
  // stays true when it did not.
  void exitCycle() {
    QFETCH(QString, typed);
    QFETCH(bool, bounds);
    QFETCH(int, handler);
    QFETCH(bool, boundsHandler);
    QFETCH(QString, focus);
    QFETCH(QString, shown);
    QFETCH(QString, box);
    QFETCH(int, boundsType);
    RecordingBoxes boxes;
    BoxesGuard guard(boxes);
    EditWindow w;
    NumberEdit& edit = *w.Middle;
    edit.SetBoundsEnabled(bounds);
    // OnExitStart hands the handler the text and a further-checking flag by reference. Handler 1
    // clears the flag, and handler 2 below replaces the text.
    if (handler == 1)
      connect(&edit, &TQAVBaseEdit::OnExitStart, [](QString&, bool& further) { further = false; });
    if (handler == 2)
      connect(&edit, &TQAVBaseEdit::OnExitStart, [](QString& text, bool&) { text = "50"; });
    int reportedType = int(TQAVBoundsValidationtype::evtNone);
    QString reportedValue;
    if (boundsHandler)
      connect(&edit, &TQAVBaseEdit::OnBoundsError,
              [&](const QString& value, TQAVBoundsValidationtype type) {
                reportedValue = value;
                reportedType = int(type);
              });
    QSignalSpy exits(&edit, &TQAVCustomStartEdit::OnExit);
    QVERIFY(w.Show());
    QTest::keyClicks(&edit, typed);
    QTest::keyClick(&edit, Qt::Key_Tab);
    QCOMPARE(w.FocusName(), focus);
    QCOMPARE(edit.text(), shown);
    // Only the last error is compared here; the next line also requires exactly one error, or none
    // when no box is expected.
    QCOMPARE(boxes.Errors.empty() ? QString() : QString::fromStdString(boxes.Errors.back()), box);
    QCOMPARE(int(boxes.Errors.size()), box.isEmpty() ? 0 : 1);
    QCOMPARE(reportedType, boundsType);
    if (boundsHandler)
      QCOMPARE(reportedValue, typed);
    // Focus anywhere other than Middle counts as having left the edit.
    const bool left = focus != QLatin1String("Middle");
    QCOMPARE(exits.count(), left ? 1 : 0);
    QCOMPARE(edit.ConvertOK(), left);
    QCOMPARE(edit.Focused(), !left);
  }

  void failedConversionOnExit_data() {
    QTest::addColumn<int>("handling"); // 0 error box, 1 OnConvertError, 2 IgnoreConvertError
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("handlerCalls");
    QTest::newRow("error box, focus kept") << 0 << "Middle"
                                           << "Invalid Number 1-2" << 0;
    QTest::newRow("OnConvertError instead of the box") << 1 << "Middle"
                                                       << "" << 1;
    QTest::newRow("IgnoreConvertError lets it go") << 2 << "Last"
                                                   << "" << 0;
  }
  // Typing "1-2" and pressing Tab makes ConvertText throw. By default a box with the text appears
  // and focus stays. An OnConvertError handler receives the text instead of the box, and focus
  // still stays. IgnoreConvertError lets focus move to Last with neither box nor handler.
  void failedConversionOnExit() {
    QFETCH(int, handling);
    QFETCH(QString, focus);
    QFETCH(QString, box);
    QFETCH(int, handlerCalls);
    RecordingBoxes boxes;
    BoxesGuard guard(boxes);
    EditWindow w;
    NumberEdit& edit = *w.Middle;
    edit.SetBoundsEnabled(true);
    edit.SetIgnoreConvertError(handling == 2);
    QStringList handled;
    if (handling == 1)
      connect(&edit, &TQAVBaseEdit::OnConvertError, [&](const QString& text) { handled << text; });
    // Spies on both edits. Middle's single OnEnter comes from the focus given during Show, and
    // Last's count shows whether focus really arrived there.
    QSignalSpy enters(&edit, &TQAVCustomStartEdit::OnEnter);
    QSignalSpy lastEnters(w.Last, &TQAVCustomStartEdit::OnEnter);
    QVERIFY(w.Show());
    QTest::keyClicks(&edit, QStringLiteral("1-2"));
    QTest::keyClick(&edit, Qt::Key_Tab);
    QCOMPARE(w.FocusName(), focus);
    QCOMPARE(edit.text(), QStringLiteral("1-2"));
    QCOMPARE(boxes.Errors.empty() ? QString() : QString::fromStdString(boxes.Errors.back()), box);
    QCOMPARE(int(handled.size()), handlerCalls);
    if (handlerCalls)
      QCOMPARE(handled.front(), QStringLiteral("1-2"));
    // Taking the focus back is no new arrival, and the field it was heading for never saw it.
    QCOMPARE(enters.count(), 1);
    QCOMPARE(lastEnters.count(), focus == QLatin1String("Last") ? 1 : 0);
    // Recovery: replacing the text with "12", which is inside 0..100, lets the next Tab leave
    // normally.
    if (focus == QLatin1String("Middle")) {
      // Mended, the edit is left normally.
      edit.selectAll();
      QTest::keyClicks(&edit, QStringLiteral("12"));
      QTest::keyClick(&edit, Qt::Key_Tab);
      QCOMPARE(w.FocusName(), QStringLiteral("Last"));
      QVERIFY(edit.ConvertOK());
    }
  }

  // Switching to another window is no exit: no conversion, no box, no OnExit, and no OnEnter
  // on the way back.
  void otherWindowIsNoExit() {
    // Bounds are on and an invalid "1-2" is typed, so any conversion triggered by deactivation
    // would raise a box; the test expects none.
    RecordingBoxes boxes;
    BoxesGuard guard(boxes);
    EditWindow w;
    w.Middle->SetBoundsEnabled(true);
    QSignalSpy enters(w.Middle, &TQAVCustomStartEdit::OnEnter);
    QSignalSpy exits(w.Middle, &TQAVCustomStartEdit::OnExit);
    QVERIFY(w.Show());
    QTest::keyClicks(w.Middle, QStringLiteral("1-2"));
    // A second top-level window. Activating it takes activation away from the edit window without
    // any Tab.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(boxes.Errors.empty());
    QCOMPARE(exits.count(), 0);
    // Focused() is the edit's own flag and is expected to stay set while its window is inactive.
    QVERIFY(w.Middle->Focused());
    w.Window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.Window));
    QVERIFY(w.Middle->hasFocus());
    // The count is still 1 because regaining activation adds no OnEnter.
    QCOMPARE(enters.count(), 1);
    QCOMPARE(w.Middle->text(), QStringLiteral("1-2"));
  }

  // Each keystroke changes the text, so two keys give two OnChange signals. "1-" is no number, so
  // Value falls to 0, yet no box appears and focus stays, so CheckForErrors() does not allow
  // errors while typing.
  void typingConvertsSilently() {
    RecordingBoxes boxes;
    BoxesGuard guard(boxes);
    EditWindow w;
    QSignalSpy changes(w.Middle, &TQAVBaseEdit::OnChange);
    QVERIFY(w.Show());
    QTest::keyClicks(w.Middle, QStringLiteral("1-"));
    QCOMPARE(w.Middle->Value, 0);
    QCOMPARE(changes.count(), 2);
    QVERIFY(boxes.Errors.empty());
    QCOMPARE(w.FocusName(), QStringLiteral("Middle"));
  }

  // Blank-is-null applies on leaving, not while editing. Erasing "8" leaves a non-null empty
  // field, and only the Tab turns it null with the null text shown.
  void blankIsNullOnExit() {
    TQAVUICtrl input;
    SetUpInputLink(input);
    input.SetBlankIsNull(true);
    EditWindow w;
    w.Middle->SetUICtrl(&input);
    w.Middle->SetText(QStringLiteral("8"));
    QVERIFY(w.Show());
    w.Middle->selectAll();
    QTest::keyClick(w.Middle, Qt::Key_Backspace);
    QVERIFY(!w.Middle->Null());
    QTest::keyClick(w.Middle, Qt::Key_Tab);
    QVERIFY(w.Middle->Null());
    QCOMPARE(w.Middle->text(), QStringLiteral("<unavailable>"));
  }

  void effectiveBlankRules_data() {
    QTest::addColumn<bool>("linked");
    QTest::addColumn<bool>("usageHasBlankNull");
    QTest::addColumn<bool>("useTypes");
    QTest::addColumn<bool>("linkSays");
    QTest::addColumn<bool>("ownSays");
    QTest::addColumn<bool>("effective");
    QTest::newRow("no link: own") << false << true << false << true << false << false;
    QTest::newRow("link with blank usage: link") << true << true << false << true << false << true;
    QTest::newRow("usage without blank: own, link says yes")
        << true << false << false << true << false << false;
    QTest::newRow("usage without blank: own, link says no")
        << true << false << false << false << true << true;
    QTest::newRow("types in blanks: plain edit takes the plain rule")
        << true << true << true << true << false << true;
  }
  // Unlinked, the edit uses its own blank-when-zero. Linked with blank/null in the usage, it takes
  // the link's setting. Without eutBlank_Null, it uses its own regardless of the link. With types
  // in blanks, the link's plain setting decides for this number edit, which is why the date
  // setting is always set opposite to it.
  void effectiveBlankRules() {
    QFETCH(bool, linked);
    QFETCH(bool, usageHasBlankNull);
    QFETCH(bool, useTypes);
    QFETCH(bool, linkSays);
    QFETCH(bool, ownSays);
    QFETCH(bool, effective);
    TQAVUICtrl link;
    link.SetUseTypesInBlanks(useTypes);
    link.SetBlankWhenZero(linkSays);
    link.SetDateBlankWhenZero(!linkSays);
    NumberEdit edit;
    edit.SetBlankWhenZero(ownSays);
    edit.SetUICtrl(linked ? &link : nullptr);
    if (!usageHasBlankNull)
      edit.SetUIUsage(TQAVUIUsage::All().Without(TQAVUIUsageType::eutBlank_Null));
    QCOMPARE(edit.EffectiveBlankWhenZero(), effective);
    // Putting "0" in and reading the display checks the rule end to end through DoDisplay.
    edit.SetText(QStringLiteral("0"));
    QCOMPARE(edit.text(), effective ? QString() : QStringLiteral("0"));
  }

  // When the link is destroyed, the edit must drop its pointer, so UICtrl() becomes nullptr and
  // the display falls back to the edit's own null text "none".
  void linkDestroyedFallsBack() {
    auto link = std::make_unique<TQAVUICtrl>();
    SetUpInputLink(*link);
    NumberEdit edit;
    edit.SetNullStr(QStringLiteral("none"));
    edit.SetUICtrl(link.get());
    edit.SetNull(true);
    QCOMPARE(edit.text(), QStringLiteral("<unavailable>"));
    link.reset();
    QCOMPARE(edit.UICtrl(), nullptr);
    QCOMPARE(edit.text(), QStringLiteral("none"));
  }

  // Passes if nothing crashes: a colour change on the link after the edit is gone must not reach
  // the deleted edit.
  void destroyedEditLeavesTheNotifyList() {
    TQAVUICtrl link;
    auto edit = std::make_unique<NumberEdit>();
    edit->SetUICtrl(&link);
    edit.reset();
    TQAVCompleteColorSet set;
    set.Flat = true;
    link.SetColorSet(set);
  }

  // OnColorSetChange fires once per real change, and setting an equal set again emits nothing.
  // Only edits whose usage includes eutColorSet take the read-write colour as their Base palette.
  void colorSetChangeRepaints() {
    TQAVUICtrl link;
    NumberEdit linked, own;
    linked.SetUICtrl(&link);
    own.SetUICtrl(&link);
    own.SetUIUsage(TQAVUIUsage::All().Without(TQAVUIUsageType::eutColorSet));
    QSignalSpy changes(&link, &TQAVUICtrl::OnColorSetChange);
    TQAVCompleteColorSet set = link.ColorSet();
    set.RWColor = RGBColor(10, 20, 30);
    link.SetColorSet(set);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(linked.palette().color(QPalette::Base), QColor(10, 20, 30));
    QVERIFY(own.palette().color(QPalette::Base) != QColor(10, 20, 30));
    link.SetColorSet(set);
    QCOMPARE(changes.count(), 1);
  }

  void focusAndHotColours_data() {
    QTest::addColumn<bool>("showFocus");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QColor>("background");
    QTest::newRow("focused with ShowFocus") << true << true << false << QColor(255, 255, 128);
    QTest::newRow("focused without ShowFocus") << false << true << false << QColor(255, 255, 255);
    QTest::newRow("read-only, not focused") << true << false << true << QColor(240, 255, 255);
    QTest::newRow("editable, not focused") << true << false << false << QColor(255, 255, 255);
  }
  // The read-write, read-only and focus colours are distinct, so the palette shows which state was
  // chosen. The focus colour appears only with ShowFocus, and the read-only colour only for
  // read-only. The style sheet must name the same colour.
  void focusAndHotColours() {
    QFETCH(bool, showFocus);
    QFETCH(bool, focused);
    QFETCH(bool, readOnly);
    QFETCH(QColor, background);
    TQAVUICtrl link;
    TQAVCompleteColorSet set;
    set.Flat = true;
    set.RWColor = RGBColor(255, 255, 255);
    set.ROColor = RGBColor(240, 255, 255);
    set.FocusColor = RGBColor(255, 255, 128);
    set.ShowFocus = showFocus;
    link.SetColorSet(set);
    EditWindow w;
    // Middle is linked too and takes focus in Show, so First stays unfocused unless the row
    // focuses it.
    for (NumberEdit* edit : {w.First, w.Middle})
      edit->SetUICtrl(&link);
    w.First->setReadOnly(readOnly);
    QVERIFY(w.Show());
    if (focused)
      w.First->setFocus();
    QCOMPARE(w.First->palette().color(QPalette::Base), background);
    QVERIFY(w.First->styleSheet().contains(background.name()));
  }

  void hotTracking_data() {
    QTest::addColumn<bool>("hotTracking");
    QTest::addColumn<QColor>("underMouse");
    QTest::newRow("hot tracking on") << true << QColor(0, 255, 255);
    QTest::newRow("hot tracking off") << false << QColor(255, 255, 255);
  }
  // When the mouse enters First, Base should switch to the hot colour only when HotTracking is
  // set. Moving on to Last restores the read-write colour. QTRY_COMPARE waits for the enter and
  // leave events to arrive.
  void hotTracking() {
    QFETCH(bool, hotTracking);
    QFETCH(QColor, underMouse);
    TQAVUICtrl link;
    TQAVCompleteColorSet set;
    set.RWColor = RGBColor(255, 255, 255);
    set.HotColor = RGBColor(0, 255, 255);
    set.HotTracking = hotTracking;
    link.SetColorSet(set);
    EditWindow w;
    w.First->SetUICtrl(&link);
    QVERIFY(w.Show());
    QSignalSpy enters(w.First, &TQAVCustomStartEdit::OnMouseEnter);
    QSignalSpy leaves(w.First, &TQAVCustomStartEdit::OnMouseExit);
    QTest::mouseMove(w.First, w.First->rect().center());
    QTRY_COMPARE(enters.count(), 1);
    QCOMPARE(w.First->palette().color(QPalette::Base), underMouse);
    QTest::mouseMove(w.Last, w.Last->rect().center());
    QTRY_COMPARE(leaves.count(), 1);
    QCOMPARE(w.First->palette().color(QPalette::Base), QColor(255, 255, 255));
  }

  void specialColours_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("linkSaysSpecial");
    QTest::addColumn<bool>("ownSaysSpecial");
    QTest::addColumn<bool>("customMenu");
    QTest::addColumn<bool>("special");
    const int none = int(TQAVSpecialColorType::escNone);
    const int event = int(TQAVSpecialColorType::escEvent);
    const int popup = int(TQAVSpecialColorType::escPopup);
    const int autoPopup = int(TQAVSpecialColorType::escAutoPopup);
    QTest::newRow("none never") << none << true << true << true << false;
    QTest::newRow("event asks the link") << event << true << false << false << true;
    QTest::newRow("event: the link says no") << event << false << true << false << false;
    QTest::newRow("popup with a menu") << popup << false << false << true << true;
    QTest::newRow("popup without a menu") << popup << false << false << false << false;
    QTest::newRow("auto popup: edits have none") << autoPopup << false << false << true << false;
  }
  // The special-colour type decides the outcome. escNone never colours. escEvent follows the
  // link's OnSpecialColor answer, not the edit's own handler in these rows. escPopup follows
  // whether the edit has a custom context menu. escAutoPopup gives edits no special colour.
  void specialColours() {
    QFETCH(int, type);
    QFETCH(bool, linkSaysSpecial);
    QFETCH(bool, ownSaysSpecial);
    QFETCH(bool, customMenu);
    QFETCH(bool, special);
    TQAVUICtrl link;
    TQAVCompleteColorSet set;
    set.RWColor = RGBColor(255, 255, 255);
    set.SpecialColor = RGBColor(192, 220, 192);
    set.SpecialType = TQAVSpecialColorType(type);
    link.SetColorSet(set);
    NumberEdit edit;
    connect(&link, &TQAVUICtrl::OnSpecialColor,
            [&](QWidget* control, bool& result) { result = control == &edit && linkSaysSpecial; });
    connect(&edit, &TQAVCustomStartEdit::OnSpecialColor,
            [&](QWidget*, bool& result) { result = ownSaysSpecial; });
    if (customMenu)
      edit.setContextMenuPolicy(Qt::CustomContextMenu);
    edit.SetUICtrl(&link);
    QCOMPARE(edit.ColorState().Special, special);
    QCOMPARE(edit.palette().color(QPalette::Base),
             special ? QColor(192, 220, 192) : QColor(255, 255, 255));
  }

  // BeginUpdate calls nest. After two begins, one EndUpdate still leaves the old colour, and only
  // the matching second one applies the change made in between.
  void updatesSuspended() {
    TQAVUICtrl link;
    TQAVCompleteColorSet set;
    set.RWColor = RGBColor(255, 255, 255);
    link.SetColorSet(set);
    NumberEdit edit;
    edit.SetUICtrl(&link);
    edit.BeginUpdate();
    edit.BeginUpdate();
    set.RWColor = RGBColor(1, 2, 3);
    link.SetColorSet(set);
    edit.EndUpdate();
    QCOMPARE(edit.palette().color(QPalette::Base), QColor(255, 255, 255));
    edit.EndUpdate();
    QCOMPARE(edit.palette().color(QPalette::Base), QColor(1, 2, 3));
  }

  // Link changes made after linking must reach the edit at once. With the link's default tab rule
  // a read-only edit gets ClickFocus. A new null text or blank-when-null redisplays a null edit,
  // and lifting the tab rule restores StrongFocus.
  void linkSettingsReachLinkedEdits() {
    TQAVUICtrl input;
    SetUpInputLink(input);
    EditWindow w;
    w.Middle->SetUICtrl(&input);
    w.Middle->SetNull(true);
    w.Middle->setReadOnly(true);
    QCOMPARE(w.Middle->focusPolicy(), Qt::ClickFocus);
    input.SetNullStr(QStringLiteral("<none>"));
    QCOMPARE(w.Middle->text(), QStringLiteral("<none>"));
    input.SetBlankWhenNull(true);
    QCOMPARE(w.Middle->text(), QString());
    input.SetNoTabStopOnReadOnly(false);
    QCOMPARE(w.Middle->focusPolicy(), Qt::StrongFocus);
  }

  void focusBookkeeping_data() {
    QTest::addColumn<bool>("autoSelect");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("afterTyping");
    QTest::addColumn<bool>("modifiedOnExit");
    QTest::newRow("auto-select: typing replaces") << true << "7"
                                                  << "7" << true;
    QTest::newRow("no auto-select: typing appends") << false << "7"
                                                    << "127" << true;
    QTest::newRow("passing through leaves it unmodified") << true << ""
                                                          << "12" << false;
  }
  // Entering by Tab emits OnEnter, sets Focused, and clears the modified flag and ConvertOK.
  // Leaving emits OnExit and sets ConvertOK. Modified on exit reflects only typing during this
  // visit, so passing through leaves it false even though it was set beforehand.
  void focusBookkeeping() {
    QFETCH(bool, autoSelect);
    QFETCH(QString, typed);
    QFETCH(QString, afterTyping);
    QFETCH(bool, modifiedOnExit);
    EditWindow w;
    w.Middle->SetText(QStringLiteral("12"));
    w.Middle->SetAutoSelect(autoSelect);
    w.Middle->setModified(true);
    QVERIFY(w.Show());
    w.First->setFocus();
    QSignalSpy enters(w.Middle, &TQAVCustomStartEdit::OnEnter);
    QSignalSpy exits(w.Middle, &TQAVCustomStartEdit::OnExit);
    QTest::keyClick(w.First, Qt::Key_Tab);
    QCOMPARE(enters.count(), 1);
    QVERIFY(w.Middle->Focused());
    QVERIFY(!w.Middle->isModified());
    QVERIFY(!w.Middle->ConvertOK());
    // Without auto-select, the caret is moved to the end, so "7" gives "127" instead of replacing
    // the text.
    if (!autoSelect)
      w.Middle->end(false);
    QTest::keyClicks(w.Middle, typed);
    QCOMPARE(w.Middle->text(), afterTyping);
    QTest::keyClick(w.Middle, Qt::Key_Tab);
    QCOMPARE(exits.count(), 1);
    QVERIFY(!w.Middle->Focused());
    QCOMPARE(w.Middle->isModified(), modifiedOnExit);
    QVERIFY(w.Middle->ConvertOK());
  }

  // With AutoSelectClick, the click that brings focus selects all of "123". A second click at the
  // same point then clears the selection.
  void autoSelectClick() {
    EditWindow w;
    w.Middle->SetText(QStringLiteral("123"));
    w.Middle->SetAutoSelectClick(true);
    QVERIFY(w.Show());
    w.First->setFocus();
    QTest::mouseClick(w.Middle, Qt::LeftButton, {}, QPoint(4, w.Middle->height() / 2));
    QVERIFY(w.Middle->hasFocus());
    QCOMPARE(w.Middle->selectedText(), QStringLiteral("123"));
    // Only the first click after arriving selects; the next places the caret.
    QTest::mouseClick(w.Middle, Qt::LeftButton, {}, QPoint(4, w.Middle->height() / 2));
    QCOMPARE(w.Middle->selectedText(), QString());
  }

  void autoAdvance_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("focus");
    QTest::newRow("full moves on") << "123"
                                   << "Last";
    QTest::newRow("short stays") << "12"
                                 << "Middle";
  }
  // With AutoAdvance and MaxLength 3, the third character fills the edit and focus moves to Last;
  // two characters stay put.
  void autoAdvance() {
    QFETCH(QString, typed);
    QFETCH(QString, focus);
    EditWindow w;
    w.Middle->SetAutoAdvance(true);
    w.Middle->SetMaxLength(3);
    QVERIFY(w.Show());
    QTest::keyClicks(w.Middle, typed);
    QCOMPARE(w.FocusName(), focus);
    QCOMPARE(w.Middle->text(), typed);
  }

  // The limit stops typing and pasting; a text the program puts in is shown whole.
  void maxLengthLimitsEntryOnly_data() {
    // Rows with limit 3: "abcdef" put in by SetText stays whole, and typing "abcde" into an empty
    // edit keeps "abc". A full edit refuses "x", while with all selected "x" replaces it and "y"
    // follows, giving "xy". Pasting "12345" after "a" leaves room for two, giving "a12".
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::newRow("put-text-kept-whole") << "abcdef" << false << ""
                                         << ""
                                         << "abcdef";
    QTest::newRow("typing-stops-at-limit") << "" << false << "abcde"
                                           << ""
                                           << "abc";
    QTest::newRow("full-edit-refuses-key") << "abcdef" << false << "x"
                                           << ""
                                           << "abcdef";
    QTest::newRow("selection-makes-room") << "abcdef" << true << "xy"
                                          << ""
                                          << "xy";
    QTest::newRow("paste-cut-to-fit") << "a" << false << ""
                                      << "12345"
                                      << "a12";
  }
  void maxLengthLimitsEntryOnly() {
    QFETCH(QString, start);
    QFETCH(bool, selectAll);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    // Uses a TQAVKITEdit with no window; the keys go straight to it.
    TQAVKITEdit edit;
    edit.SetMaxLength(3);
    edit.SetText(start);
    edit.end(false);
    if (selectAll)
      edit.selectAll();
    QTest::keyClicks(&edit, typed);
    if (!pasted.isEmpty()) {
      QGuiApplication::clipboard()->setText(pasted);
      QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    }
    // QTEST compares against the "shown" column of the current row without a QFETCH.
    QTEST(edit.text(), "shown");
  }

  void characterKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("keyText");
    QTest::addColumn<bool>("numPadDecimal");
    QTest::addColumn<QString>("shown");
    QTest::newRow("digit passes the filter")
        << int(Qt::Key_4) << int(Qt::NoModifier) << "4" << false << "124";
    QTest::newRow("letter refused")
        << int(Qt::Key_Q) << int(Qt::NoModifier) << "q" << false << "12";
    QTest::newRow("OnKeyPress turns + into -")
        << int(Qt::Key_Plus) << int(Qt::NoModifier) << "+" << false << "12-";
    QTest::newRow("OnKeyPress drops 9")
        << int(Qt::Key_9) << int(Qt::NoModifier) << "9" << false << "12";
    QTest::newRow("keypad decimal as the separator")
        << int(Qt::Key_Comma) << int(Qt::KeypadModifier) << "," << true << "12.";
    QTest::newRow("keypad decimal left alone")
        << int(Qt::Key_Comma) << int(Qt::KeypadModifier) << "," << false << "12";
    QTest::newRow("Ctrl+A selects all, types nothing")
        << int(Qt::Key_A) << int(Qt::ControlModifier) << "" << false << "12";
  }
  // Each row sends one key to "12" with the caret at the end. The OnKeyPress handler rewrites the
  // character by reference: '+' becomes '-', which passes the filter, and '9' becomes a null
  // QChar, which types nothing. A keypad comma gives "." only when NumPadDecimal is on.
  void characterKeys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, keyText);
    QFETCH(bool, numPadDecimal);
    QFETCH(QString, shown);
    EditWindow w;
    w.Middle->SetText(QStringLiteral("12"));
    w.Middle->SetNumPadDecimal(numPadDecimal);
    w.Middle->SetAutoSelect(false);
    connect(w.Middle, &TQAVCustomEdit::OnKeyPress, [](QChar& ch) {
      if (ch == u'+')
        ch = u'-';
      else if (ch == u'9')
        ch = QChar();
    });
    QVERIFY(w.Show());
    w.Middle->end(false);
    // The edit accepts "." only through the keypad switch; the filter would refuse it typed.
    if (numPadDecimal)
      w.Middle->SetAcceptAllChars(true);
    // A hand-built QKeyEvent, so the text and the keypad modifier are exactly the row's; Ctrl+A
    // carries empty text.
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), keyText);
    QApplication::sendEvent(w.Middle, &press);
    QCOMPARE(w.Middle->text(), shown);
    if (key == Qt::Key_A)
      QCOMPARE(w.Middle->selectedText(), QStringLiteral("12"));
  }

  // IsClear is true both for a null edit and for an empty one, and Text() is empty while null.
  // Clear() ends the null state and empties the display.
  void clearAndIsClear() {
    TQAVUICtrl input;
    SetUpInputLink(input);
    NumberEdit edit;
    edit.SetUICtrl(&input);
    edit.SetText(QStringLiteral("12"));
    QVERIFY(!edit.IsClear());
    edit.SetNull(true);
    QVERIFY(edit.IsClear());
    QCOMPARE(edit.Text(), QString());
    edit.Clear();
    QVERIFY(!edit.Null());
    QCOMPARE(edit.text(), QString());
    QVERIFY(edit.IsClear());
    // The stored text went too: setting the old text again is a change.
    edit.SetText(QStringLiteral("12"));
    // Value 12 shows the conversion ran again after Clear.
    QCOMPARE(edit.Value, 12);
  }

  // On focus, the check box takes the link's focus colour by turning on autoFillBackground and
  // setting its background-role colour. The grab confirms that colour is really painted at pixel
  // (1, 1).
  void checkBoxFollowsFocus() {
    TQAVUICtrl link;
    TQAVCompleteColorSet set;
    set.FocusColor = RGBColor(255, 255, 128);
    set.ShowFocus = true;
    link.SetColorSet(set);
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* box = new TQAVCheckBox(QStringLiteral("Log it"), &window);
    auto* other = new TQAVCheckBox(QStringLiteral("Other"), &window);
    column->addWidget(box);
    column->addWidget(other);
    box->SetUICtrl(&link);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    QVERIFY(!box->autoFillBackground());
    box->setFocus();
    QVERIFY(box->autoFillBackground());
    QCOMPARE(box->palette().color(box->backgroundRole()), QColor(255, 255, 128));
    QCOMPARE(box->grab().toImage().pixelColor(1, 1), QColor(255, 255, 128));
    // A check box has no null state: Ctrl+N leaves it as it is.
    box->setChecked(true);
    QTest::keyClick(box, Qt::Key_N, Qt::ControlModifier);
    QVERIFY(box->isChecked());
  }
};

// The application object must exist before any widget. qExec then runs every private slot, once
// per data row where a _data twin exists.
int main(int argc, char** argv) {
  TKronvelApplication app(argc, argv);
  EntryEditsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "entry_edits_qtest.moc"
