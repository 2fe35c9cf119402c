/*
 * Tests the log-comments dialog by running it through ExecuteLogComments, checking what its
 * controls show and what ends up in the global LogComments record. Each case builds a DialogAction
 * and hands it to execute, which installs an OnNextModal callback. The callback runs the action on
 * the dialog once it is up, then rejects the dialog if the action left it open, so
 * ExecuteLogComments always returns. init resets LogComments before every case, so all
 * expectations start from that one record unless a case overwrites it first. Shown, StateOf and
 * StampItem read the radio buttons in the same findChildren order, so a stamp index means the same
 * button everywhere.
 */
#include "LogComments.h"
#include "NextModal.h"
#include "PaperComments.h"
#include "QAVData.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

// The state of the dialog's controls as the user sees them.
struct Shown {
  // Snapshot fields filled by StateOf; stamp stays -1 when no radio button of the group is
  // checked.
  bool titleChecked = false;
  QString title;
  bool titleEnabled = false;
  bool authorChecked = false;
  QString author;
  bool authorEnabled = false;
  int stamp = -1;
};

namespace {

// The two edits and the two boxes are copied as they are; the stamp is the index of the checked
// button among the group's radio buttons, and if none is checked it stays -1.
Shown StateOf(const TPaperCommentsForm& dialog) {
  Shown shown{dialog.TitleCB->isChecked(),  dialog.Title->text(),  dialog.Title->isEnabled(),
              dialog.AuthorCB->isChecked(), dialog.Author->text(), dialog.Author->isEnabled()};
  const QList<QRadioButton*> items = dialog.TimeStampRG->findChildren<QRadioButton*>();
  // Walks every button instead of stopping at the first checked one, so if several were checked
  // the last index would be the one reported.
  for (int i = 0; i < items.size(); ++i) {
    if (items[i]->isChecked())
      shown.stamp = i;
  }
  return shown;
}

// Same child order as StateOf, so StampItem(dialog, 2) is the button StateOf reports as stamp 2.
QRadioButton* StampItem(const TPaperCommentsForm& dialog, int stamp) {
  return dialog.TimeStampRG->findChildren<QRadioButton*>().at(stamp);
}

// Field-by-field comparison of the five values the tests care about, so a mismatch in any one of
// them fails the check.
bool SameRecord(const TLogComments& a, const TLogComments& b) {
  return a.IncludeTitle == b.IncludeTitle && a.Title == b.Title &&
         a.IncludeAuthor == b.IncludeAuthor && a.Author == b.Author && a.TimeStamp == b.TimeStamp;
}

// Changes every control of the dialog away from the record {true, "Trip", true, "Ann", 0}.
void ChangeEverything(TPaperCommentsForm& dialog) {
  // Space toggles the title box off.
  QTest::keyClick(dialog.TitleCB, Qt::Key_Space);
  // The author is typed into before its box is switched off, because a disabled edit would not
  // take the keys.
  QTest::keyClicks(dialog.Author, "!");
  // Now the author box is off too.
  QTest::keyClick(dialog.AuthorCB, Qt::Key_Space);
  // Space on the third button selects stamp 2, away from the record's 0.
  QTest::keyClick(StampItem(dialog, 2), Qt::Key_Space);
}

} // namespace

using DialogAction = std::function<void(TPaperCommentsForm&)>;
// Registers the std::function type with the meta-type system so QTest::addColumn and QFETCH can
// carry actions through the data tables.
Q_DECLARE_METATYPE(DialogAction)

class LogCommentsDialogTest : public QObject {
  Q_OBJECT

private slots:
  // Runs before every test function and before each data row.
  void init();

  void firstUseAfterStart();
  void lookOfTheDialog();
  void closingWithoutTransfer_data();
  void closingWithoutTransfer();
  void transferKeys_data();
  void transferKeys();
  void switchedOffEditKeepsItsText();
  void clearAll_data();
  void clearAll();
  void normalCursorWhileUp();

private:
  // Runs the dialog on the record of the run, doing `act` in it; the dialog's result.
  bool execute(const DialogAction& act);
};

// Both boxes checked, both texts set and stamp 0, so every action in the tests has something
// visible to change.
void LogCommentsDialogTest::init() { LogComments = TLogComments{true, "Trip", true, "Ann", 0}; }

bool LogCommentsDialogTest::execute(const DialogAction& act) {
  // The callback is handed the modal widget; const keeps the guard alive, unchanged, until execute
  // returns.
  const OnNextModal closer([&act](QWidget* modal) {
    auto* dialog = qobject_cast<TPaperCommentsForm*>(modal);
    // Only the comments form gets the action; any other modal is just closed below.
    if (dialog)
      act(*dialog);
    // Closes the dialog if the action did not, so the modal loop ends and the test cannot hang.
    if (modal->isVisible())
      qobject_cast<QDialog*>(modal)->reject();
  });
  // A null parent; closing through reject gives false, a transfer gives true, which is what the
  // cases assert.
  return ExecuteLogComments(nullptr);
}

// The data module starts the record of the run: both boxes checked, no title, the configuration
// name as author, no stamp.
void LogCommentsDialogTest::firstUseAfterStart() {
  // An empty configuration folder, so the data module starts with nothing stored.
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
  // Values unlike the expected start record, so the checks can only pass if constructing the data
  // module overwrote the record.
  LogComments = TLogComments{false, "old", false, "old", 2};
  const auto dataModule = std::make_unique<TQAVDM>();
  // Guards the author check: an empty configuration name would match an empty author without
  // proving anything.
  QVERIFY(!dataModule->ConfigName.isEmpty());
  Shown shown;
  // The action only takes a snapshot; the dialog is then rejected, hence false.
  QVERIFY(!execute([&shown](TPaperCommentsForm& dialog) { shown = StateOf(dialog); }));
  QVERIFY(shown.titleChecked);
  QCOMPARE(shown.title, QString());
  QVERIFY(shown.titleEnabled);
  QVERIFY(shown.authorChecked);
  QCOMPARE(shown.author, dataModule->ConfigName);
  QVERIFY(shown.authorEnabled);
  QCOMPARE(shown.stamp, 0);
}

void LogCommentsDialogTest::lookOfTheDialog() {
  TPaperCommentsForm dialog;
  // Texts are compared literally, including the ampersand mnemonic and the blanks around the group
  // title.
  QCOMPARE(dialog.windowTitle(), QStringLiteral("Comments to add to Log"));
  QCOMPARE(dialog.ClearBtn->text(), QStringLiteral("&Clear All"));
  QCOMPARE(dialog.OKBtn->text(), QStringLiteral("Transfer"));
  QCOMPARE(dialog.CancelBtn->text(), QStringLiteral("Cancel"));
  QCOMPARE(dialog.TimeStampRG->title(), QStringLiteral(" Time Stamp "));
  QStringList stamps;
  for (const QRadioButton* item : dialog.TimeStampRG->findChildren<QRadioButton*>())
    stamps << item->text();
  // The list order is the order StateOf and StampItem use, so this also fixes what stamps 0, 1 and
  // 2 mean.
  QCOMPARE(stamps, (QStringList{"No Time Stamp", "Date Only Time Stamp", "Full Time Stamp"}));
  // Checked before show, so it is the width the form gives the edit itself, not one set by a
  // layout pass on showing.
  QCOMPARE(dialog.Title->width(), 325);
  dialog.show();
  // Positions are only final once the window is exposed.
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  // Nothing clipped: every control lies inside the dialog with room to spare.
  for (const QWidget* control :
       {static_cast<QWidget*>(dialog.Title), static_cast<QWidget*>(dialog.Author),
        static_cast<QWidget*>(dialog.TimeStampRG)}) {
    // The control's rectangle in dialog coordinates, from its top-left corner mapped into the
    // dialog.
    const QRect placed(control->mapTo(&dialog, QPoint()), control->size());
    // The dialog rectangle shrunk by 10 pixels on each side; for a 400 by 200 dialog that is
    // QRect(10, 10, 380, 180), which every control must fit inside.
    QVERIFY(dialog.rect().adjusted(10, 10, -10, -10).contains(placed));
  }
}

void LogCommentsDialogTest::closingWithoutTransfer_data() {
  QTest::addColumn<DialogAction>("close");
  // Every row but one changes every control first, so a discarded close is shown to discard real
  // edits.
  QTest::newRow("cancel-button") << DialogAction([](TPaperCommentsForm& dialog) {
    ChangeEverything(dialog);
    QTest::mouseClick(dialog.CancelBtn, Qt::LeftButton);
  });
  QTest::newRow("escape-in-title") << DialogAction([](TPaperCommentsForm& dialog) {
    ChangeEverything(dialog);
    QTest::keyClick(dialog.Title, Qt::Key_Escape);
  });
  // Clear All changes every control by itself, so this row checks that its effect is discarded as
  // well.
  QTest::newRow("clear-all-then-cancel") << DialogAction([](TPaperCommentsForm& dialog) {
    QTest::mouseClick(dialog.ClearBtn, Qt::LeftButton);
    QTest::mouseClick(dialog.CancelBtn, Qt::LeftButton);
  });
  QTest::newRow("window-closed") << DialogAction([](TPaperCommentsForm& dialog) {
    ChangeEverything(dialog);
    // QDialog turns a close into a reject, so this must behave like Cancel.
    dialog.close();
  });
}

// Whatever was changed, a dialog closed without transfer leaves the record as it was, and the
// next opening shows it again.
void LogCommentsDialogTest::closingWithoutTransfer() {
  QFETCH(DialogAction, close);
  // A copy of the record before the dialog, to compare against afterwards.
  const TLogComments before = LogComments;
  QVERIFY(!execute(close));
  QVERIFY(SameRecord(LogComments, before));
  Shown shown;
  // The reopened dialog is only read; its result does not matter here.
  execute([&shown](TPaperCommentsForm& dialog) { shown = StateOf(dialog); });
  QVERIFY(shown.titleChecked);
  QCOMPARE(shown.title, QStringLiteral("Trip"));
  QCOMPARE(shown.author, QStringLiteral("Ann"));
  QCOMPARE(shown.stamp, 0);
}

void LogCommentsDialogTest::transferKeys_data() {
  QTest::addColumn<DialogAction>("transfer");
  // Four ways to transfer: Return in the title, keypad Enter in the author, Return on a stamp
  // button and the Transfer button.
  QTest::newRow("enter-in-title") << DialogAction(
      [](TPaperCommentsForm& dialog) { QTest::keyClick(dialog.Title, Qt::Key_Return); });
  QTest::newRow("keypad-enter-in-author") << DialogAction([](TPaperCommentsForm& dialog) {
    // KeypadModifier makes this the keypad Enter, not the main Return key.
    QTest::keyClick(dialog.Author, Qt::Key_Enter, Qt::KeypadModifier);
  });
  QTest::newRow("enter-on-a-stamp") << DialogAction(
      [](TPaperCommentsForm& dialog) { QTest::keyClick(StampItem(dialog, 1), Qt::Key_Return); });
  QTest::newRow("transfer-button") << DialogAction(
      [](TPaperCommentsForm& dialog) { QTest::mouseClick(dialog.OKBtn, Qt::LeftButton); });
}

// Enter anywhere transfers what the controls show, the title and author as typed.
void LogCommentsDialogTest::transferKeys() {
  QFETCH(DialogAction, transfer);
  QVERIFY(execute([&transfer](TPaperCommentsForm& dialog) {
    // The title is emptied first so the typed text replaces it.
    dialog.Title->clear();
    QTest::keyClicks(dialog.Title, "Budget 2025");
    // Typed at the end of the existing author text, which is why the expected author is the old
    // text followed by " B.".
    QTest::keyClicks(dialog.Author, " B.");
    // Stamp 2 is chosen before the transfer key, whichever key the row uses.
    QTest::keyClick(StampItem(dialog, 2), Qt::Key_Space);
    transfer(dialog);
  }));
  QVERIFY(SameRecord(LogComments, TLogComments{true, "Budget 2025", true, "Ann B.", 2}));
}

// A box switched off disables its edit but keeps the text, which goes into the record with the
// box off and is there again when the box is checked.
void LogCommentsDialogTest::switchedOffEditKeepsItsText() {
  Shown off;
  Shown on;
  QVERIFY(execute([&](TPaperCommentsForm& dialog) {
    // Three toggles: off, snapshot, on, snapshot, off again, then transfer, so the record gets the
    // box off.
    QTest::keyClick(dialog.TitleCB, Qt::Key_Space);
    off = StateOf(dialog);
    QTest::keyClick(dialog.TitleCB, Qt::Key_Space);
    on = StateOf(dialog);
    QTest::keyClick(dialog.TitleCB, Qt::Key_Space);
    QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  }));
  QVERIFY(!off.titleChecked);
  QVERIFY(!off.titleEnabled);
  QCOMPARE(off.title, QStringLiteral("Trip"));
  // Switching the title box off must not disable the author edit.
  QVERIFY(off.authorEnabled);
  QVERIFY(on.titleEnabled);
  QCOMPARE(on.title, QStringLiteral("Trip"));
  // The title text goes into the record even though its box is off.
  QVERIFY(SameRecord(LogComments, TLogComments{false, "Trip", true, "Ann", 0}));

  Shown reopened;
  // A second opening shows the stored off state with the kept text and the edit disabled.
  execute([&reopened](TPaperCommentsForm& dialog) { reopened = StateOf(dialog); });
  QVERIFY(!reopened.titleChecked);
  QVERIFY(!reopened.titleEnabled);
  QCOMPARE(reopened.title, QStringLiteral("Trip"));
}

void LogCommentsDialogTest::clearAll_data() {
  QTest::addColumn<DialogAction>("clear");
  // The button itself, and below its Alt+L mnemonic pressed while the author edit has focus.
  QTest::newRow("button") << DialogAction(
      [](TPaperCommentsForm& dialog) { QTest::mouseClick(dialog.ClearBtn, Qt::LeftButton); });
  QTest::newRow("alt-L-in-author") << DialogAction([](TPaperCommentsForm& dialog) {
    QTest::keyClick(dialog.Author, Qt::Key_L, Qt::AltModifier);
  });
}

// Clear All checks both boxes, empties both edits and selects no stamp; Alt+L is consumed.
void LogCommentsDialogTest::clearAll() {
  QFETCH(DialogAction, clear);
  // Both boxes off and stamp 2, so clearing visibly changes every control.
  LogComments = TLogComments{false, "Trip", false, "Ann", 2};
  Shown shown;
  QVERIFY(execute([&](TPaperCommentsForm& dialog) {
    // The snapshot is taken between clearing and transfer, to check what Clear All shows before
    // the record is written.
    clear(dialog);
    shown = StateOf(dialog);
    QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  }));
  QVERIFY(shown.titleChecked && shown.titleEnabled);
  QVERIFY(shown.authorChecked && shown.authorEnabled);
  QCOMPARE(shown.title, QString());
  QCOMPARE(shown.author, QString());
  // Stamp 0 is the No Time Stamp button.
  QCOMPARE(shown.stamp, 0);
  // The transferred record has empty texts, both boxes on and no stamp.
  QVERIFY(SameRecord(LogComments, TLogComments{true, "", true, "", 0}));
}

// A busy cursor shown when the dialog opens gives way to the normal one, and comes back.
void LogCommentsDialogTest::normalCursorWhileUp() {
  // Pushes a busy cursor as if work were in progress when the dialog opens.
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  // Starts at a shape none of the checks expect, so the compare fails if the callback never ran.
  Qt::CursorShape during = Qt::BlankCursor;
  execute([&during](TPaperCommentsForm&) { during = QGuiApplication::overrideCursor()->shape(); });
  QCOMPARE(during, Qt::ArrowCursor);
  // After the dialog, an override cursor is still in place, and it is the busy one again.
  QVERIFY(QGuiApplication::overrideCursor());
  QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  // Pops the cursor pushed above; an empty stack afterwards shows the dialog's own cursor changes
  // were balanced.
  QGuiApplication::restoreOverrideCursor();
  QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

// Creates the application object and runs every private slot as a test.
QTEST_MAIN(LogCommentsDialogTest)
#include "log_comments_qtest.moc"
