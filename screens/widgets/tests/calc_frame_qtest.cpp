/*
 * Tests TCalcFrame through TProbeScreen, a three-row screen whose Compute turns a counter into the
 * row texts and whose steps can be made to throw. init pins the test world and shows a fresh probe
 * of module 1 in an active window. cleanup destroys the probe and restores any override cursor a
 * test left behind. The tests cover the toolbar, the decimal places spin and its preference, the
 * hide log requests, the rows built from the table, the log line and the clipboard, recomputing
 * from typed input, failures, hints and keyboard shortcuts.
 */
#include "CalcFrame.h"
#include "CalcToolBar.h"
#include "DateCalcs.h"
#include "KronvelApplication.h"
#include "QAVCheckBox.h"
#include "QAVCustomEdit.h"
#include "QAVPosSpinEdit.h"
#include "ScreenCatalogue.h"
#include "ScreenTestSupport.h"
#include "YearCalcs.h"

#include <QClipboard>
#include <QHelpEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTextDocument>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <array>
#include <memory>
#include <stdexcept>

namespace {

// A screen of three rows over a counter: a text, a typed-in number that sets the counter, and a
// hidden number that is logged but not shown. Its steps can be made to fail.
inline constexpr std::array<ResultRow, 3> ProbeRows{{
    {"Alpha", "Alpha:", "LogAlpha", " Alpha: ", 2, "<b>Alpha</b> hint", RowKind::Text, false, true},
    {"Beta", "Beta:", "LogBeta", " Beta: ", 1, "Beta hint", RowKind::Integer, true},
    {"Gamma", "Gamma:", "LogGamma", " Gamma: ", 3, "Gamma hint", RowKind::Integer, false, false,
     true},
}};

// Only the fields go into the vertical layout; the labels, copy buttons and log boxes stay in Body
// outside any layout.
class TProbeScreen : public TCalcFrame {
public:
  explicit TProbeScreen(int module) : TCalcFrame(ScreenOfModule(module), ProbeRows, nullptr) {
    BuildRows(Body);
    auto* layout = new QVBoxLayout(Body);
    for (std::size_t i = 0; i < ProbeRows.size(); ++i)
      layout->addWidget(Row(ProbeRows[i].Field).Field);
    FormCreate();
  }

  int Counter = 7;
  int Clears = 0;
  int ControlUpdates = 0;
  bool FailCompute = false;
  bool FailControls = false;

protected:
  // With Counter 7 the probe returns the prefix "n7: " and the texts "a7", "7" and "14" for Alpha,
  // Beta and Gamma, in that order.
  ScreenOutput Compute() override {
    if (FailCompute)
      throw std::runtime_error("compute failed");
    return {"n" + std::to_string(Counter) + ": ",
            {"a" + std::to_string(Counter), std::to_string(Counter), std::to_string(Counter * 2)},
            {}};
  }
  void ClearInputs() override {
    ++Clears;
    Counter = 7;
  }
  // The probe calls Process itself, as the Year screen does, so typing into Beta recomputes the
  // rows.
  void EnterField(std::string_view, const QString& typed) override {
    Counter = typed.toInt();
    Process();
  }
  // Each call is counted, so decimalPlacesSpinWritesPreference can see that the spin reached
  // ApplyControlPreferences.
  void ApplyControlPreferences() override {
    ++ControlUpdates;
    if (FailControls)
      throw std::runtime_error("controls failed");
  }
};

// Records the keys that reach a widget.
class KeyRecorder : public QObject {
public:
  QList<int> Keys;
  // It returns false, so each recorded key still reaches the widget.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress)
      Keys << static_cast<QKeyEvent*>(event)->key();
    return false;
  }
};

} // namespace

class CalcFrameTest : public QObject {
  Q_OBJECT

private slots:
  void init();
  void cleanup();

  void toolbarButtons_data();
  void toolbarButtons();
  void decimalPlacesOnlyOnDecimalScreens_data();
  void decimalPlacesOnlyOnDecimalScreens();
  void decimalPlacesSpinWritesPreference();
  void updateSettings_data();
  void updateSettings();
  void hideLogButtonAsksHost();
  void rowsFromTable();
  void lineTakesDisplayedTextsInLogOrder();
  void copyPutsLineOnClipboard();
  void typedInFieldRecomputes();
  void failedComputationKeepsFields();
  void busyCursorRestoredOnFailure_data();
  void busyCursorRestoredOnFailure();
  void hintMarkupRenders_data();
  void hintMarkupRenders();
  void hintsFollowHintState_data();
  void hintsFollowHintState();
  void keys_data();
  void keys();
  void helpButtonSendsF1ToFocusedField();
  void closingWithFocusInTypedField();

private:
  std::unique_ptr<TProbeScreen> screen;
};

void CalcFrameTest::init() {
  PinTestWorld();
  screen = std::make_unique<TProbeScreen>(1);
  QVERIFY(ShowActive(*screen));
}

// A test that threw inside a busy step could leave an override cursor set; restoring it here keeps
// it from leaking into the next test.
void CalcFrameTest::cleanup() {
  screen.reset();
  QGuiApplication::restoreOverrideCursor();
}

void CalcFrameTest::toolbarButtons_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<int>("width");
  QTest::addColumn<QString>("hint");
  QTest::newRow("copy") << "CopyBtn"
                        << "Copy" << 55
                        << "<b>Copies</b> the current calculation<br>details to the "
                           "Clipboard.<br>ShortCut: [Ctrl-C]";
  QTest::newRow("clear") << "ClearBtn"
                         << "Clear" << 55 << "<b>Clears</b> all the fields.<br>ShortCut: [Alt-L]";
  QTest::newRow("compute") << "ComputeBtn"
                           << "Compute" << 65
                           << "<b>Computes</b> all the values.<br> ShortCut: [Enter]";
  QTest::newRow("hide-log") << "HideLogBtn"
                            << "Hide Log" << 65
                            << "Toggles the <b>Visibility</b><br> of the Log.<br>ShortCut: [F9]";
  QTest::newRow("help") << "HelpBtn"
                        << "Help" << 55 << "Display <b>Help</b>.<br>ShortCut: [F1]";
}

void CalcFrameTest::toolbarButtons() {
  QFETCH(QString, name);
  QFETCH(QString, caption);
  QFETCH(int, width);
  QFETCH(QString, hint);
  auto* button = screen->MainTB->findChild<QToolButton*>(name);
  QVERIFY(button);
  QCOMPARE(button->text(), caption);
  // Every button is 55 pixels high; the width is set per button, 65 for Compute and Hide Log and
  // 55 for the rest.
  QCOMPARE(button->size(), QSize(width, 55));
  QCOMPARE(button->toolTip(), hint);
  QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
  QVERIFY(button->isVisible());
  QCOMPARE(screen->MainTB->height(), TCalcToolBar::BarHeight);
  QCOMPARE(screen->MainTB->ToolLbl->text(), QStringLiteral(" Year Calculations "));
}

void CalcFrameTest::decimalPlacesOnlyOnDecimalScreens_data() {
  QTest::addColumn<int>("module");
  QTest::addColumn<bool>("shown");
  // Modules 1 and 2 hide the decimal places; modules 3 and 6 show them.
  QTest::newRow("year") << 1 << false;
  QTest::newRow("date") << 2 << false;
  QTest::newRow("datetime-range") << 3 << true;
  QTest::newRow("datetime") << 6 << true;
}

void CalcFrameTest::decimalPlacesOnlyOnDecimalScreens() {
  QFETCH(int, module);
  QFETCH(bool, shown);
  Preferences().DecimalPlaces = 4;
  TProbeScreen probe(module);
  QVERIFY(ShowActive(probe));
  QCOMPARE(probe.MainTB->DPSpin->isVisible(), shown);
  QCOMPARE(probe.MainTB->DecimalsLbl->isVisible(), shown);
  QCOMPARE(probe.MainTB->DecimalsLbl->text(), QStringLiteral(" Decimal Places: "));
  // Hidden or not, the spin carries the value.
  QCOMPARE(probe.MainTB->DPSpin->Value(), 4);
}

void CalcFrameTest::decimalPlacesSpinWritesPreference() {
  const int updates = screen->ControlUpdates;
  // Setting the spin alone must write the preference and run the control preferences again.
  screen->MainTB->DPSpin->SetValue(5);
  QCOMPARE(Preferences().DecimalPlaces, 5);
  QVERIFY(screen->ControlUpdates > updates);
}

void CalcFrameTest::updateSettings_data() {
  QTest::addColumn<int>("places");
  QTest::addColumn<bool>("hideLog");
  QTest::addColumn<int>("spin");
  QTest::newRow("defaults") << 2 << false << 2;
  QTest::newRow("none-log-hidden") << 0 << true << 0;
  QTest::newRow("most") << 18 << false << 18;
  // 25 exceeds MaxDecimalPlaces, so the spin shows 18 and the preference is written back as 18.
  QTest::newRow("too-many-clamped") << 25 << true << 18;
}

void CalcFrameTest::updateSettings() {
  QFETCH(int, places);
  QFETCH(bool, hideLog);
  QFETCH(int, spin);
  Preferences().DecimalPlaces = places;
  Preferences().HideLog = hideLog;
  QSignalSpy requests(screen.get(), &TCalcScreen::HideLogRequested);
  screen->UpdateSettings();
  QCOMPARE(screen->MainTB->DPSpin->Value(), spin);
  QCOMPARE(Preferences().DecimalPlaces, spin);
  QCOMPARE(screen->MainTB->HideLogBtn->isChecked(), hideLog);
  // Loading the settings sets the Hide Log button without asking the host.
  QCOMPARE(requests.count(), 0);
}

void CalcFrameTest::hideLogButtonAsksHost() {
  QSignalSpy requests(screen.get(), &TCalcScreen::HideLogRequested);
  // Each click toggles the button and emits HideLogRequested with its new state, true and then
  // false. SetHideLogDown only checks the button and emits nothing.
  screen->MainTB->HideLogBtn->click();
  screen->MainTB->HideLogBtn->click();
  QCOMPARE(requests.count(), 2);
  QCOMPARE(requests[0][0].toBool(), true);
  QCOMPARE(requests[1][0].toBool(), false);
  screen->SetHideLogDown(true);
  QVERIFY(screen->MainTB->HideLogBtn->isChecked());
  QCOMPARE(requests.count(), 2);
}

void CalcFrameTest::rowsFromTable() {
  const TResultRowWidgets& alpha = screen->Row("Alpha");
  QCOMPARE(alpha.Field->objectName(), QStringLiteral("Alpha"));
  QCOMPARE(alpha.Label->text(), QStringLiteral("Alpha:"));
  QCOMPARE(alpha.Label->buddy(), alpha.Field);
  QCOMPARE(alpha.Field->toolTip(), QStringLiteral("<b>Alpha</b> hint"));
  QVERIFY(alpha.Field->isReadOnly());
  QCOMPARE(alpha.Field->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  QCOMPARE(alpha.CopyBtn->size(), QSize(RowButtonSize, RowButtonSize));
  QCOMPARE(alpha.CopyBtn->toolTip(), QStringLiteral("Copy this value to the Clipboard."));
  QCOMPARE(alpha.LogBox->objectName(), QStringLiteral("LogAlpha"));
  QCOMPARE(alpha.LogBox->toolTip(),
           QStringLiteral("If Checked, will be included in the Log<br>and in the Overall Copy to "
                          "Clipboard."));
  // The table marks Alpha's log box checked and Beta's unchecked. Gamma is hidden, so its field,
  // log box and copy button stay invisible.
  QVERIFY(alpha.LogBox->isChecked());
  QVERIFY(!screen->Row("Beta").Field->isReadOnly());
  QVERIFY(!screen->Row("Beta").LogBox->isChecked());
  for (QWidget* w : {static_cast<QWidget*>(screen->Row("Gamma").Field),
                     static_cast<QWidget*>(screen->Row("Gamma").LogBox),
                     static_cast<QWidget*>(screen->Row("Gamma").CopyBtn)})
    QVERIFY(!w->isVisible());
}

void CalcFrameTest::lineTakesDisplayedTextsInLogOrder() {
  // Only Alpha logs by default: the prefix "n7: " comes first, then Alpha's label " Alpha: " and
  // its text "a7", which leaves two spaces after the colon. Logged rows follow the table's order
  // numbers 1, 2 and 3, so Beta comes before Alpha, and the hidden Gamma still logs.
  QCOMPARE(screen->GetLogInfo(), QStringLiteral("n7:  Alpha: a7"));
  screen->setLogStates({true, true, true});
  QCOMPARE(screen->GetLogInfo(), QStringLiteral("n7:  Beta: 7 Alpha: a7 Gamma: 14"));
  screen->setLogStates({false, false, false});
  QCOMPARE(screen->GetLogInfo(), QStringLiteral("n7: "));
}

void CalcFrameTest::copyPutsLineOnClipboard() {
  screen->setLogStates({true, true, false});
  // The clipboard is filled first, so the check cannot pass on text left over from earlier.
  QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  screen->MainTB->CopyBtn->click();
  QCOMPARE(QGuiApplication::clipboard()->text(), screen->GetLogInfo());
  screen->Row("Alpha").CopyBtn->click();
  QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("a7"));
}

void CalcFrameTest::typedInFieldRecomputes() {
  // Typing 12 and leaving Beta sets Counter to 12 through EnterField; Alpha becomes a12 and the
  // hidden Gamma becomes 24.
  TypeAndLeave(*screen->Row("Beta").Field, QStringLiteral("12"));
  QCOMPARE(screen->Row("Alpha").Field->text(), QStringLiteral("a12"));
  QCOMPARE(screen->Row("Gamma").Field->text(), QStringLiteral("24"));
  QCOMPARE(screen->GetLogInfo(), QStringLiteral("n12:  Alpha: a12"));
}

void CalcFrameTest::failedComputationKeepsFields() {
  screen->setLogStates({true, true, true});
  const QString before = screen->GetLogInfo();
  screen->Counter = 9;
  screen->FailCompute = true;
  // Counter 9 would give n9. The throw must leave the last shown texts, so the log line stays at
  // n7.
  QVERIFY_THROWS_EXCEPTION(std::runtime_error, screen->Process());
  QCOMPARE(screen->GetLogInfo(), before);
}

void CalcFrameTest::busyCursorRestoredOnFailure_data() {
  QTest::addColumn<bool>("preferences");
  QTest::newRow("update-preferences") << true;
  QTest::newRow("update-controls") << false;
}

void CalcFrameTest::busyCursorRestoredOnFailure() {
  QFETCH(bool, preferences);
  screen->FailControls = true;
  if (preferences)
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, screen->UpdatePreferences());
  else
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, screen->UpdateControls());
  // The throw from ApplyControlPreferences must leave no override cursor behind.
  QVERIFY(QGuiApplication::overrideCursor() == nullptr);
}

void CalcFrameTest::hintMarkupRenders_data() {
  QTest::addColumn<QString>("hint");
  // Each row of the real Date and Year tables whose hint contains '<' becomes a data row, named by
  // its field.
  for (const ResultRows rows : {ResultRows(DateCalcsRows), ResultRows(YearCalcsRows)})
    for (const ResultRow& row : rows)
      if (row.Hint.find('<') != std::string_view::npos)
        QTest::newRow(std::string(row.Field).c_str())
            << QString::fromUtf8(row.Hint.data(), static_cast<qsizetype>(row.Hint.size()));
}

// A hint with <b> or <br> must be shown as rich text, never with its tags as letters.
void CalcFrameTest::hintMarkupRenders() {
  QFETCH(QString, hint);
  QVERIFY(Qt::mightBeRichText(hint));
}

void CalcFrameTest::hintsFollowHintState_data() {
  QTest::addColumn<int>("hintState");
  QTest::addColumn<bool>("shown");
  QTest::newRow("hints-on") << 1 << true;
  QTest::newRow("hints-off") << 0 << false;
}

void CalcFrameTest::hintsFollowHintState() {
  QFETCH(int, hintState);
  QFETCH(bool, shown);
  Preferences().HintState = hintState;
  screen->UpdatePreferences();
  QWidget* field = screen->Row("Alpha").Field;
  const QPoint inside = field->rect().center();
  // A ToolTip help event at the field's centre is what Qt sends before it shows a tooltip; with
  // HintState 0 no tooltip may appear.
  QHelpEvent help(QEvent::ToolTip, inside, field->mapToGlobal(inside));
  QCoreApplication::sendEvent(field, &help);
  QCOMPARE(QToolTip::isVisible(), shown);
  QToolTip::hideText();
}

void CalcFrameTest::keys_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<int>("clears");
  QTest::addColumn<bool>("logHidden");
  QTest::newRow("alt-L-clears") << int(Qt::Key_L) << int(Qt::AltModifier) << 1 << false;
  QTest::newRow("F9-hides-log") << int(Qt::Key_F9) << int(Qt::NoModifier) << 0 << true;
}

void CalcFrameTest::keys() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(int, clears);
  QFETCH(bool, logHidden);
  // The log states are set away from the defaults, so the test can see that Alt-L restores Alpha
  // checked and the other two unchecked.
  screen->setLogStates({false, true, true});
  QSignalSpy requests(screen.get(), &TCalcScreen::HideLogRequested);
  QWidget* field = screen->Row("Beta").Field;
  field->setFocus();
  // The key goes to the focused Beta field, and the screen's shortcuts must catch it there.
  QTest::keyClick(field, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  QCOMPARE(screen->Clears, clears);
  QCOMPARE(screen->MainTB->HideLogBtn->isChecked(), logHidden);
  QCOMPARE(requests.count(), logHidden ? 1 : 0);
  if (clears > 0)
    QCOMPARE(screen->logStates(), (LogStates{true, false, false}));
}

void CalcFrameTest::helpButtonSendsF1ToFocusedField() {
  QWidget* field = screen->Row("Beta").Field;
  field->setFocus();
  KeyRecorder recorder;
  field->installEventFilter(&recorder);
  screen->MainTB->HelpBtn->click();
  // Lets a posted key event reach the field before the recorder is checked.
  QCoreApplication::processEvents();
  QCOMPARE(recorder.Keys, QList<int>{Qt::Key_F1});
}

void CalcFrameTest::closingWithFocusInTypedField() {
  QWidget* field = screen->Row("Beta").Field;
  field->setFocus();
  QTest::keyClicks(field, QStringLiteral("3"));
  // Destroying the screen while Beta holds typing that was never confirmed must neither throw nor
  // crash.
  screen.reset();
}

int main(int argc, char** argv) {
  // Widget tests need the application object to exist before qExec runs them.
  TKronvelApplication app(argc, argv);
  CalcFrameTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "calc_frame_qtest.moc"
