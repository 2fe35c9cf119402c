/*
 * Drives TQAVMonthComboBox through typing, list choice, setters and colour linking, and checks the
 * month number, the shown text and how often OnChange fires. init fixes the English names and the
 * current day before every slot, so a fresh combo starts on June. ControlForm hosts the combo with
 * fields around it so that Tab and Enter can leave it. TypeKeys sends a key string in which braced
 * names such as {Tab} stand for single keys. A QSignalSpy attached before the keys counts
 * OnChange, and settingTheMonth expects none from SetMonth.
 */
#include "DateControlsTesting.h"
#include "KronvelApplication.h"
#include "QAVMonthComboBox.h"
#include "QAVUICtrl.h"
#include "QtColors.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QSignalSpy>

class MonthComboTest : public QObject {
  Q_OBJECT

private slots:
  void init() { UseEnglishDatesOnPinnedDay(); }

  void startsOnThisMonth() {
    TQAVMonthComboBox combo;
    // June follows from the day fixed in init; DropDownCount is expected to match the item count
    // of 12.
    QCOMPARE(combo.Month(), Word(6));
    QCOMPARE(combo.currentText(), QStringLiteral("June"));
    QCOMPARE(combo.count(), 12);
    QCOMPARE(combo.DropDownCount(), 12);
  }

  // Text typed over the field (holding March) and left with Tab: the month and text after.
  void typedAndLeft_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("changes");
    // The format travels as an int because the column type is int; typedAndLeft casts it back.
    const int longNames = int(TQAVMonthFormatType::emfLongMonth);
    QTest::addRow("digit-7-is-july") << longNames << "7" << 7 << "July" << 1;
    QTest::addRow("digits-12-is-december") << longNames << "12" << 12 << "December" << 1;
    QTest::addRow("leading-zero") << longNames << "09" << 9 << "September" << 1;
    // 13 and 0 fall outside 1 to 12, so the month stays March and no change is reported.
    QTest::addRow("13-keeps-march") << longNames << "13" << 3 << "March" << 0;
    QTest::addRow("0-keeps-march") << longNames << "0" << 3 << "March" << 0;
    QTest::addRow("name-any-case") << longNames << "october" << 10 << "October" << 1;
    QTest::addRow("unknown-text-keeps-march") << longNames << "Smarch" << 3 << "March" << 0;
    // Retyping the current month is not a change, so the OnChange count stays at zero.
    QTest::addRow("same-month-no-change") << longNames << "3" << 3 << "March" << 0;
    // Arrow keys step one entry from March: Down gives April and Up gives February.
    QTest::addRow("down-arrow-next-month") << longNames << "{Down}" << 4 << "April" << 1;
    QTest::addRow("up-arrow-previous-month") << longNames << "{Up}" << 2 << "February" << 1;
    QTest::addRow("short-names-digit")
        << int(TQAVMonthFormatType::emfShortMonth) << "11" << 11 << "Nov" << 1;
    // In numeric format the shown text is the month number itself.
    QTest::addRow("numeric-digit") << int(TQAVMonthFormatType::emfNumeric) << "8" << 8 << "8" << 1;
    QTest::addRow("numeric-13-keeps-march")
        << int(TQAVMonthFormatType::emfNumeric) << "13" << 3 << "3" << 0;
  }

  void typedAndLeft() {
    QFETCH(int, format);
    QFETCH(QString, typed);
    QFETCH(int, month);
    QFETCH(QString, shown);
    QFETCH(int, changes);
    ControlForm<TQAVMonthComboBox> form;
    form.control->SetMonthFormat(static_cast<TQAVMonthFormatType>(format));
    // SetMonth runs before the spy is attached, so only changes made by the keys are counted.
    form.control->SetMonth(3);
    QSignalSpy changed(form.control, &TQAVMonthComboBox::OnChange);
    form.Enter();
    // The Tab added to every row makes the combo commit its text as it is left.
    TypeKeys(form.control, typed + QStringLiteral("{Tab}"));
    QVERIFY(form.next->hasFocus());
    QCOMPARE(form.control->Month(), Word(month));
    QCOMPARE(form.control->currentText(), shown);
    QCOMPARE(changed.count(), changes);
  }

  // While the typed text matches no entry the month reads as none.
  void unmatchedTextReadsAsNone() {
    ControlForm<TQAVMonthComboBox> form;
    form.Enter();
    TypeKeys(form.control, QStringLiteral("13"));
    // Month reads 0 while the uncommitted 13 sits in the field; Esc then restores both June's text
    // and month 6.
    QCOMPARE(form.control->Month(), Word(0));
    TypeKeys(form.control, QStringLiteral("{Esc}"));
    QCOMPARE(form.control->currentText(), QStringLiteral("June"));
    QCOMPARE(form.control->Month(), Word(6));
  }

  void enterTakesTheMonthAndMovesOn() {
    ControlForm<TQAVMonthComboBox> form;
    QSignalSpy changed(form.control, &TQAVMonthComboBox::OnChange);
    form.Enter();
    // Enter commits the typed 2 and moves the focus on, as Tab does, with one change reported.
    TypeKeys(form.control, QStringLiteral("2{Enter}"));
    QVERIFY(form.next->hasFocus());
    QCOMPARE(form.control->Month(), Word(2));
    QCOMPARE(changed.count(), 1);
  }

  void listChoiceSetsTheMonth() {
    ControlForm<TQAVMonthComboBox> form;
    QSignalSpy changed(form.control, &TQAVMonthComboBox::OnChange);
    form.Enter();
    form.control->showPopup();
    QAbstractItemView* list = form.control->view();
    // Model rows are zero-based, so row 3 is April, month 4.
    const QModelIndex april = list->model()->index(3, 0);
    list->setCurrentIndex(april);
    // Return on the popup list picks its current row and is expected to emit exactly one OnChange.
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(form.control->Month(), Word(4));
    QCOMPARE(form.control->MonthLong(), QStringLiteral("April"));
    QCOMPARE(form.control->MonthShort(), QStringLiteral("Apr"));
    QCOMPARE(changed.count(), 1);
  }

  void settingTheMonth_data() {
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("shown");
    QTest::addRow("one-to-twelve") << 11 << 11 << "November";
    // Zero means no month and shows empty text; 13 is ignored, which leaves the June start from
    // init.
    QTest::addRow("zero-is-none") << 0 << 0 << "";
    QTest::addRow("above-twelve-ignored") << 13 << 6 << "June";
  }

  void settingTheMonth() {
    QFETCH(int, set);
    QFETCH(int, month);
    QFETCH(QString, shown);
    TQAVMonthComboBox combo;
    QSignalSpy changed(&combo, &TQAVMonthComboBox::OnChange);
    combo.SetMonth(static_cast<Word>(set));
    QCOMPARE(combo.Month(), Word(month));
    QCOMPARE(combo.currentText(), shown);
    QCOMPARE(combo.MonthLong(), shown);
    // Setting the month in code is expected to report no change in every row.
    QCOMPARE(changed.count(), 0);
  }

  void monthByName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("month");
    QTest::addRow("short") << "Sep" << 9;
    QTest::addRow("long-lower-case") << "february" << 2;
    // SetMonthLong matches short and long names regardless of case; an unknown name sets 0.
    QTest::addRow("unknown-is-none") << "Brumaire" << 0;
  }

  void monthByName() {
    QFETCH(QString, name);
    QFETCH(int, month);
    TQAVMonthComboBox combo;
    combo.SetMonthLong(name);
    QCOMPARE(combo.Month(), Word(month));
  }

  // Linked to the input link, the field wears the link's focus colour while it has the focus.
  void linkedFieldPaintsTheFocusColour() {
    TQAVUICtrl link;
    TQAVCompleteColorSet set;
    set.ShowFocus = true;
    set.FocusColor = RGBColor(255, 255, 200);
    set.RWColor = RGBColor(240, 240, 255);
    link.SetColorSet(set);
    ControlForm<TQAVMonthComboBox> form;
    form.control->SetUICtrl(&link);
    // The Base palette role carries the field colour: the read-write colour before focus, the
    // focus colour while focused, and the read-write colour again after Tab.
    QCOMPARE(form.control->palette().color(QPalette::Base), ToQColor(set.RWColor));
    form.Enter();
    QCOMPARE(form.control->palette().color(QPalette::Base), ToQColor(set.FocusColor));
    TypeKeys(form.control, QStringLiteral("{Tab}"));
    QCOMPARE(form.control->palette().color(QPalette::Base), ToQColor(set.RWColor));
    // A new colour set reaches the linked field at once.
    set.RWColor = RGBColor(200, 255, 200);
    // No re-entry is needed, because the link is expected to push the new set to the combo on
    // SetColorSet.
    link.SetColorSet(set);
    QCOMPARE(form.control->palette().color(QPalette::Base), ToQColor(set.RWColor));
  }

  void formatChangeKeepsTheMonth() {
    TQAVMonthComboBox combo;
    combo.SetMonth(9);
    combo.SetMonthFormat(TQAVMonthFormatType::emfShortMonth);
    // Switching the format relabels every item but keeps the selected entry, so September shows
    // first as Sep and then as 9.
    QCOMPARE(combo.itemText(0), QStringLiteral("Jan"));
    QCOMPARE(combo.currentText(), QStringLiteral("Sep"));
    combo.SetMonthFormat(TQAVMonthFormatType::emfNumeric);
    QCOMPARE(combo.itemText(11), QStringLiteral("12"));
    QCOMPARE(combo.currentText(), QStringLiteral("9"));
    QCOMPARE(combo.Month(), Word(9));
  }
};

int main(int argc, char** argv) {
  TKronvelApplication app(argc, argv);
  MonthComboTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "month_combo_qtest.moc"
