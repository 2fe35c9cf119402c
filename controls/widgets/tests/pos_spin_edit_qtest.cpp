/*
 * Tests TQAVPosSpinEdit, an unsigned spin edit with bounds, optional wrapping, a step and a page
 * step, both on its own and linked to a TQAVUICtrl. The keys slot builds each row's control from a
 * SpinSetup, focuses it through TestForm, sends the key string and reads back both the edit text
 * and Value. Other slots cover focus moves with linked arrows, the null state, disabled and
 * read-only editing, and the arrow buttons with their before and after signals. The last slots
 * check how setting one bound clamps the value and drags the other bound.
 */
#include "NumberEditTesting.h"
#include "QAVPosEdit.h"
#include "QAVPosSpinEdit.h"
#include "QAVUICtrl.h"

#include <QSignalSpy>
#include <QToolButton>

namespace {

// Per-row bounds and steps for keys. The defaults give 0 to 100 with step 1 and page step 10, and
// rows override only the fields they need through designated initialisers.
struct SpinSetup {
  std::uint32_t min = 0;
  std::uint32_t max = 100;
  bool wrap = false;
  std::uint32_t step = 1;
  std::uint32_t pageStep = 10;
};

// Finds the up or down tool button by arrow type among the spin's child buttons, and returns
// nullptr when none matches.
QToolButton* Button(TQAVPosSpinEdit& spin, Qt::ArrowType arrow) {
  for (QToolButton* button : spin.findChildren<QToolButton*>())
    if (button->arrowType() == arrow)
      return button;
  return nullptr;
}

} // namespace

// Registers SpinSetup with the meta-type system so it can serve as a QTest data column.
Q_DECLARE_METATYPE(SpinSetup)

class PosSpinEditTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { UseEnglishNumbers(); }

  // Keys in an unlinked spin edit that starts at a value and has the focus; `leave` moves the
  // focus on afterwards.
  void keys_data() {
    QTest::addColumn<SpinSetup>("setup");
    QTest::addColumn<uint>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("leave");
    QTest::addColumn<uint>("value");

    // to18 keeps the default steps, wrapping adds wrap, and from1 raises the minimum to test the
    // lower clamp.
    const SpinSetup to18{.max = 18};
    const SpinSetup wrapping{.max = 18, .wrap = true};
    const SpinSetup from1{.min = 1, .max = 20};
    QTest::newRow("up") << to18 << 5u << "{Up}" << false << 6u;
    QTest::newRow("down") << to18 << 5u << "{Down}" << false << 4u;
    QTest::newRow("up-stays-at-max") << to18 << 18u << "{Up}" << false << 18u;
    QTest::newRow("down-stays-at-zero") << to18 << 0u << "{Down}" << false << 0u;
    QTest::newRow("up-wraps-from-max") << wrapping << 18u << "{Up}" << false << 0u;
    QTest::newRow("down-wraps-from-min") << wrapping << 0u << "{Down}" << false << 18u;
    // 16 plus 5 would pass 18, yet the row expects a stop at 18 and not a wrap, so wrapping
    // happens only from the bound itself.
    QTest::newRow("up-near-max-stops-without-wrap")
        << SpinSetup{.max = 18, .wrap = true, .step = 5} << 16u << "{Up}" << false << 18u;
    QTest::newRow("step-of-five") << SpinSetup{.step = 5} << 10u << "{Up}{Up}" << false << 20u;
    QTest::newRow("page-up") << to18 << 5u << "{PgUp}" << false << 15u;
    QTest::newRow("page-up-stops-at-max") << to18 << 15u << "{PgUp}" << false << 18u;
    // 5 minus the page step of 10 would fall below the minimum, so the value stops at 0.
    QTest::newRow("page-down-to-min") << to18 << 5u << "{PgDn}" << false << 0u;
    QTest::newRow("page-up-wraps-from-max") << wrapping << 18u << "{PgUp}" << false << 0u;
    QTest::newRow("page-down-wraps-from-min") << wrapping << 0u << "{PgDn}" << false << 18u;
    // Ctrl with a page key jumps straight to the bound.
    QTest::newRow("ctrl-page-up-to-max") << to18 << 3u << "{Ctrl+PgUp}" << false << 18u;
    QTest::newRow("ctrl-page-down-to-min") << from1 << 9u << "{Ctrl+PgDn}" << false << 1u;
    QTest::newRow("down-from-min-1") << from1 << 1u << "{Down}" << false << 1u;
    // Typed values are clamped only when the focus leaves, which is why these rows set leave to
    // true.
    QTest::newRow("typed-above-max-clamped-on-exit") << to18 << 5u << "40" << true << 18u;
    QTest::newRow("typed-below-min-clamped-on-exit") << from1 << 5u << "0" << true << 1u;
    // 4294967296 is one more than the largest 32-bit unsigned value and is still expected to clamp
    // to 18.
    QTest::newRow("typed-past-32-bits-clamped") << to18 << 5u << "4294967296" << true << 18u;
    // Up steps from the typed text and not from the start value: 12 then Up gives 13, and 40 then
    // Up clamps to 18.
    QTest::newRow("typed-then-up-steps-from-typed") << to18 << 5u << "12{Up}" << false << 13u;
    QTest::newRow("typed-past-max-then-up") << to18 << 5u << "40{Up}" << false << 18u;
  }

  void keys() {
    QFETCH(SpinSetup, setup);
    QFETCH(uint, start);
    QFETCH(QString, keys);
    QFETCH(bool, leave);
    TestForm<TQAVPosSpinEdit> form;
    // Max is set before min, and the start value last, so that the clamp each setter applies (see
    // boundsSettings) works against the row's final range.
    form.control->SetMax(setup.max);
    form.control->SetMin(setup.min);
    form.control->SetWrap(setup.wrap);
    form.control->SetStep(setup.step);
    form.control->SetPageStep(setup.pageStep);
    form.control->SetValue(start);
    form.Enter();
    TypeKeys(form.control, keys);
    if (leave)
      form.Leave();
    QFETCH(uint, value);
    // Comparing both the text and Value checks that the clamp reaches the display as well as the
    // number.
    QCOMPARE(form.control->Edit()->text(), QString::number(value));
    QCOMPARE(form.control->Value(), value);
  }

  // A spin edit linked to a TQAVUICtrl with ArrowsAsTab moves between fields with Up and Down;
  // the page keys still step.
  void linkedArrowsMoveFocus() {
    TQAVUICtrl link;
    TestForm<TQAVPosSpinEdit> form;
    // The link keeps its defaults; the test expects Up and Down to move the focus, while PgUp
    // still steps from 5 to 15.
    form.control->SetUICtrl(&link);
    form.control->SetValue(5);
    form.Enter();
    TypeKeys(form.control, QStringLiteral("{Down}"));
    QVERIFY(form.next->hasFocus());
    form.Enter();
    TypeKeys(form.control, QStringLiteral("{Up}"));
    QVERIFY(form.previous->hasFocus());
    form.Enter();
    TypeKeys(form.control, QStringLiteral("{PgUp}"));
    QCOMPARE(form.control->Value(), 15u);
    QVERIFY(form.ControlHasFocus());
  }

  // A nulled spin edit reads as its lowest value, and a step leaves the null state from there.
  void nullThenStepped() {
    TQAVUICtrl link;
    link.SetNullStr(QStringLiteral("<unavailable>"));
    TestForm<TQAVPosSpinEdit> form;
    form.control->SetUICtrl(&link);
    form.control->SetMin(1);
    form.control->SetValue(5);
    form.Enter();
    // Ctrl+N nulls the linked edit, which then shows the link's null string.
    TypeKeys(form.control, QStringLiteral("{Ctrl+N}"));
    QVERIFY(form.control->Null());
    QCOMPARE(form.control->Edit()->text(), QStringLiteral("<unavailable>"));
    form.Leave();
    // After leaving, a null edit reads as its minimum of 1, so the later PgUp steps from 1 by 10
    // to 11 and clears the null state.
    QCOMPARE(form.control->Value(), 1u);
    QVERIFY(form.control->Null());
    form.Enter();
    TypeKeys(form.control, QStringLiteral("{PgUp}"));
    QVERIFY(!form.control->Null());
    QCOMPARE(form.control->Value(), 11u);
  }

  void editorDisabled() {
    TestForm<TQAVPosSpinEdit> form;
    // With the editor disabled the typed 7 is dropped, but Up still steps from 5 to 6.
    form.control->SetEditorEnabled(false);
    form.control->SetValue(5);
    form.Enter();
    TypeKeys(form.control, QStringLiteral("7{Up}"));
    QCOMPARE(form.control->Value(), 6u);
    QCOMPARE(form.control->Edit()->text(), QStringLiteral("6"));
  }

  void readOnlyIgnoresKeysAndButtons() {
    TestForm<TQAVPosSpinEdit> form;
    form.control->SetValue(5);
    form.control->SetReadOnly(true);
    QSignalSpy upClicks(form.control, &TQAVPosSpinEdit::OnUpClick);
    form.Enter();
    TypeKeys(form.control, QStringLiteral("{PgUp}{Ctrl+PgUp}"));
    // When read-only, a click on the up button must not even emit OnUpClick.
    QTest::mouseClick(Button(*form.control, Qt::UpArrow), Qt::LeftButton);
    QCOMPARE(form.control->Value(), 5u);
    QCOMPARE(upClicks.count(), 0);
  }

  // A click steps once and tells before and after; the focus goes into the edit.
  void buttons_data() {
    QTest::addColumn<int>("arrow");
    QTest::addColumn<uint>("value");
    QTest::addColumn<int>("upClicks");
    QTest::addColumn<int>("downClicks");

    QTest::newRow("up-button") << int(Qt::UpArrow) << 6u << 1 << 0;
    QTest::newRow("down-button") << int(Qt::DownArrow) << 4u << 0 << 1;
  }

  void buttons() {
    QFETCH(int, arrow);
    TestForm<TQAVPosSpinEdit> form;
    form.control->SetValue(5);
    QSignalSpy up(form.control, &TQAVPosSpinEdit::OnUpClick);
    QSignalSpy afterUp(form.control, &TQAVPosSpinEdit::OnAfterUpClick);
    QSignalSpy down(form.control, &TQAVPosSpinEdit::OnDownClick);
    QSignalSpy afterDown(form.control, &TQAVPosSpinEdit::OnAfterDownClick);
    // There is no Enter before the click; the click itself is expected to focus the control. Each
    // click fires one signal before the step and one after it, and both are counted against the
    // same column.
    QTest::mouseClick(Button(*form.control, Qt::ArrowType(arrow)), Qt::LeftButton);
    QTEST(form.control->Value(), "value");
    QTEST(int(up.count()), "upClicks");
    QTEST(int(afterUp.count()), "upClicks");
    QTEST(int(down.count()), "downClicks");
    QTEST(int(afterDown.count()), "downClicks");
    QVERIFY(form.ControlHasFocus());
  }

  // Setting a bound clamps the value and moves the other bound when they cross.
  void boundsSettings() {
    TQAVPosSpinEdit spin;
    spin.SetValue(50);
    spin.SetMax(18);
    // SetMax(18) pulls 50 down to 18. SetMin(30) then crosses the max, pushing the max and the
    // value to 30. SetMax(10) pulls the min and the value down to 10, and SetValue(500) clamps to
    // 10.
    QCOMPARE(spin.Value(), 18u);
    QCOMPARE(spin.Edit()->text(), QStringLiteral("18"));
    spin.SetMin(30);
    QCOMPARE(spin.Max(), 30u);
    QCOMPARE(spin.Value(), 30u);
    spin.SetMax(10);
    QCOMPARE(spin.Min(), 10u);
    QCOMPARE(spin.Value(), 10u);
    spin.SetValue(500);
    QCOMPARE(spin.Value(), 10u);
  }

  void unbounded() {
    TQAVPosSpinEdit spin;
    spin.SetMin(5);
    spin.SetUnbounded(true);
    // Unbounded resets the range to 0 through the 32-bit maximum, dropping the earlier minimum of
    // 5.
    QCOMPARE(spin.Min(), 0u);
    QCOMPARE(spin.Max(), 4294967295u);
    spin.SetValue(4000000000u);
    QCOMPARE(spin.Value(), 4000000000u);
    spin.SetMin(0);
    QVERIFY(spin.Unbounded());
    // Setting min to 0 keeps the full range, so unbounded stays on; a narrower max ends it and
    // clamps 4000000000 to 100.
    spin.SetMax(100);
    QVERIFY(!spin.Unbounded());
    QCOMPARE(spin.Value(), 100u);
  }

  void changeReported() {
    TQAVPosSpinEdit spin;
    QSignalSpy changes(&spin, &TQAVPosSpinEdit::OnChange);
    spin.SetValue(7);
    spin.SetValue(7);
    spin.UpClick();
    // The repeated SetValue(7) changes nothing and is not counted, so the two changes come from
    // the first SetValue and from UpClick.
    QCOMPARE(changes.count(), 2);
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  PosSpinEditTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "pos_spin_edit_qtest.moc"
