/*
 * Tests for the time edit, which holds a time of day as a fraction of a day, shown as hh:nn or,
 * with the long format, hh:nn:ss. init puts English date settings and a pinned day in place before
 * each test, and under it a new edit reads 10:30. Typing tests use a ControlForm whose `next`
 * widget takes the focus and RecordedErrors to capture the box raised when Tab leaves text that is
 * unreadable or out of bounds. A refused entry keeps both the focus and the text as typed.
 */
#include "DateControlsTesting.h"
#include "KronvelApplication.h"
#include "QAVTimeEdit.h"
#include "QAVUICtrl.h"

#include <QSignalSpy>

namespace {

// Milliseconds are always 0, and seconds default to 0, so At(9, 5) is 09:05:00.
TDateTime At(int hour, int minute, int second = 0) {
  return EncodeTimeChecked(hour, minute, second, 0);
}

} // namespace

class TimeEditTest : public QObject {
  Q_OBJECT

private slots:
  // Uses init rather than initTestCase, so every test function starts from the same settings and
  // pinned day.
  void init() { UseEnglishDatesOnPinnedDay(); }

  // The pinned day gives 10:30 as the creation time; the default format drops seconds.
  void startsAtTheTimeOfCreation() {
    TQAVTimeEdit edit;
    QCOMPARE(edit.text(), QStringLiteral("10:30"));
    QCOMPARE(edit.Hour(), Word(10));
    QCOMPARE(edit.Minute(), Word(30));
  }

  // Keys typed over the whole field and Tab: the filter, the reading and the error box.
  void typedAndLeft_data() {
    QTest::addColumn<bool>("numericOnly");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("time");
    QTest::addColumn<QString>("error");
    QTest::addRow("numeric-hours-minutes") << true << "9:05"
                                           << "09:05" << At(9, 5) << "";
    // With NumericOnly the letters of "pm" are refused, so 2:30 stays a morning time.
    QTest::addRow("numeric-refuses-letters") << true << "2:30 pm"
                                             << "02:30" << At(2, 30) << "";
    QTest::addRow("text-allowed-pm") << false << "2:30 pm"
                                     << "14:30" << At(14, 30) << "";
    // 12 am reads as hour 0.
    QTest::addRow("text-allowed-am-midnight") << false << "12:15 am"
                                              << "00:15" << At(0, 15) << "";
    // A refused entry keeps the typed text, and the message quotes it; the time column is not
    // checked on this path.
    QTest::addRow("hour-25-refused") << true << "25:10"
                                     << "25:10" << 0.0 << "Invalid Time 25:10";
    QTest::addRow("words-refused") << false << "teatime"
                                   << "teatime" << 0.0 << "Invalid Time teatime";
  }

  void typedAndLeft() {
    QFETCH(bool, numericOnly);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(double, time);
    QFETCH(QString, error);
    RecordedErrors boxes;
    ControlForm<TQAVTimeEdit> form;
    form.control->SetNumericOnly(numericOnly);
    // Counts exits so the error rows can show that a refused entry raises no OnExit.
    QSignalSpy exits(form.control, &TQAVTimeEdit::OnExit);
    form.Enter();
    TypeKeys(form.control, typed + QStringLiteral("{Tab}"));
    QCOMPARE(form.control->text(), shown);
    if (error.isEmpty()) {
      QVERIFY(boxes.Errors.empty());
      QVERIFY(form.next->hasFocus());
      QCOMPARE(form.control->Time(), time);
    } else {
      QCOMPARE(boxes.Errors, std::vector<std::string>{error.toStdString()});
      QVERIFY(form.control->hasFocus());
      QCOMPARE(exits.count(), 0);
    }
  }

  // With AMPMAllowFirst the first letter of a designator stands for it; the designators
  // themselves are read before or after the time either way.
  void designatorLetters_data() {
    QTest::addColumn<bool>("allowFirst");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("error");
    // With AMPMAllowFirst a bare "p" after the time reads as pm, giving 14:30; without it the same
    // text is refused.
    QTest::addRow("first-letter-allowed") << true << "2:30p"
                                          << "14:30"
                                          << "";
    QTest::addRow("first-letter-refused") << false << "2:30p"
                                          << "2:30p"
                                          << "Invalid Time 2:30p";
    // A full designator is accepted before the time even with AMPMAllowFirst off.
    QTest::addRow("designator-before") << false << "pm 2:30"
                                       << "14:30"
                                       << "";
  }

  void designatorLetters() {
    QFETCH(bool, allowFirst);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, error);
    RecordedErrors boxes;
    ControlForm<TQAVTimeEdit> form;
    form.control->SetNumericOnly(false);
    form.control->SetAMPMAllowFirst(allowFirst);
    form.Enter();
    TypeKeys(form.control, typed + QStringLiteral("{Tab}"));
    QCOMPARE(form.control->text(), shown);
    // Errors.front() is read only when something was recorded; an empty QString stands for no
    // error.
    QCOMPARE(boxes.Errors.empty() ? QString() : QString::fromStdString(boxes.Errors.front()),
             error);
  }

  // The shifts keep the value a time of day.
  void shiftsWrapIntoTheDay_data() {
    QTest::addColumn<double>("start");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("shown");
    // 23:00 plus 25 hours is 48:00, which wraps to 00:00; amounts may be fractional, so 1.5 hours
    // takes 08:00 to 09:30.
    QTest::addRow("23h-plus-25h") << At(23, 0) << "AddHours" << 25.0 << "00:00";
    QTest::addRow("1h-minus-2h") << At(1, 0) << "SubtractHours" << 2.0 << "23:00";
    QTest::addRow("half-hour-fraction") << At(8, 0) << "AddHours" << 1.5 << "09:30";
    QTest::addRow("minutes-past-midnight") << At(23, 50) << "AddMinutes" << 20.0 << "00:10";
    // 00:00:30 minus 90 seconds is one minute before midnight, so the result wraps to 23:59:00,
    // shown as 23:59.
    QTest::addRow("seconds-back-over-midnight")
        << At(0, 0, 30) << "SubtractSeconds" << 90.0 << "23:59";
  }

  void shiftsWrapIntoTheDay() {
    QFETCH(double, start);
    QFETCH(QString, operation);
    QFETCH(double, amount);
    QFETCH(QString, shown);
    TQAVTimeEdit edit;
    edit.SetTime(start);
    // Maps each row's operation name to a member-function pointer, so one test body can call any
    // of the shifts.
    const QHash<QString, void (TQAVTimeEdit::*)(double)> operations{
        {QStringLiteral("AddHours"), &TQAVTimeEdit::AddHours},
        {QStringLiteral("SubtractHours"), &TQAVTimeEdit::SubtractHours},
        {QStringLiteral("AddMinutes"), &TQAVTimeEdit::AddMinutes},
        {QStringLiteral("SubtractSeconds"), &TQAVTimeEdit::SubtractSeconds}};
    (edit.*operations.value(operation))(amount);
    QCOMPARE(edit.text(), shown);
    // Whole days are dropped after a shift, keeping Time() in [0, 1).
    QVERIFY(edit.Time() >= 0 && edit.Time() < 1);
  }

  // SetHour replaces only the hour and encodes the time again with the kept minute and second, so
  // 07:08:09 becomes 19:08:09; SetSecond(0) then gives 19:08:00.
  void componentsReencodeTheTime() {
    TQAVTimeEdit edit;
    edit.SetFormatType(TQAVTimeFormatType::etfLongTime);
    edit.SetTime(At(7, 8, 9));
    edit.SetHour(19);
    QCOMPARE(edit.text(), QStringLiteral("19:08:09"));
    edit.SetSecond(0);
    QCOMPARE(edit.Time(), At(19, 8, 0));
  }

  // The whole-day part of 46000.25 is dropped and the quarter day kept, shown as 06:00.
  void asDateTimeKeepsTheTimeOfDay() {
    TQAVTimeEdit edit;
    edit.SetAsDateTime(46000.25);
    QCOMPARE(edit.Time(), 0.25);
    QCOMPARE(edit.text(), QStringLiteral("06:00"));
  }

  // The seconds set by the program survive a visit to the untouched short-time field.
  void untouchedFieldKeepsItsSeconds() {
    RecordedErrors boxes;
    ControlForm<TQAVTimeEdit> form;
    form.control->SetTime(At(12, 34, 56));
    QCOMPARE(form.control->text(), QStringLiteral("12:34"));
    form.Enter();
    TypeKeys(form.control, QStringLiteral("{Tab}"));
    QCOMPARE(form.control->Time(), At(12, 34, 56));
    form.Enter();
    TypeKeys(form.control, QStringLiteral("12:34{Tab}"));
    QCOMPARE(form.control->Time(), At(12, 34));
  }

  // The limits 09:00 and 17:30 appear in the message as hours and minutes without a leading zero;
  // 8:59 and 17:31 are each one minute outside.
  void boundsReportedAsHoursAndMinutes_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("error");
    QTest::addRow("below") << "8:59"
                           << "Your entered Value is below the acceptable limit of 9:00";
    QTest::addRow("above") << "17:31"
                           << "Your entered Value is above the acceptable limit of 17:30";
    QTest::addRow("inside") << "12:00"
                            << "";
  }

  void boundsReportedAsHoursAndMinutes() {
    QFETCH(QString, typed);
    QFETCH(QString, error);
    RecordedErrors boxes;
    ControlForm<TQAVTimeEdit> form;
    form.control->SetBoundLower(At(9, 0));
    form.control->SetBoundUpper(At(17, 30));
    form.control->SetBoundsEnabled(true);
    form.Enter();
    TypeKeys(form.control, typed + QStringLiteral("{Tab}"));
    if (error.isEmpty()) {
      QVERIFY(boxes.Errors.empty());
      QVERIFY(form.next->hasFocus());
    } else {
      QCOMPARE(boxes.Errors, std::vector<std::string>{error.toStdString()});
      QVERIFY(form.control->hasFocus());
    }
  }

  // The screens' time edits link to the result link, which allows no keyboard null.
  void resultLinkRefusesCtrlN() {
    TQAVUICtrl link;
    link.SetNullStr(QStringLiteral("<empty>"));
    link.SetAllowKbdNull(false);
    ControlForm<TQAVTimeEdit> form;
    form.control->SetUICtrl(&link);
    form.control->SetTime(At(6, 45));
    form.Enter();
    TypeKeys(form.control, QStringLiteral("{Ctrl+N}"));
    // With AllowKbdNull off, Ctrl+N does nothing: the edit stays non-null and keeps showing 06:45.
    QVERIFY(!form.control->Null());
    QCOMPARE(form.control->text(), QStringLiteral("06:45"));
  }

  // Midnight shows as an empty text, and leaving that empty field reads it as 0 with no error box.
  void blankWhenZeroShowsMidnightEmpty() {
    RecordedErrors boxes;
    ControlForm<TQAVTimeEdit> form;
    form.control->SetBlankWhenZero(true);
    form.control->SetTime(0);
    QCOMPARE(form.control->text(), QString());
    form.Enter();
    TypeKeys(form.control, QStringLiteral("{Tab}"));
    QVERIFY(boxes.Errors.empty());
    QCOMPARE(form.control->Time(), 0.0);
  }
};

int main(int argc, char** argv) {
  // The program's own application class is created before any widget, and qExec then runs the test
  // slots under it.
  TKronvelApplication app(argc, argv);
  TimeEditTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "time_edit_qtest.moc"
