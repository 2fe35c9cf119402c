/*
 * Drives the date calculations form through its widgets under Qt Test and checks each result row
 * against ProcessDateCalcs for the same date. Every test starts from a fresh form built in init
 * after PinTestWorld, with error message boxes recorded into boxes.Errors instead of shown, so the
 * form opens on the same day every run and errors can be counted. Typed input goes through
 * TypeAndLeave, so the form reacts as if focus left the field. The tests then read the date edit,
 * calendar panel, year spin, month box, result fields and the log line built by GetLogInfo.
 */
#include "CalcToolBar.h"
#include "DateCalcs.h"
#include "DateCalcsForm.h"
#include "DatePickerGroup.h"
#include "KronvelApplication.h"
#include "QAVBaseEdit.h"
#include "QAVCalPanel.h"
#include "QAVCheckBox.h"
#include "QAVCustomEdit.h"
#include "QAVDateEdit.h"
#include "QAVMonthComboBox.h"
#include "QAVYearSpinEdit.h"
#include "ScreenTestSupport.h"
#include "WorkingDateRange.h"

#include <QCheckBox>
#include <QClipboard>
#include <QToolButton>

#include <memory>

namespace {

// Builds the QString from the view's explicit size instead of relying on a terminator, since a
// string_view need not end in one; it turns LogBox names into object names for findChild.
QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Returns the text currently shown in a result row's field, found by the row's field name through
// Row.
QString FieldText(TDateCalcsForm& form, std::string_view field) {
  return form.Row(field).Field->text();
}

} // namespace

class DateCalcsFormTest : public QObject {
  Q_OBJECT

private slots:
  void init();
  void cleanup();

  void opensOnToday();
  void typedDateRecomputesEveryRow_data();
  void typedDateRecomputesEveryRow();
  void dateBeforeWorkingRangeMovesToItsStart_data();
  void dateBeforeWorkingRangeMovesToItsStart();
  void reverseEntrySetsDate_data();
  void reverseEntrySetsDate();
  void reverseEntryOutsideCalendarKeepsDate_data();
  void reverseEntryOutsideCalendarKeepsDate();
  void copyThenLogGiveSameLine();
  void everyLogBoxInLogOrder();
  void rowCopyButtonCopiesDisplayedText_data();
  void rowCopyButtonCopiesDisplayedText();
  void clearResetsDateAndLogBoxes();
  void todayButtonReturnsToToday();
  void monthChoiceKeepsDayWithinMonth();
  void yearSpinMovesDate();

private:
  // Recreated for every test in init and released in cleanup, so no form state passes from one
  // test function to the next.
  std::unique_ptr<TDateCalcsForm> form;
  // Collects the text of each error box the form raises; tests expect it empty after valid input
  // and holding exactly one entry after a rejected reverse entry.
  RecordingBoxes boxes;
};

// The world is pinned and the box hook installed before the form is built, so the form's
// construction already sees the pinned day and any error it reports is recorded.
void DateCalcsFormTest::init() {
  PinTestWorld();
  boxes.Errors.clear();
  SetMessageBoxes(&boxes);
  form = std::make_unique<TDateCalcsForm>();
  QVERIFY(ShowActive(*form));
}

// The form is destroyed before the message hook is removed, so it never outlives the hook
// installed in init.
void DateCalcsFormTest::cleanup() {
  form.reset();
  SetMessageBoxes(nullptr);
}

// The pinned day is day 151 because January to May of a leap year give 31 + 29 + 31 + 30 + 30; the
// same leap year ticks the leap year box.
void DateCalcsFormTest::opensOnToday() {
  QCOMPARE(form->From->DateEdit->text(), QStringLiteral("30/05/2012"));
  QCOMPARE(FieldText(*form, "DayOfYear"), QStringLiteral("151"));
  QVERIFY(form->LeapYearCB->isChecked());
}

// Cases cover a leap year's last day (366), a common year's first day, 1900, which is divisible by
// 100 but not by 400 and so not leap (31 + 28 = 59), and the last date the form accepts.
void DateCalcsFormTest::typedDateRecomputesEveryRow_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("year");
  QTest::addColumn<int>("month");
  QTest::addColumn<int>("day");
  QTest::addColumn<QString>("dayOfYear");
  QTest::addColumn<bool>("leap");
  QTest::newRow("leap-year-end") << "31/12/2012" << 2012 << 12 << 31 << "366" << true;
  QTest::newRow("common-year-start") << "1/1/2011" << 2011 << 1 << 1 << "1" << false;
  QTest::newRow("century-not-leap") << "28/02/1900" << 1900 << 2 << 28 << "59" << false;
  QTest::newRow("last-working-day") << "31/12/9999" << 9999 << 12 << 31 << "365" << false;
}

// Expected texts are not written out here but come from ProcessDateCalcs for the same encoded
// date, and the loop relies on Texts[i] belonging to DateCalcsRows[i]. The calendar panel, year
// spin and month box are checked too, since a typed date must move all of them.
void DateCalcsFormTest::typedDateRecomputesEveryRow() {
  QFETCH(QString, typed);
  QFETCH(int, year);
  QFETCH(int, month);
  QFETCH(int, day);
  QFETCH(QString, dayOfYear);
  QFETCH(bool, leap);
  TypeAndLeave(*form->From->DateEdit, typed);
  QVERIFY(boxes.Errors.empty());
  const ScreenOutput expected =
      ProcessDateCalcs({EncodeDateChecked(year, month, day)}, NumberPreferences{});
  for (std::size_t i = 0; i < DateCalcsRows.size(); ++i)
    QCOMPARE(FieldText(*form, DateCalcsRows[i].Field), QString::fromStdString(expected.Texts[i]));
  QCOMPARE(FieldText(*form, "DayOfYear"), dayOfYear);
  QCOMPARE(form->LeapYearCB->isChecked(), leap);
  QCOMPARE(form->From->Cal->Date(), EncodeDateChecked(year, month, day));
  QCOMPARE(form->From->YearSE->Year(), year);
  QCOMPARE(form->From->MonthCB->Month(), month);
}

// Each typed date lies before the working range, down to a year written with a leading zero, and
// all must land on its first day.
void DateCalcsFormTest::dateBeforeWorkingRangeMovesToItsStart_data() {
  QTest::addColumn<QString>("typed");
  QTest::newRow("year-1500") << "15/06/1500";
  QTest::newRow("eve-of-range") << "31/12/1599";
  QTest::newRow("year-100") << "01/01/0100";
}

void DateCalcsFormTest::dateBeforeWorkingRangeMovesToItsStart() {
  QFETCH(QString, typed);
  TypeAndLeave(*form->From->DateEdit, typed);
  QCOMPARE(form->From->DateEdit->text(), QStringLiteral("01/01/1600"));
  QCOMPARE(form->From->Cal->Date(), MinWorkingDate);
  QCOMPARE(form->From->YearSE->Year(), 1600);
  // -109571 is the computer date shown for the range's first day, the same value the clamped
  // reverse entry below expects.
  QCOMPARE(FieldText(*form, "ComputerDate"), QStringLiteral("-109571"));
  // Typed again while the panel already shows the first day: the edit must still follow.
  TypeAndLeave(*form->From->DateEdit, typed);
  QCOMPARE(form->From->DateEdit->text(), QStringLiteral("01/01/1600"));
}

// Each case types into one result field and expects the date it selects and what the field shows
// afterwards. Out of range values are clamped, not rejected: day 400 of 2011 gives its last day
// and shows 365, day 0 shows 1, 99 days left in a 28 day February moves to its first day and shows
// 27, and computer dates beyond either end stop at the range limits.
void DateCalcsFormTest::reverseEntrySetsDate_data() {
  QTest::addColumn<QString>("start");
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("date");
  QTest::addColumn<QString>("shownBack");
  QTest::newRow("day-400-common-year") << "10/03/2011"
                                       << "DayOfYear"
                                       << "400"
                                       << "31/12/2011"
                                       << "365";
  QTest::newRow("day-0") << "10/03/2011"
                         << "DayOfYear"
                         << "0"
                         << "01/01/2011"
                         << "1";
  QTest::newRow("day-60-leap-year") << "10/03/2012"
                                    << "DayOfYear"
                                    << "60"
                                    << "29/02/2012"
                                    << "60";
  QTest::newRow("days-left-0") << "10/03/2012"
                               << "DaysLeft"
                               << "0"
                               << "31/12/2012"
                               << "0";
  QTest::newRow("days-left-in-month-too-many") << "10/02/2011"
                                               << "DaysLeftMonth"
                                               << "99"
                                               << "01/02/2011"
                                               << "27";
  QTest::newRow("julian-day-2000") << "10/03/2011"
                                   << "JulianDay"
                                   << "2451545"
                                   << "01/01/2000"
                                   << "2451545";
  QTest::newRow("computer-date-0") << "10/03/2011"
                                   << "ComputerDate"
                                   << "0"
                                   << "30/12/1899"
                                   << "0";
  QTest::newRow("computer-date-below-range") << "10/03/2011"
                                             << "ComputerDate"
                                             << "-200000"
                                             << "01/01/1600"
                                             << "-109571";
  QTest::newRow("computer-date-above-range") << "10/03/2011"
                                             << "ComputerDate"
                                             << "3000000"
                                             << "31/12/9999"
                                             << "2958465";
  QTest::newRow("modified-julian") << "10/03/2011"
                                   << "ModifiedJulian"
                                   << "51544"
                                   << "01/01/2000"
                                   << "51544";
  QTest::newRow("ansi-day-1-below-range") << "10/03/2011"
                                          << "ANSIDate"
                                          << "1"
                                          << "01/01/1601"
                                          << "1";
}

// The start date is typed first so relative fields such as day of year refer to a known year.
// DigitStr is compared with Texts[3] of a fresh ProcessDateCalcs run, which holds only while
// DigitStr is the fourth entry of DateCalcsRows; it shows the other rows follow the new date too.
void DateCalcsFormTest::reverseEntrySetsDate() {
  QFETCH(QString, start);
  QFETCH(QString, field);
  QFETCH(QString, typed);
  QFETCH(QString, date);
  QFETCH(QString, shownBack);
  TypeAndLeave(*form->From->DateEdit, start);
  TypeAndLeave(*form->Row(field.toStdString()).Field, typed);
  QVERIFY(boxes.Errors.empty());
  QCOMPARE(form->From->DateEdit->text(), date);
  QCOMPARE(FieldText(*form, field.toStdString()), shownBack);
  const ScreenOutput expected = ProcessDateCalcs({form->From->date()}, NumberPreferences{});
  QCOMPARE(FieldText(*form, "DigitStr"), QString::fromStdString(expected.Texts[3]));
}

// These values fall outside the calendar itself, so they are rejected with a message instead of
// clamped; only the message's start is compared.
void DateCalcsFormTest::reverseEntryOutsideCalendarKeepsDate_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("error");
  QTest::newRow("julian-day-before-year-1") << "JulianDay"
                                            << "0"
                                            << "Invalid Date";
  QTest::newRow("modified-julian-after-9999") << "ModifiedJulian"
                                              << "9999999"
                                              << "Invalid argument to date encode";
}

// Exactly one error must be recorded and the date and day of year must still be the opening ones,
// so a rejected entry leaves the form as it was.
void DateCalcsFormTest::reverseEntryOutsideCalendarKeepsDate() {
  QFETCH(QString, field);
  QFETCH(QString, typed);
  QFETCH(QString, error);
  TypeAndLeave(*form->Row(field.toStdString()).Field, typed);
  QCOMPARE(boxes.Errors.size(), std::size_t{1});
  QVERIFY2(QString::fromStdString(boxes.Errors[0]).startsWith(error), boxes.Errors[0].c_str());
  QCOMPARE(form->From->DateEdit->text(), QStringLiteral("30/05/2012"));
  QCOMPARE(FieldText(*form, "DayOfYear"), QStringLiteral("151"));
}

// The clipboard is filled with other text first, so the check can only pass if Copy wrote to it;
// only the day of year entry follows the date, as its box is the one ticked.
void DateCalcsFormTest::copyThenLogGiveSameLine() {
  TypeAndLeave(*form->From->DateEdit, QStringLiteral("01/01/2000"));
  QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
  form->MainTB->CopyBtn->click();
  QCOMPARE(QGuiApplication::clipboard()->text(), form->GetLogInfo());
  QCOMPARE(form->GetLogInfo(), QStringLiteral("01/01/2000   Day of Year: 1"));
}

// Ticking every box must give one line in row order with no newline. Unticking all of them leaves
// the date and two spaces; each entry then adds a space and its label, as in the three spaces
// before Day of Year.
void DateCalcsFormTest::everyLogBoxInLogOrder() {
  TypeAndLeave(*form->From->DateEdit, QStringLiteral("01/01/2000"));
  for (const ResultRow& row : DateCalcsRows)
    form->findChild<QCheckBox*>(Q(row.LogBox))->setChecked(true);
  const QString line = form->GetLogInfo();
  QVERIFY(line.startsWith(QStringLiteral("01/01/2000   Day of Year: 1 Days Left in Year: 365 ")));
  QVERIFY(line.contains(QStringLiteral(" Julian Day: 2451545 Modified Julian: 51544 ")));
  QVERIFY(!line.contains(QLatin1Char('\n')));
  for (const ResultRow& row : DateCalcsRows)
    form->findChild<QCheckBox*>(Q(row.LogBox))->setChecked(false);
  QCOMPARE(form->GetLogInfo(), QStringLiteral("01/01/2000  "));
}

// No date is typed before these clicks, so each expected text belongs to the form's opening date.
void DateCalcsFormTest::rowCopyButtonCopiesDisplayedText_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("text");
  QTest::newRow("sql-string") << "SQLStr"
                              << "{ d '2012-05-30' }";
  QTest::newRow("julian-day") << "JulianDay"
                              << "2456078";
  QTest::newRow("jewish-date") << "JewishDate"
                               << "9 Siwan 5772";
}

void DateCalcsFormTest::rowCopyButtonCopiesDisplayedText() {
  QFETCH(QString, field);
  QFETCH(QString, text);
  form->Row(field.toStdString()).CopyBtn->click();
  QCOMPARE(QGuiApplication::clipboard()->text(), text);
}

// The date is changed and every box but day of year ticked, so the log line after Clear proves
// both the date and the boxes return to their opening state.
void DateCalcsFormTest::clearResetsDateAndLogBoxes() {
  TypeAndLeave(*form->From->DateEdit, QStringLiteral("01/01/2000"));
  for (const ResultRow& row : DateCalcsRows)
    form->findChild<QCheckBox*>(Q(row.LogBox))->setChecked(row.Field != "DayOfYear");
  form->MainTB->ClearBtn->click();
  QCOMPARE(form->From->DateEdit->text(), QStringLiteral("30/05/2012"));
  QCOMPARE(form->GetLogInfo(), QStringLiteral("30/05/2012   Day of Year: 151"));
}

void DateCalcsFormTest::todayButtonReturnsToToday() {
  TypeAndLeave(*form->From->DateEdit, QStringLiteral("01/01/2000"));
  form->From->TodayBtn->click();
  QCOMPARE(form->From->DateEdit->text(), QStringLiteral("30/05/2012"));
  QCOMPARE(form->From->YearSE->Year(), 2012);
  QCOMPARE(FieldText(*form, "DayOfYear"), QStringLiteral("151"));
}

// 31 January moved to February of leap 2012 must fall back to 29 February, giving day 31 + 29 =
// 60; MonthCBChange is called directly after SetMonth to apply the choice.
void DateCalcsFormTest::monthChoiceKeepsDayWithinMonth() {
  TypeAndLeave(*form->From->DateEdit, QStringLiteral("31/01/2012"));
  form->From->MonthCB->SetMonth(2);
  form->From->MonthCBChange();
  QCOMPARE(form->From->DateEdit->text(), QStringLiteral("29/02/2012"));
  QCOMPARE(FieldText(*form, "DayOfYear"), QStringLiteral("60"));
}

void DateCalcsFormTest::yearSpinMovesDate() {
  // The year spin reaches back before the working range; the two Julian numbers part there.
  TypeAndLeave(*form->From->YearSE->editor(), QStringLiteral("1200"));
  QCOMPARE(form->From->DateEdit->text(), QStringLiteral("30/05/1200"));
  const qint64 jd = FieldText(*form, "JulianDay").toLongLong();
  const qint64 mjd = FieldText(*form, "ModifiedJulian").toLongLong();
  // Where both are in range they differ by 2400001, since 2451545 and 51544 both give 01/01/2000;
  // at year 1200 the difference is 2399994.
  QCOMPARE(jd - mjd, qint64{2399994});
  // One step up must move the date a year and the computer date with it, compared with the encoded
  // value of the same day.
  form->From->YearSE->UpClick();
  QCOMPARE(form->From->DateEdit->text(), QStringLiteral("30/05/1201"));
  QCOMPARE(FieldText(*form, "ComputerDate"),
           QString::number(static_cast<int>(EncodeDateChecked(1201, 5, 30))));
}

// Qt needs the application object before any widget exists, so it is made here before qExec runs
// init and builds the form.
int main(int argc, char** argv) {
  TKronvelApplication app(argc, argv);
  DateCalcsFormTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "date_calcs_qtest.moc"
