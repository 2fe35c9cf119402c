/*
 * Exercises the ProperCase and IsWordSeparator helpers and the TQAVKITEdit line edit under QtTest.
 * Each data-driven slot pairs a *_data method, which fills named columns, with a test method that
 * fetches them once per row. The focus tests build a window with two edits so that a Tab press has
 * a target, because trimming, casing and null handling are expected when the focus leaves the
 * first edit. Each widget test waits for the window to become active before it sends keys.
 */
#include "KITEditText.h"
#include "KronvelApplication.h"
#include "QAVKITEdit.h"
#include "QAVUICtrl.h"

#include <QVBoxLayout>
#include <QtTest>

class KITEditTest : public QObject {
  Q_OBJECT

private slots:
  void properCase_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("proper");
    // Each row gives the input and then the expected output: the first letter of each word goes
    // upper and the rest lower, so JOHN SMITH becomes John Smith.
    QTest::newRow("shouting lowered") << "JOHN SMITH"
                                      << "John Smith";
    QTest::newRow("apostrophe and hyphen start words") << "o'neill-SMITH jr."
                                                       << "O'Neill-Smith Jr.";
    // Digits count as separators, so the r in 3rd starts a new word and the expected result is
    // 3Rd.
    QTest::newRow("digits separate words") << "3rd avenue"
                                           << "3Rd Avenue";
    // If Ω counted as a separator, the M after it would stay capital; the expected Ωmega shows
    // that Ω joins the word.
    QTest::newRow("underscore separates, letters above 255 do not")
        << QString::fromUtf8("ab_cd ΩMEGA") << QString::fromUtf8("Ab_Cd Ωmega");
    QTest::newRow("guillemet separates")
        << QString::fromUtf8("«paris»") << QString::fromUtf8("«Paris»");
    QTest::newRow("accented letter inside a word")
        << QString::fromUtf8("ÉCOLE") << QString::fromUtf8("École");
    // Empty input must come back empty and not fail.
    QTest::newRow("empty") << ""
                           << "";
  }
  void properCase() {
    QFETCH(QString, text);
    QFETCH(QString, proper);
    QCOMPARE(ProperCase(text), proper);
  }

  void wordSeparators_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("separator");
    // The rows probe single codes on each side of a boundary, such as 64 and 65, and 137, 138 and
    // 139. Row 256 shows that codes above 255 are expected to belong to a word.
    QTest::newRow("@ (64)") << 64 << true;
    QTest::newRow("A (65)") << 65 << false;
    QTest::newRow("[ (91)") << 91 << true;
    QTest::newRow("` (96) belongs to a word") << 96 << false;
    QTest::newRow("{ (123)") << 123 << true;
    QTest::newRow("137") << 137 << true;
    QTest::newRow("138 belongs to a word") << 138 << false;
    QTest::newRow("139") << 139 << true;
    QTest::newRow("144 belongs to a word") << 144 << false;
    QTest::newRow("153") << 153 << true;
    QTest::newRow("154 belongs to a word") << 154 << false;
    QTest::newRow("187") << 187 << true;
    QTest::newRow("256 belongs to a word") << 256 << false;
  }
  void wordSeparators() {
    QFETCH(int, code);
    QFETCH(bool, separator);
    // The int is narrowed to char16_t so that each row builds exactly one UTF-16 unit.
    QCOMPARE(IsWordSeparator(QChar(char16_t(code))), separator);
  }

  void adjustOnExit_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("trimLeading");
    QTest::addColumn<bool>("proper");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("modified");
    // Columns: the typed keys, the leading-trim flag and the proper-case flag, then the text and
    // modified state expected after Tab.
    QTest::newRow("trailing blanks trimmed") << "abc  " << false << false << "abc" << true;
    QTest::newRow("leading kept by default") << "  abc" << false << false << "  abc" << true;
    QTest::newRow("leading trimmed when asked") << "  abc " << true << false << "abc" << true;
    QTest::newRow("proper case") << "new YORK " << false << true << "New York" << true;
    // Typing alone marks the edit modified, so true is expected even when leaving the edit changes
    // nothing.
    QTest::newRow("nothing to adjust") << "Done" << false << true << "Done" << true;
  }
  void adjustOnExit() {
    QFETCH(QString, typed);
    QFETCH(bool, trimLeading);
    QFETCH(bool, proper);
    QFETCH(QString, shown);
    QFETCH(bool, modified);
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    // The second edit exists only to take the focus on Tab; the adjustment is expected when the
    // first edit loses focus.
    auto* edit = new TQAVKITEdit(&window);
    auto* next = new TQAVKITEdit(&window);
    column->addWidget(edit);
    column->addWidget(next);
    edit->SetTrimLeading(trimLeading);
    edit->SetProperAdjust(proper);
    window.show();
    window.activateWindow();
    // Key clicks reach the focused widget only in an active window, so the test stops here if
    // activation fails.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    QTest::keyClicks(edit, typed);
    QTest::keyClick(edit, Qt::Key_Tab);
    // Checking the focus first proves that Tab really left the edit before its text is read.
    QVERIFY(next->hasFocus());
    QCOMPARE(edit->text(), shown);
    QCOMPARE(edit->isModified(), modified);
  }

  void blanksOnlyBecomeNull() {
    TQAVUICtrl link;
    link.SetNullStr(QStringLiteral("<empty>"));
    // With blank-is-null on, text made only of blanks is expected to turn the edit null on exit.
    link.SetBlankIsNull(true);
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* edit = new TQAVKITEdit(&window);
    auto* next = new TQAVKITEdit(&window);
    column->addWidget(edit);
    column->addWidget(next);
    edit->SetUICtrl(&link);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("   "));
    QTest::keyClick(edit, Qt::Key_Tab);
    QVERIFY(edit->Null());
    // A null edit shows the link's null string, while TrimmedText reports an empty QString.
    QCOMPARE(edit->text(), QStringLiteral("<empty>"));
    QCOMPARE(edit->TrimmedText(), QString());
  }

  void accessorsReadTheTrimmedText() {
    TQAVKITEdit edit;
    edit.SetTrimLeading(true);
    // SetText runs without focus, so the accessors must do their own trimming; with trim-leading
    // set, both the leading and the trailing blanks are expected to go.
    edit.SetText(QStringLiteral("  mIxEd cASE  "));
    QCOMPARE(edit.TrimmedText(), QStringLiteral("mIxEd cASE"));
    QCOMPARE(edit.LowerText(), QStringLiteral("mixed case"));
    QCOMPARE(edit.UpperText(), QStringLiteral("MIXED CASE"));
    QCOMPARE(edit.ProperText(), QStringLiteral("Mixed Case"));
  }
};

int main(int argc, char** argv) {
  // The application object must exist before any widget is built; qExec then runs each private
  // slot in turn.
  TKronvelApplication app(argc, argv);
  KITEditTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "kit_edit_qtest.moc"
