/*
 * Checks the calculation host TDoCalcsForm: which screen it shows for stored and chosen module
 * numbers, how its single log collects, copies, saves and annotates calculations, which keys act
 * on it, and how preferences reach its layout, hints and colours. Before each test, init resets
 * preferences and the comment record, presets the clipboard to "untouched" and builds a 900×600
 * host, shown, whose factory makes TestScreen objects for modules 1, 2, 4 and 5 and returns null
 * for the others. RecordingBoxes collects message texts instead of showing them, and the clock is
 * pinned so date stamps are fixed. OnNextModal answers dialogs from inside their own event loops,
 * so the key or click that opened one can return.
 */
#include "CalcScreen.h"
#include "Clock.h"
#include "DoCalcs.h"
#include "FormatSettings.h"
#include "GenPref.h"
#include "LogComments.h"
#include "LogMemo.h"
#include "LogPanel.h"
#include "MessageBoxes.h"
#include "NextModal.h"
#include "PaperComments.h"
#include "QAVKITDateTime.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>
#include <set>

// A calculation screen for the host's side of the protocol: one input whose text is the
// calculation, a two-state Hide Log button, and counters of what the host asked of it.
class TestScreen : public TCalcScreen {
  Q_OBJECT

public:
  // The module number lets GetLogInfo and the tests tell screens apart. Clicks on HideLogBtn are
  // forwarded as the host's HideLogRequested signal, which is how the tests toggle the log from a
  // screen.
  TestScreen(int module, QWidget* parent) : TCalcScreen(parent), module(module) {
    input = new QLineEdit(this);
    input->setObjectName("input");
    input->setGeometry(10, 10, 200, 24);
    HideLogBtn = new QToolButton(this);
    HideLogBtn->setCheckable(true);
    HideLogBtn->setGeometry(220, 10, 60, 24);
    connect(HideLogBtn, &QToolButton::clicked, this, &TCalcScreen::HideLogRequested);
  }

  // The log line is "M<module> <input text>", so module 1 with "first" typed logs "M1 first";
  // every expected log list in these tests follows this format.
  QString GetLogInfo() override { return QStringLiteral("M%1 %2").arg(module).arg(input->text()); }
  // This counts calls so that settingsReachTheShownScreen can check for exactly one refresh per
  // choice.
  void UpdatePreferences() override { ++preferenceUpdates; }
  // Only the two preferences the tests read are copied. decimalPlaces starts at -1, so a screen
  // that never received settings is easy to spot.
  void UpdateSettings() override {
    decimalPlaces = Preferences().DecimalPlaces;
    HideLogBtn->setChecked(Preferences().HideLog);
  }
  // The host calls this to keep the button in step with the shared Hide Log state, as
  // hideLogFromMenu checks.
  void SetHideLogDown(bool down) override { HideLogBtn->setChecked(down); }

  const int module;
  QLineEdit* input;
  QToolButton* HideLogBtn;
  int preferenceUpdates = 0;
  int decimalPlaces = -1;
};

// Records the message boxes instead of showing them.
class RecordingBoxes : public TQAVMessageBoxes {
public:
  // All three kinds go into the same list, so tests count and read messages without telling their
  // kind apart.
  void Info(const std::string& text) override { shown << QString::fromStdString(text); }
  void Warning(const std::string& text) override { shown << QString::fromStdString(text); }
  void Error(const std::string& text) override { shown << QString::fromStdString(text); }
  QStringList shown;
};

namespace {

// A click on the box itself: a check box or radio button wider than its text ignores clicks
// beside the text.
void ClickBox(QAbstractButton* box) {
  // x = 6 at half height lands on the indicator at the left edge rather than on blank space to the
  // right of the text.
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// Gives the meta-object class name, which keys() compares with "QPrintDialog", "QFileDialog" or
// "TPaperCommentsForm".
QString ClassOf(QWidget* widget) { return QString::fromLatin1(widget->metaObject()->className()); }

// The 51-hyphen line that the comments dialog is expected to append last.
const QString Hyphens(51, QLatin1Char('-'));

} // namespace

class CalcHostTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase();
  void init();
  void cleanup();

  void screensBuiltAtFirstActivation();
  void storedModuleAtFirstActivation_data();
  void storedModuleAtFirstActivation();
  void chooseCalculator_data();
  void chooseCalculator();
  void switchingKeepsLogAndInputs();
  void settingsReachTheShownScreen();
  void logTransfersTheCalculation();
  void logWithLogHiddenStillAppends();
  void hideLogFromMenu();
  void menuItems();
  void layoutByLogLines_data();
  void layoutByLogLines();
  void copyLog_data();
  void copyLog();
  void keys_data();
  void keys();
  void ignoredKeys_data();
  void ignoredKeys();
  void keysWhileHostIsHidden();
  void saveWritesCrLfLines_data();
  void saveWritesCrLfLines();
  void saveFailureKeepsLogAndFile_data();
  void saveFailureKeepsLogAndFile();
  void saveDialogRemembersLastFile();
  void comments_data();
  void comments();
  void commentsCancelledAppendNothing();
  void hintsFollowHintState_data();
  void hintsFollowHintState();
  void formColor();

private:
  // A host over test screens for the given modules; shown, so its screens exist.
  void makeHost(std::set<int> built = {1, 2, 4, 5});
  // qobject_cast yields null if the shown screen is not a TestScreen; with these factories every
  // built screen is one.
  TestScreen* shown() const { return qobject_cast<TestScreen*>(host->shownScreen()); }
  void setLog(const QStringList& lines);

  std::unique_ptr<TDoCalcsForm> host;
  RecordingBoxes boxes;
  // Counts factory invocations; makeHost resets it to zero.
  int factoryCalls = 0;
};

void CalcHostTest::initTestCase() {
  // The expected date texts in comments_data, such as "07/03/2024", rely on these default format
  // settings rather than the machine's locale.
  CurrentFormatSettings() = FormatSettings();
  // Thursday 7 March 2024, 9:05.
  PinClock(EncodeDateChecked(2024, 3, 7) + EncodeTimeChecked(9, 5, 0, 0));
  // boxes is a member of the test object, so it outlives every host; init only clears its text.
  SetMessageBoxes(&boxes);
}

void CalcHostTest::init() {
  // Each test starts from default preferences and the same comment record: title Trip and author
  // Ann both included, with time stamp 0.
  Preferences() = TPreferences();
  LogComments = TLogComments{true, "Trip", true, "Ann", 0};
  boxes.shown.clear();
  // With the clipboard preset, a test can tell whether a key wrote to it.
  QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
  makeHost();
}

void CalcHostTest::cleanup() { host.reset(); }

void CalcHostTest::makeHost(std::set<int> built) {
  // The old host is destroyed before the new one is built, so only one exists at a time. The
  // factory captures `built` by value, so the set remains valid after makeHost returns.
  host.reset();
  factoryCalls = 0;
  host = std::make_unique<TDoCalcsForm>([this, built](int module, QWidget* parent) {
    ++factoryCalls;
    // A null screen marks the module as missing; chooseCalculator depends on modules 3 and 6 being
    // missing.
    return built.count(module) ? new TestScreen(module, parent) : nullptr;
  });
  host->resize(900, 600);
  host->show();
  // Waiting for exposure ensures the screens have been built at first activation and that
  // synthetic mouse and key events reach widgets.
  QVERIFY(QTest::qWaitForWindowExposed(host.get()));
}

void CalcHostTest::setLog(const QStringList& lines) {
  // The log is emptied first. Lines are then appended straight to the trail widget, bypassing the
  // Log button, so no "M<module>" prefix is added.
  host->ClearLogBtnClick();
  for (const QString& line : lines)
    host->LogPanel->TrailLB->appendLine(line);
}

void CalcHostTest::screensBuiltAtFirstActivation() {
  // This test builds its own host because makeHost shows the host at once, whereas here the count
  // must be read before the first show.
  host.reset();
  factoryCalls = 0;
  host = std::make_unique<TDoCalcsForm>([this](int module, QWidget* parent) {
    // The comma operator counts and then returns the new screen. This factory builds every module,
    // so all six exist.
    return ++factoryCalls, new TestScreen(module, parent);
  });
  // Construction builds nothing, the first show builds all six screens, and a hide followed by
  // another show builds none.
  QCOMPARE(factoryCalls, 0);
  host->show();
  QCOMPARE(factoryCalls, 6);
  for (int module = 1; module <= 6; ++module)
    QCOMPARE(qobject_cast<TestScreen*>(host->screen(module))->module, module);
  host->hide();
  host->show();
  QCOMPARE(factoryCalls, 6);
}

void CalcHostTest::storedModuleAtFirstActivation_data() {
  QTest::addColumn<int>("stored");
  QTest::addColumn<int>("shownModule");
  // Values 0, 9 and -4 lie outside the modules and all fall back to module 1; the fallback is also
  // written back into Preferences().Module.
  QTest::newRow("module-0-falls-back") << 0 << 1;
  QTest::newRow("module-9-falls-back") << 9 << 1;
  QTest::newRow("negative-falls-back") << -4 << 1;
  QTest::newRow("date-screen") << 2 << 2;
  QTest::newRow("time-zones") << 5 << 5;
}

void CalcHostTest::storedModuleAtFirstActivation() {
  QFETCH(int, stored);
  QFETCH(int, shownModule);
  host.reset();
  // The stored module is set while no host exists, so the new host meets it at its first
  // activation.
  Preferences().Module = stored;
  makeHost();
  QCOMPARE(shown()->module, shownModule);
  QCOMPARE(Preferences().Module, shownModule);
}

void CalcHostTest::chooseCalculator_data() {
  QTest::addColumn<int>("chosen");
  QTest::addColumn<int>("shownModule");
  QTest::addColumn<int>("storedModule");
  // Before each row the Date screen (module 2) is shown; modules 3 and 6 are not built.
  QTest::newRow("year") << 1 << 1 << 1;
  QTest::newRow("date-range") << 4 << 4 << 4;
  QTest::newRow("same-screen-again") << 2 << 2 << 2;
  // Out-of-range choices 0 and 7 show and store module 1. A missing module (3 or 6) leaves the
  // Date screen shown, yet its number is still stored.
  QTest::newRow("outside-low") << 0 << 1 << 1;
  QTest::newRow("outside-high") << 7 << 1 << 1;
  QTest::newRow("missing-screen-keeps-current") << 3 << 2 << 3;
  QTest::newRow("last-missing-screen-keeps-current") << 6 << 2 << 6;
}

void CalcHostTest::chooseCalculator() {
  QFETCH(int, chosen);
  QFETCH(int, shownModule);
  QFETCH(int, storedModule);
  // Every row starts with the Date screen shown.
  host->ChooseCalculator(2);
  host->ChooseCalculator(chosen);
  QCOMPARE(shown()->module, shownModule);
  QCOMPARE(Preferences().Module, storedModule);
  // The chosen screen must also be visible, not merely selected.
  QVERIFY(shown()->isVisible());
}

void CalcHostTest::switchingKeepsLogAndInputs() {
  // Each screen keeps its own input text across switches, while the log is a single list shared by
  // all screens: F4 on screen 1 and then on screen 2 gives "M1 first" followed by "M2 second".
  host->ChooseCalculator(1);
  QTest::keyClicks(shown()->input, "first");
  QTest::keyClick(shown()->input, Qt::Key_F4);
  host->ChooseCalculator(2);
  QTest::keyClicks(shown()->input, "second");
  QTest::keyClick(shown()->input, Qt::Key_F4);
  host->ChooseCalculator(1);
  QCOMPARE(shown()->input->text(), QStringLiteral("first"));
  host->ChooseCalculator(2);
  QCOMPARE(shown()->input->text(), QStringLiteral("second"));
  QCOMPARE(host->logLines(), (QStringList{"M1 first", "M2 second"}));
}

// Choosing a screen refreshes its look and pushes "Decimal Places" and "Hide Log" into it.
void CalcHostTest::settingsReachTheShownScreen() {
  // The screen is fetched before it is chosen, so the refresh count can be compared against its
  // earlier value.
  auto* date = qobject_cast<TestScreen*>(host->screen(2));
  const int before = date->preferenceUpdates;
  Preferences().DecimalPlaces = 7;
  Preferences().HideLog = true;
  host->ChooseCalculator(2);
  QCOMPARE(date->preferenceUpdates, before + 1);
  QCOMPARE(date->decimalPlaces, 7);
  QVERIFY(date->HideLogBtn->isChecked());
  QVERIFY(!host->LogPanel->isVisible());
}

void CalcHostTest::logTransfersTheCalculation() {
  QTest::keyClicks(shown()->input, "12 May 2020");
  // Two clicks log the same calculation twice. The trail shows the lines joined by "\n", with no
  // trailing newline.
  QTest::mouseClick(host->LogPanel->LogBtn, Qt::LeftButton);
  QTest::mouseClick(host->LogPanel->LogBtn, Qt::LeftButton);
  QCOMPARE(host->logLines(), (QStringList{"M1 12 May 2020", "M1 12 May 2020"}));
  QCOMPARE(host->LogPanel->TrailLB->toPlainText(),
           QStringLiteral("M1 12 May 2020\nM1 12 May 2020"));
}

void CalcHostTest::logWithLogHiddenStillAppends() {
  QTest::mouseClick(shown()->HideLogBtn, Qt::LeftButton);
  QVERIFY(Preferences().HideLog);
  QVERIFY(!host->LogPanel->isVisible());
  // With the log hidden, the calculation area takes the host's full height.
  QCOMPARE(host->CalcFD->height(), host->height());
  QTest::keyClicks(shown()->input, "hidden");
  QTest::keyClick(shown()->input, Qt::Key_F4);
  QCOMPARE(host->logLines(), QStringList{"M1 hidden"});
  // The second click brings the log back, and the line logged while it was hidden is there.
  QTest::mouseClick(shown()->HideLogBtn, Qt::LeftButton);
  QVERIFY(!Preferences().HideLog);
  QVERIFY(host->LogPanel->isVisible());
  QCOMPARE(host->LogPanel->TrailLB->toPlainText(), QStringLiteral("M1 hidden"));
}

// The menu's Hide Log puts the screen's button down; the button alone brings the log back,
// and the state is shared by every screen.
void CalcHostTest::hideLogFromMenu() {
  host->LogPanel->HideLog1->trigger();
  QVERIFY(shown()->HideLogBtn->isChecked());
  QVERIFY(Preferences().HideLog);
  QVERIFY(!host->LogPanel->isVisible());
  host->ChooseCalculator(4);
  QVERIFY(shown()->HideLogBtn->isChecked());
  QVERIFY(!host->LogPanel->isVisible());
  // Clicking the button on module 4 shows the log again. Back on module 1, that screen's button is
  // unchecked, so every button follows the shared state rather than its own.
  QTest::mouseClick(shown()->HideLogBtn, Qt::LeftButton);
  QVERIFY(host->LogPanel->isVisible());
  host->ChooseCalculator(1);
  QVERIFY(!shown()->HideLogBtn->isChecked());
}

void CalcHostTest::menuItems() {
  const QList<QAction*> items = host->LogPanel->LogPM->actions();
  QStringList captions;
  for (const QAction* item : items)
    captions << item->text();
  // The order and accelerators of the menu items are fixed.
  QCOMPARE(captions, (QStringList{"&Log Conversion", "Cl&ear Log", "&Copy Log to Clipboard",
                                  "&Print Log", "&Save Log", "&Hide Log"}));
  shown()->input->setText("menu");
  // Log Conversion followed by Copy puts "M1 menu\r\n" on the clipboard; each line is
  // CRLF-terminated.
  host->LogPanel->LogConversion1->trigger();
  host->LogPanel->CopyLog1->trigger();
  QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("M1 menu\r\n"));
  host->LogPanel->ClearLog1->trigger();
  QVERIFY(host->logLines().isEmpty());
}

void CalcHostTest::layoutByLogLines_data() {
  QTest::addColumn<int>("logLines");
  QTest::newRow("one-line") << 1;
  QTest::newRow("default-four") << 4;
  QTest::newRow("none") << 0;
  QTest::newRow("twelve") << 12;
}

void CalcHostTest::layoutByLogLines() {
  QFETCH(int, logLines);
  Preferences().LogLines = logLines;
  host->UpdateSettings();
  const int lineHeight = QFontMetrics(host->LogPanel->TrailLB->font()).height();
  // Panel height = line height × (LogLines + 1) + 61, where 61 is the toolbar height. With a line
  // height of 16 and 4 lines this is 16×5 + 61 = 141, so the panel starts at y = 459 and the
  // calculation area is 900×459. Zero lines still leaves room for one.
  const int logHeight = lineHeight * (logLines + 1) + 61;
  QCOMPARE(host->LogPanel->geometry(), QRect(0, 600 - logHeight, 900, logHeight));
  QCOMPARE(host->CalcFD->geometry(), QRect(0, 0, 900, 600 - logHeight));
  QCOMPARE(host->LogPanel->TrailLB->height(), lineHeight * (logLines + 1));
  QCOMPARE(host->LogPanel->LogTB->height(), 61);
}

void CalcHostTest::copyLog_data() {
  QTest::addColumn<QStringList>("lines");
  QTest::addColumn<QString>("clipboard");
  // Every line, empty or not, gets a CRLF. An empty log copies "", while a log holding one empty
  // line copies "\r\n".
  QTest::newRow("empty-log") << QStringList{} << "";
  QTest::newRow("one-line") << QStringList{"a"} << "a\r\n";
  QTest::newRow("empty-line-kept") << QStringList{"a", "", "b"} << "a\r\n\r\nb\r\n";
  QTest::newRow("only-an-empty-line") << QStringList{""} << "\r\n";
  QTest::newRow("accented") << QStringList{"Café 1.5", "Zoë"} << "Café 1.5\r\nZoë\r\n";
}

void CalcHostTest::copyLog() {
  QFETCH(QStringList, lines);
  QFETCH(QString, clipboard);
  setLog(lines);
  // F6 goes to the focused input but is handled by the host; copying leaves the log unchanged.
  QTest::keyClick(shown()->input, Qt::Key_F6);
  QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
  QCOMPARE(host->logLines(), lines);
}

void CalcHostTest::keys_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<QStringList>("log");
  QTest::addColumn<QString>("clipboard");
  QTest::addColumn<QString>("dialog");

  // Before each key the log holds one line, the input reads "typed" and the clipboard
  // "untouched"; a dialog a key opens is cancelled.
  const QStringList before{"earlier"};
  const auto none = Qt::KeyboardModifiers();
  QTest::newRow("F4-log") << int(Qt::Key_F4) << none << QStringList{"earlier", "M1 typed"}
                          << "untouched"
                          << "";
  QTest::newRow("F5-clear") << int(Qt::Key_F5) << none << QStringList{} << "untouched"
                            << "";
  QTest::newRow("F6-copy") << int(Qt::Key_F6) << none << before << "earlier\r\n"
                           << "";
  // The print and save dialogs opened by F7 and F8 are cancelled, so the log and clipboard stay as
  // they were.
  QTest::newRow("F7-print") << int(Qt::Key_F7) << none << before << "untouched"
                            << "QPrintDialog";
  QTest::newRow("F8-save") << int(Qt::Key_F8) << none << before << "untouched"
                           << "QFileDialog";
  QTest::newRow("alt-M-comments") << int(Qt::Key_M) << Qt::KeyboardModifiers(Qt::AltModifier)
                                  << before << "untouched"
                                  << "TPaperCommentsForm";
}

void CalcHostTest::keys() {
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(QStringList, log);
  QFETCH(QString, clipboard);
  QFETCH(QString, dialog);
  setLog({"earlier"});
  shown()->input->setText("typed");
  shown()->input->setFocus();
  QString opened;
  // The closer exists only for rows that expect a dialog. For the other rows `opened` stays empty
  // and so matches the empty expectation.
  std::optional<OnNextModal> closer;
  if (!dialog.isEmpty()) {
    closer.emplace([&opened](QWidget* modal) {
      opened = ClassOf(modal);
      // Rejecting from inside the dialog's own loop lets keyClick return.
      qobject_cast<QDialog*>(modal)->reject();
    });
  }
  QTest::keyClick(shown()->input, Qt::Key(key), modifiers);
  QCOMPARE(opened, dialog);
  QCOMPARE(host->logLines(), log);
  QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
  // The input still reads "typed", so none of these keys, Alt+M included, was inserted as text.
  QCOMPARE(shown()->input->text(), QStringLiteral("typed"));
}

void CalcHostTest::ignoredKeys_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  // Only the exact key and modifier combinations act. Any extra modifier, M on its own, F3 and F9
  // all do nothing.
  QTest::newRow("ctrl-F4") << int(Qt::Key_F4) << Qt::KeyboardModifiers(Qt::ControlModifier);
  QTest::newRow("alt-F4") << int(Qt::Key_F4) << Qt::KeyboardModifiers(Qt::AltModifier);
  QTest::newRow("shift-F4") << int(Qt::Key_F4) << Qt::KeyboardModifiers(Qt::ShiftModifier);
  QTest::newRow("ctrl-F5") << int(Qt::Key_F5) << Qt::KeyboardModifiers(Qt::ControlModifier);
  QTest::newRow("shift-F6") << int(Qt::Key_F6) << Qt::KeyboardModifiers(Qt::ShiftModifier);
  QTest::newRow("M-alone") << int(Qt::Key_M) << Qt::KeyboardModifiers();
  QTest::newRow("ctrl-alt-M") << int(Qt::Key_M)
                              << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier);
  QTest::newRow("F3") << int(Qt::Key_F3) << Qt::KeyboardModifiers();
  QTest::newRow("F9") << int(Qt::Key_F9) << Qt::KeyboardModifiers();
}

void CalcHostTest::ignoredKeys() {
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  setLog({"earlier"});
  QWidget* opened = nullptr;
  const OnNextModal closer([&opened](QWidget* modal) {
    opened = modal;
    qobject_cast<QDialog*>(modal)->reject();
  });
  QTest::keyClick(shown()->input, Qt::Key(key), modifiers);
  // The closer's 10 ms timer gets several chances to catch a dialog before the test concludes that
  // none opened.
  QTest::qWait(30);
  QCOMPARE(opened, nullptr);
  QCOMPARE(host->logLines(), QStringList{"earlier"});
  QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("untouched"));
}

// The log's keys belong to the host only while it is shown.
void CalcHostTest::keysWhileHostIsHidden() {
  // Keys sent to another top-level window do not reach the host. Once the host is hidden, F4 in
  // its own child widget logs nothing either.
  QLineEdit other;
  other.show();
  QVERIFY(QTest::qWaitForWindowExposed(&other));
  QTest::keyClick(&other, Qt::Key_F4);
  QVERIFY(host->logLines().isEmpty());
  host->hide();
  // The child is owned by the host and is deleted with it in cleanup.
  auto* child = new QLineEdit(host.get());
  QTest::keyClick(child, Qt::Key_F4);
  QVERIFY(host->logLines().isEmpty());
}

void CalcHostTest::saveWritesCrLfLines_data() {
  QTest::addColumn<QStringList>("lines");
  QTest::addColumn<QByteArray>("bytes");
  QTest::newRow("two-lines") << QStringList{"M1 a", "M2 b"} << QByteArray("M1 a\r\nM2 b\r\n");
  QTest::newRow("empty-line-kept") << QStringList{"x", "", "y"} << QByteArray("x\r\n\r\ny\r\n");
  QTest::newRow("empty-log-empty-file") << QStringList{} << QByteArray();
  QTest::newRow("accented-in-system-encoding")
      << QStringList{"Zoë"} << QByteArray("Zo\xc3\xab\r\n");
}

void CalcHostTest::saveWritesCrLfLines() {
  QFETCH(QStringList, lines);
  QFETCH(QByteArray, bytes);
  QTemporaryDir dir;
  const QString name = dir.filePath("log.txt");
  {
    // A longer file already there is replaced as a whole.
    QFile old(name);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(500, 'z'));
  }
  setLog(lines);
  // SaveLogTo writes without a dialog. Every line is CRLF-terminated, an empty log gives an empty
  // file, and the 500 old bytes are gone entirely.
  host->SaveLogTo(name);
  QFile saved(name);
  QVERIFY(saved.open(QIODevice::ReadOnly));
  QCOMPARE(saved.readAll(), bytes);
  QCOMPARE(host->logLines(), lines);
  QVERIFY(boxes.shown.isEmpty());
  // No other file is left beside the saved one.
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"log.txt"});
}

void CalcHostTest::saveFailureKeepsLogAndFile_data() {
  QTest::addColumn<QString>("target");
  // The two failures: the parent folder is missing, or the target is itself a folder.
  QTest::newRow("missing-folder") << "no-such-folder/log.txt";
  QTest::newRow("target-is-a-folder") << "folder";
}

void CalcHostTest::saveFailureKeepsLogAndFile() {
  QFETCH(QString, target);
  QTemporaryDir dir;
  QVERIFY(QDir(dir.path()).mkdir("folder"));
  // kept.txt is created so the test can check that the folder and its contents survive a failed
  // save.
  QVERIFY(QFile(dir.filePath("folder/kept.txt")).open(QIODevice::WriteOnly));
  setLog({"one", "two"});
  host->SaveLogTo(dir.filePath(target));
  QCOMPARE(boxes.shown.size(), 1);
  // Only the start of the message is checked, up to the quoted path and the following ". ".
  QVERIFY2(boxes.shown[0].startsWith("Cannot create file \"" + dir.filePath(target) + "\". "),
           qPrintable(boxes.shown[0]));
  // A failed save leaves the log unchanged.
  QCOMPARE(host->logLines(), (QStringList{"one", "two"}));
  QVERIFY(QFileInfo(dir.filePath("folder")).isDir());
  QCOMPARE(QDir(dir.filePath("folder")).entryList(QDir::Files), QStringList{"kept.txt"});
}

// F8 runs the save dialog: it proposes "Tallyx-log.txt" first, then the file chosen last; a
// cancelled dialog writes nothing.
void CalcHostTest::saveDialogRemembersLastFile() {
  QTemporaryDir dir;
  QVERIFY(QDir(dir.path()).mkdir("logs"));
  const QString chosen = dir.filePath("logs/trip.txt");
  setLog({"first save"});
  QString proposed;
  QString suffix;
  QStringList filters;
  std::optional<OnNextModal> closer;
  // The first dialog's proposals are recorded, then the full path is typed into the dialog's name
  // field, found by its object name fileNameEdit, and accepted.
  closer.emplace([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    proposed = QFileInfo(dialog->selectedFiles().value(0)).fileName();
    suffix = dialog->defaultSuffix();
    filters = dialog->nameFilters();
    // The user types the whole path into the name field and confirms.
    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(chosen);
    static_cast<QDialog*>(dialog)->accept();
  });
  QTest::keyClick(shown()->input, Qt::Key_F8);
  // The first dialog proposes "Tallyx-log.txt" with suffix txt and a single text filter.
  QCOMPARE(proposed, QStringLiteral("Tallyx-log.txt"));
  QCOMPARE(suffix, QStringLiteral("txt"));
  QCOMPARE(filters, QStringList{"Text File (*.txt)"});
  QFile saved(chosen);
  QVERIFY(saved.open(QIODevice::ReadOnly));
  QCOMPARE(saved.readAll(), QByteArray("first save\r\n"));
  saved.close();

  setLog({"not saved"});
  QString folder;
  // emplace replaces the first closer and destroys its timer, so only this closer acts on the
  // second dialog.
  closer.emplace([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    folder = dialog->directory().absolutePath();
    proposed = QFileInfo(dialog->selectedFiles().value(0)).fileName();
    dialog->reject();
  });
  QTest::keyClick(shown()->input, Qt::Key_F8);
  // The second dialog opens in the folder of the last file and proposes its name. Rejecting it
  // leaves the file with its first contents.
  QCOMPARE(folder, QDir(dir.filePath("logs")).absolutePath());
  QCOMPARE(proposed, QStringLiteral("trip.txt"));
  QVERIFY(saved.open(QIODevice::ReadOnly));
  QCOMPARE(saved.readAll(), QByteArray("first save\r\n"));
}

void CalcHostTest::comments_data() {
  QTest::addColumn<bool>("includeTitle");
  QTest::addColumn<bool>("includeAuthor");
  QTest::addColumn<int>("stamp");
  QTest::addColumn<QStringList>("added");

  // The record holds the title Trip and the author Ann; the clock reads 7 March 2024, 9:05.
  const QString date = QStringLiteral("07/03/2024");
  const QString full = QStringLiteral("07/03/2024 9:05");
  const QString stampNames[] = {"no-stamp", "date-stamp", "full-stamp"};
  const QString stampLines[] = {QString(), date, full};
  // The rows cover 4 combinations of title and author times 3 stamps, 12 in all. For example, bits
  // = 3 with stamp 2 gives "title-author-full-stamp", which adds Trip, Ann, "07/03/2024 9:05" and
  // the hyphen line.
  for (int bits = 0; bits < 4; ++bits) {
    const bool title = bits & 1;
    const bool author = bits & 2;
    for (int stamp = 0; stamp < 3; ++stamp) {
      QStringList added;
      if (title)
        added << "Trip";
      if (author)
        added << "Ann";
      if (stamp > 0)
        added << stampLines[stamp];
      // The hyphen line is always added last, even when nothing else is included (bits 0, stamp
      // 0).
      added << Hyphens;
      const QString name = QStringLiteral("%1-%2-%3")
                               .arg(title ? "title" : "no-title", author ? "author" : "no-author",
                                    stampNames[stamp]);
      QTest::newRow(qPrintable(name)) << title << author << stamp << added;
    }
  }
}

void CalcHostTest::comments() {
  QFETCH(bool, includeTitle);
  QFETCH(bool, includeAuthor);
  QFETCH(int, stamp);
  QFETCH(QStringList, added);
  setLog({"M1 before"});
  const OnNextModal closer([&](QWidget* modal) {
    auto* dialog = qobject_cast<TPaperCommentsForm*>(modal);
    // A box is clicked only when its state differs from the one wanted, because the record starts
    // with both title and author included.
    if (dialog->TitleCB->isChecked() != includeTitle)
      ClickBox(dialog->TitleCB);
    if (dialog->AuthorCB->isChecked() != includeAuthor)
      ClickBox(dialog->AuthorCB);
    // The stamp number picks the radio button by its position among the group's child buttons.
    QRadioButton* item = dialog->TimeStampRG->findChildren<QRadioButton*>().at(stamp);
    ClickBox(item);
    QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
  });
  QTest::keyClick(shown()->input, Qt::Key_M, Qt::AltModifier);
  QCOMPARE(host->logLines(), QStringList{"M1 before"} + added);
  // After OK, the chosen options are stored in LogComments.
  QCOMPARE(LogComments.IncludeTitle, includeTitle);
  QCOMPARE(LogComments.IncludeAuthor, includeAuthor);
  QCOMPARE(LogComments.TimeStamp, stamp);
}

void CalcHostTest::commentsCancelledAppendNothing() {
  setLog({"M1 before"});
  // Cancelling discards both the unticked title and the new author, so the record keeps
  // IncludeTitle and "Ann".
  const OnNextModal closer([](QWidget* modal) {
    auto* dialog = qobject_cast<TPaperCommentsForm*>(modal);
    ClickBox(dialog->TitleCB);
    dialog->Author->setText("Bob");
    QTest::mouseClick(dialog->CancelBtn, Qt::LeftButton);
  });
  // The log panel's Comments button opens the same dialog as Alt+M.
  QTest::mouseClick(host->LogPanel->LogCommentsBtn, Qt::LeftButton);
  QCOMPARE(host->logLines(), QStringList{"M1 before"});
  QVERIFY(LogComments.IncludeTitle);
  QCOMPARE(LogComments.Author, std::string("Ann"));
}

void CalcHostTest::hintsFollowHintState_data() {
  QTest::addColumn<int>("hintState");
  QTest::addColumn<bool>("shownHint");
  QTest::newRow("hints-on") << 1 << true;
  QTest::newRow("hints-off") << 0 << false;
}

void CalcHostTest::hintsFollowHintState() {
  QFETCH(int, hintState);
  QFETCH(bool, shownHint);
  Preferences().HintState = hintState;
  host->UpdatePreferences();
  QToolButton* button = host->LogPanel->LogBtn;
  const QPoint centre = button->rect().center();
  // A tooltip help event is sent at the button's centre, as the platform would send on hover.
  QHelpEvent help(QEvent::ToolTip, centre, button->mapToGlobal(centre));
  QApplication::sendEvent(button, &help);
  QCOMPARE(QToolTip::isVisible(), shownHint);
  if (shownHint)
    QCOMPARE(QToolTip::text(), button->toolTip());
  // The tooltip is hidden so the next row starts without one visible.
  QToolTip::hideText();
}

// "Form Color" paints the host, its screen area and the log toolbar; the log panel stays cream.
void CalcHostTest::formColor() {
  Preferences().FormColor = RGBColor(10, 20, 30);
  host->UpdatePreferences();
  const QColor form(10, 20, 30);
  QCOMPARE(host->palette().color(QPalette::Window), form);
  QCOMPARE(host->CalcFD->palette().color(QPalette::Window), form);
  QCOMPARE(host->LogPanel->LogTB->palette().color(QPalette::Window), form);
  // The log panel's cream background and the trail's base colour stay fixed whatever Form Color
  // is.
  QCOMPARE(host->LogPanel->palette().color(QPalette::Window), QColor(255, 251, 240));
  QCOMPARE(host->LogPanel->TrailLB->palette().color(QPalette::Base), QColor(240, 255, 255));
}

QTEST_MAIN(CalcHostTest)
#include "calc_host_qtest.moc"
