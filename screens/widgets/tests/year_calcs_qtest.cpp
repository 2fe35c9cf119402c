/*
 * Exercises the year calculations form under Qt Test: typed years and Roman numerals,
 * recomputation of every result row across its three tabs, hidden rows, the log line, the toolbar
 * buttons and the form colour preference. init builds a fresh form after PinTestWorld with error
 * boxes recorded, so each test opens on the pinned year with an empty error list. Expected row
 * texts come from ProcessYearCalcs for the same year, with Texts[i] matched to YearCalcsRows[i].
 */
#include "CalcToolBar.h"
#include "KronvelApplication.h"
#include "QAVBaseEdit.h"
#include "QAVCheckBox.h"
#include "QAVCustomEdit.h"
#include "QAVUniYearSpinEdit.h"
#include "RomanNumerals.h"
#include "ScreenTestSupport.h"
#include "YearCalcs.h"
#include "YearCalcsForm.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

#include <memory>

namespace {

// Turns a row's LogBox name into the object name findChild looks up, using the view's size rather
// than a terminator.
QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString FieldText(TYearCalcsForm& form, std::string_view field) {
  return form.Row(field).Field->text();
}

} // namespace

class YearCalcsFormTest : public QObject {
  Q_OBJECT

private slots:
  void init();
  void cleanup();

  void opensOnThisYear();
  void typedYear_data();
  void typedYear();
  void romanNumeralEntry_data();
  void romanNumeralEntry();
  void yearChangeRecomputesEveryTab_data();
  void yearChangeRecomputesEveryTab();
  void hiddenRowsStayInLine();
  void copyThenLogGiveSameLine();
  void clearReturnsToThisYearAndNoDaysBox();
  void thisYearButton();
  void tabs();
  void tabLookFollowsFormColor();
  void clickingHolidayFieldCopiesNothing();

private:
  // Recreated in init and released in cleanup, so no test sees another's form.
  std::unique_ptr<TYearCalcsForm> form;
  // Records each error box the form raises; valid input must leave it empty.
  RecordingBoxes boxes;
};

void YearCalcsFormTest::init() {
  PinTestWorld();
  boxes.Errors.clear();
  SetMessageBoxes(&boxes);
  form = std::make_unique<TYearCalcsForm>();
  QVERIFY(ShowActive(*form));
}

void YearCalcsFormTest::cleanup() {
  form.reset();
  SetMessageBoxes(nullptr);
}

// The log line begins with the year and a colon, then the entry of the one box ticked by default.
void YearCalcsFormTest::opensOnThisYear() {
  QCOMPARE(form->DesiredYear->Year(), 2012);
  QCOMPARE(FieldText(*form, "NoDays"), QStringLiteral("366"));
  QVERIFY(form->LeapYearCB->isChecked());
  QCOMPARE(form->GetLogInfo(), QStringLiteral("2012:   No. Days: 366"));
}

// A year written with BC is not rejected but becomes year 1, with no error box raised.
void YearCalcsFormTest::typedYear_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("year");
  QTest::addColumn<QString>("noDays");
  QTest::newRow("leap-1984") << "1984" << 1984 << "366";
  QTest::newRow("century-1900") << "1900" << 1900 << "365";
  QTest::newRow("before-common-era-gives-1") << "44 BC" << 1 << "365";
}

void YearCalcsFormTest::typedYear() {
  QFETCH(QString, typed);
  QFETCH(int, year);
  QFETCH(QString, noDays);
  TypeAndLeave(*form->DesiredYear->editor(), typed);
  QVERIFY(boxes.Errors.empty());
  QCOMPARE(form->DesiredYear->Year(), year);
  QCOMPARE(FieldText(*form, "NoDays"), noDays);
  QCOMPARE(FieldText(*form, "RomanYear"), QString::fromStdString(IntToRoman(year)));
}

// Roman input is read leniently: case and leading blanks are ignored, IIII reads as 4 and is shown
// as IV, text with no numeral gives year 1, and a value above 9999 is clamped and shown in
// canonical form.
void YearCalcsFormTest::romanNumeralEntry_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("year");
  QTest::addColumn<QString>("canonical");
  QTest::newRow("MMXXIV") << "MMXXIV" << 2024 << "MMXXIV";
  QTest::newRow("lower-case") << "mcmlxxxiv" << 1984 << "MCMLXXXIV";
  QTest::newRow("leading-blanks") << "   MDC" << 1600 << "MDC";
  QTest::newRow("non-canonical-IIII") << "IIII" << 4 << "IV";
  QTest::newRow("no-numeral-gives-first-year") << "?!" << 1 << "I";
  QTest::newRow("beyond-9999-clamped") << "MMMMMMMMMMM" << 9999 << "MMMMMMMMMCMXCIX";
}

// The Roman field is itself an input: leaving it sets the year, rewrites the field in canonical
// form and recomputes every row, checked against ProcessYearCalcs.
void YearCalcsFormTest::romanNumeralEntry() {
  QFETCH(QString, typed);
  QFETCH(int, year);
  QFETCH(QString, canonical);
  TypeAndLeave(*form->Row("RomanYear").Field, typed);
  QVERIFY(boxes.Errors.empty());
  QCOMPARE(form->DesiredYear->Year(), year);
  QCOMPARE(FieldText(*form, "RomanYear"), canonical);
  const ScreenOutput expected = ProcessYearCalcs({year}, NumberPreferences{});
  for (std::size_t i = 0; i < YearCalcsRows.size(); ++i)
    QCOMPARE(FieldText(*form, YearCalcsRows[i].Field), QString::fromStdString(expected.Texts[i]));
}

void YearCalcsFormTest::yearChangeRecomputesEveryTab_data() {
  QTest::addColumn<int>("year");
  QTest::addColumn<bool>("leap");
  QTest::addColumn<QString>("noDays");
  QTest::newRow("common-2011") << 2011 << false << "365";
  QTest::newRow("century-1900") << 1900 << false << "365";
  QTest::newRow("before-gregorian-1200") << 1200 << true << "366";
  QTest::newRow("first-year") << 1 << false << "365";
}

// The year is set with SetYear and applied with ComputeBtnClick rather than typed; Passover must
// start with Sunset on for every case, including year 1.
void YearCalcsFormTest::yearChangeRecomputesEveryTab() {
  QFETCH(int, year);
  QFETCH(bool, leap);
  QFETCH(QString, noDays);
  form->DesiredYear->SetYear(year);
  form->ComputeBtnClick();
  QCOMPARE(FieldText(*form, "NoDays"), noDays);
  QCOMPARE(form->LeapYearCB->isChecked(), leap);
  const ScreenOutput expected = ProcessYearCalcs({year}, NumberPreferences{});
  for (std::size_t i = 0; i < YearCalcsRows.size(); ++i)
    QCOMPARE(FieldText(*form, YearCalcsRows[i].Field), QString::fromStdString(expected.Texts[i]));
  QVERIFY(FieldText(*form, "Passover").startsWith(QStringLiteral("Sunset on ")));
}

// GoldenNumber and Epact stay hidden with their log boxes, yet ticking those boxes still adds
// their entries in row order, and Clear unticks them again.
void YearCalcsFormTest::hiddenRowsStayInLine() {
  for (const char* field : {"GoldenNumber", "Epact"}) {
    QVERIFY(!form->Row(field).Field->isVisibleTo(form.get()));
    QVERIFY(!form->Row(field).LogBox->isVisibleTo(form.get()));
  }
  form->Row("GoldenNumber").LogBox->setChecked(true);
  form->Row("Epact").LogBox->setChecked(true);
  QCOMPARE(form->GetLogInfo(), QStringLiteral("2012:   No. Days: 366 Golden Number: 18 Epact: 6"));
  form->MainTB->ClearBtn->click();
  QCOMPARE(form->GetLogInfo(), QStringLiteral("2012:   No. Days: 366"));
}

// Every box is ticked so the copied line reaches across all three tabs, from the national rows
// through Christmas to Hanukkah.
void YearCalcsFormTest::copyThenLogGiveSameLine() {
  for (const ResultRow& row : YearCalcsRows)
    form->findChild<QCheckBox*>(Q(row.LogBox))->setChecked(true);
  form->MainTB->CopyBtn->click();
  const QString line = form->GetLogInfo();
  QCOMPARE(QGuiApplication::clipboard()->text(), line);
  QVERIFY(
      line.startsWith(QStringLiteral("2012:   No. Days: 366 Year in Roman: MMXII First Day: ")));
  QVERIFY(line.contains(QStringLiteral(" Hanukkah: Sunset on ")));
  QVERIFY(line.contains(QStringLiteral(" Christmas Day: ")));
}

// All boxes but NoDays are ticked, so the log line after Clear proves both the year and the boxes
// are reset.
void YearCalcsFormTest::clearReturnsToThisYearAndNoDaysBox() {
  form->DesiredYear->SetYear(1999);
  form->ComputeBtnClick();
  for (const ResultRow& row : YearCalcsRows)
    form->findChild<QCheckBox*>(Q(row.LogBox))->setChecked(row.Field != "NoDays");
  form->MainTB->ClearBtn->click();
  QCOMPARE(form->DesiredYear->Year(), 2012);
  QCOMPARE(form->GetLogInfo(), QStringLiteral("2012:   No. Days: 366"));
}

void YearCalcsFormTest::thisYearButton() {
  form->DesiredYear->SetYear(1999);
  form->ComputeBtnClick();
  form->ThisYearBtn->click();
  QCOMPARE(form->DesiredYear->Year(), 2012);
  QCOMPARE(FieldText(*form, "RomanYear"), QStringLiteral("MMXII"));
}

// Only the first tab is current at start, so a row there is checked as visible while rows on the
// other tabs are checked by parentage.
void YearCalcsFormTest::tabs() {
  QCOMPARE(form->PageControl->count(), 3);
  QCOMPARE(form->PageControl->tabText(0), QStringLiteral("National"));
  QCOMPARE(form->PageControl->tabText(1), QStringLiteral("Christian"));
  QCOMPARE(form->PageControl->tabText(2), QStringLiteral("Jewish"));
  QCOMPARE(form->PageControl->currentIndex(), 0);
  QVERIFY(form->Row("AustraliaDay").Field->isVisible());
  QVERIFY(form->PageControl->widget(1)->isAncestorOf(form->Row("Advent").Field));
  QVERIFY(form->PageControl->widget(2)->isAncestorOf(form->Row("Hanukkah").Field));
}

// The colour is written into the shared preferences and applied with UpdatePreferences; each tab
// page, the form and a pixel grabbed from the toolbar must show it.
void YearCalcsFormTest::tabLookFollowsFormColor() {
  Preferences().FormColor = RGBColor(200, 220, 240);
  form->UpdatePreferences();
  for (int i = 0; i < form->PageControl->count(); ++i)
    QCOMPARE(form->PageControl->widget(i)->palette().color(QPalette::Window),
             QColor(200, 220, 240));
  QCOMPARE(form->palette().color(QPalette::Window), QColor(200, 220, 240));
  QCOMPARE(form->MainTB->grab().toImage().pixelColor(2, 2), QColor(200, 220, 240));
}

// Unlike a copy button, a click on a holiday field must leave the clipboard's preset text
// untouched.
void YearCalcsFormTest::clickingHolidayFieldCopiesNothing() {
  QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
  QTest::mouseClick(form->Row("AustraliaDay").Field, Qt::LeftButton);
  QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
}

// The application object is created first, since Qt needs it before init builds any widget.
int main(int argc, char** argv) {
  TKronvelApplication app(argc, argv);
  YearCalcsFormTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "year_calcs_qtest.moc"
