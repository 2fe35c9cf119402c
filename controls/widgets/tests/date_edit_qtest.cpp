/*
 * Drives the date edit through its setters and simulated keystrokes inside a test form, checking
 * the text shown, the date held, the error messages recorded and where the focus ends. Each
 * data-driven test pairs a _data slot that fills rows with a slot that reads them through QFETCH.
 * init runs before every test, so each one starts from the same English date settings and the same
 * pinned day, which the "today" and year-less rows depend on. Tests leave the field with {Tab}:
 * reaching form.next shows the exit was accepted, and focus staying on the control shows it was
 * refused.
 */
#include "DateControlsTesting.h"
#include "DateText.h"
#include "KronvelApplication.h"
#include "QAVDateEdit.h"
#include "QAVUICtrl.h"

#include <QSignalSpy>

namespace {

// Turns year, month and day into the serial the edit stores, so expected values compare directly
// with Date().
TDateTime Day(int year, int month, int day) { return EncodeDateChecked(year, month, day); }

// A date edit set up as the calculation screens use it.
void ScreenSettings(TQAVDateEdit& edit) {
  // With cut-off 1950, a two-digit year below 50 reads as 20xx and 50 or more reads as 19xx: 30
  // gives 2030, 49 gives 2049 and 50 gives 1950. Implying history moves a year-less date that
  // would fall after today into last year.
  edit.SetYearCutOff(1950);
  edit.SetYearDigitType(TQAV2DigitYr::edyCutOff);
  edit.SetImplyHistoric(true);
}

} // namespace

class DateEditTest : public QObject {
  Q_OBJECT

private slots:
  void init() { UseEnglishDatesOnPinnedDay(); }

  void startsOnToday() {
    ControlForm<TQAVDateEdit> form;
    // The pinned day is 15 June 2026, a Monday. GetDOW counts Sunday as 1, so it gives 2, while
    // GetISO_DOW counts Monday as 1.
    QCOMPARE(form.control->Date(), Day(2026, 6, 15));
    QCOMPARE(form.control->text(), QStringLiteral("15/06/2026"));
    QCOMPARE(form.control->GetDOW(), 2);
    QCOMPARE(form.control->GetISO_DOW(), 1);
  }

  // Text typed over the whole field and left with Tab: what the field shows, the date it
  // holds, the error box, and whether the focus stayed.
  void typedAndLeft_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("date");
    QTest::addColumn<QString>("error");
    // The date column is compared only for accepted rows; refused rows carry 0.0 and are checked
    // by their error instead.
    QTest::addRow("two-digit-30-is-2030") << "1/1/30"
                                          << "01/01/2030" << Day(2030, 1, 1) << "";
    QTest::addRow("two-digit-49-is-2049") << "5/7/49"
                                          << "05/07/2049" << Day(2049, 7, 5) << "";
    QTest::addRow("two-digit-50-is-1950") << "5/7/50"
                                          << "05/07/1950" << Day(1950, 7, 5) << "";
    QTest::addRow("leap-day-2012") << "29/2/2012"
                                   << "29/02/2012" << Day(2012, 2, 29) << "";
    // With today pinned at 15/06/2026, 3/4 is already past and stays in 2026, while 20/12 would
    // lie ahead and so moves back to 2025.
    QTest::addRow("no-year-earlier-this-year") << "3/4"
                                               << "03/04/2026" << Day(2026, 4, 3) << "";
    QTest::addRow("no-year-later-is-last-year") << "20/12"
                                                << "20/12/2025" << Day(2025, 12, 20) << "";
    // A refused text stays in the field exactly as typed, unformatted, and the message repeats it
    // after "Invalid Date ".
    QTest::addRow("31-feb-refused") << "31/02/2011"
                                    << "31/02/2011" << 0.0 << "Invalid Date 31/02/2011";
    QTest::addRow("29-feb-common-year-refused") << "29/2/2011"
                                                << "29/2/2011" << 0.0 << "Invalid Date 29/2/2011";
    QTest::addRow("letters-refused") << "soon"
                                     << "soon" << 0.0 << "Invalid Date soon";
  }

  void typedAndLeft() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(double, date);
    QFETCH(QString, error);
    RecordedErrors boxes;
    ControlForm<TQAVDateEdit> form;
    ScreenSettings(*form.control);
    // The spy counts OnExit emissions, so the test can show that the exit handler ran once on
    // success.
    QSignalSpy exits(form.control, &TQAVDateEdit::OnExit);
    form.Enter();
    TypeKeys(form.control, typed + QStringLiteral("{Tab}"));

    QCOMPARE(form.control->text(), shown);
    if (error.isEmpty()) {
      QVERIFY(boxes.Errors.empty());
      QVERIFY(form.next->hasFocus());
      QCOMPARE(exits.count(), 1);
      QCOMPARE(form.control->Date(), date);
    } else {
      // Exactly one message must be recorded, matching the expected text word for word.
      QCOMPARE(boxes.Errors, std::vector<std::string>{error.toStdString()});
      QVERIFY(form.control->hasFocus());
      // The screen's exit handler must not compute with the bad text.
      QCOMPARE(exits.count(), 0);
    }
  }

  void convertErrorHandlerReplacesTheBox() {
    RecordedErrors boxes;
    ControlForm<TQAVDateEdit> form;
    // With a receiver on OnConvertError, the bad text goes to the signal as its first argument
    // instead of to an error box, and the focus still stays on the field.
    QSignalSpy failures(form.control, &TQAVDateEdit::OnConvertError);
    form.Enter();
    TypeKeys(form.control, QStringLiteral("31/02/2011{Tab}"));
    QVERIFY(boxes.Errors.empty());
    QCOMPARE(failures.count(), 1);
    QCOMPARE(failures.at(0).at(0).toString(), QStringLiteral("31/02/2011"));
    QVERIFY(form.control->hasFocus());
  }

  void beforeConvertRewritesTheText() {
    RecordedErrors boxes;
    ControlForm<TQAVDateEdit> form;
    // The handler gets the text by reference before it is parsed, so swapping dots for slashes
    // lets 24.12.2026 read as 24 December 2026. The field then shows the date in its own format.
    connect(form.control, &TQAVDateEdit::OnBeforeConvert, form.control,
            [](QString& text) { text.replace(QStringLiteral("."), QStringLiteral("/")); });
    form.Enter();
    TypeKeys(form.control, QStringLiteral("24.12.2026{Tab}"));
    QVERIFY(boxes.Errors.empty());
    QCOMPARE(form.control->Date(), Day(2026, 12, 24));
    QCOMPARE(form.control->text(), QStringLiteral("24/12/2026"));
  }

  void readerFollowsTheTextWhileTyping() {
    ControlForm<TQAVDateEdit> form;
    form.Enter();
    // No Tab is typed: Year, Month, Day and the name getters already follow the text while it is
    // being edited. 2 March 2024 was a Saturday.
    TypeKeys(form.control, QStringLiteral("2/3/2024"));
    QCOMPARE(form.control->Year(), Word(2024));
    QCOMPARE(form.control->Month(), Word(3));
    QCOMPARE(form.control->Day(), Word(2));
    QCOMPARE(form.control->GetLongMonth(), QStringLiteral("March"));
    QCOMPARE(form.control->GetShortDOW(), QStringLiteral("Sat"));
  }

  // A value set by the program that the format cannot carry in full survives a visit to the
  // untouched field: the century of a two-digit year, the time of day.
  void untouchedFieldKeepsItsValue_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("retyped");
    // The yy format can only show 25, so the untouched visit must keep 1925. Retyping 01/03/25
    // reads it under the 1950 cut-off as 2025.
    QTest::addRow("two-digit-year-1925")
        << "dd/mm/yy" << Day(1925, 3, 1) << "01/03/25" << Day(2025, 3, 1);
    // The 0.75 day of time survives while the field is untouched but is lost once the date is
    // retyped, since the text carries no time.
    QTest::addRow("time-of-day-kept")
        << "dd/mm/yyyy" << Day(2026, 3, 1) + 0.75 << "01/03/2026" << Day(2026, 3, 1);
  }

  void untouchedFieldKeepsItsValue() {
    QFETCH(QString, format);
    QFETCH(double, value);
    QFETCH(QString, shown);
    QFETCH(double, retyped);
    RecordedErrors boxes;
    ControlForm<TQAVDateEdit> form;
    ScreenSettings(*form.control);
    form.control->SetFormatType(TQAVDateFormatType::edfCustom);
    form.control->SetFormat(format);
    form.control->SetDate(value);
    QCOMPARE(form.control->text(), shown);
    form.Enter();
    TypeKeys(form.control, QStringLiteral("{Tab}"));
    QVERIFY(form.next->hasFocus());
    QCOMPARE(form.control->Date(), value);
    // Typed again, the text is read as typed.
    form.Enter();
    TypeKeys(form.control, shown + QStringLiteral("{Tab}"));
    QCOMPARE(form.control->Date(), retyped);
  }

  void componentsKeepTheOtherTwo_data() {
    QTest::addColumn<double>("start");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<double>("result");
    // A zero column leaves that component alone. When the new combination is no real date, the day
    // falls to 1: 31 February becomes 1 February, 29 February 2011 becomes 1 February 2011, and 31
    // April becomes 1 April. A valid combination such as 15 April keeps its day.
    QTest::addRow("month-2-from-31-jan") << Day(2026, 1, 31) << 0 << 2 << 0 << Day(2026, 2, 1);
    QTest::addRow("month-4-from-15-jan") << Day(2026, 1, 15) << 0 << 4 << 0 << Day(2026, 4, 15);
    QTest::addRow("year-2011-from-leap-day")
        << Day(2012, 2, 29) << 2011 << 0 << 0 << Day(2011, 2, 1);
    QTest::addRow("day-31-in-april") << Day(2026, 4, 10) << 0 << 0 << 31 << Day(2026, 4, 1);
  }

  void componentsKeepTheOtherTwo() {
    QFETCH(double, start);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(double, result);
    TQAVDateEdit edit;
    edit.SetDate(start);
    if (year)
      edit.SetYear(static_cast<Word>(year));
    if (month)
      edit.SetMonth(static_cast<Word>(month));
    if (day)
      edit.SetDay(static_cast<Word>(day));
    QCOMPARE(edit.Date(), result);
    // The shown text must equal DateToStrBlank of the result, so each setter also refreshes the
    // text.
    QCOMPARE(edit.text(), QString::fromStdString(DateToStrBlank(result)));
  }

  void arithmeticMovesTheValue_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("amount");
    QTest::addColumn<double>("result");
    // Every row starts from 30 January 2024. Adding a month clamps to 29 February because 2024 is
    // a leap year, a quarter gives 30 April, and a semester back gives 30 July 2023.
    QTest::addRow("add-days") << "AddDays" << 20 << Day(2024, 2, 19);
    QTest::addRow("subtract-weeks") << "SubtractWeeks" << 1 << Day(2024, 1, 23);
    QTest::addRow("add-month-end-clamped") << "AddMonths" << 1 << Day(2024, 2, 29);
    QTest::addRow("add-quarter") << "AddQuarters" << 1 << Day(2024, 4, 30);
    QTest::addRow("subtract-semester") << "SubtractSemesters" << 1 << Day(2023, 7, 30);
    QTest::addRow("add-years") << "AddYears" << 4 << Day(2028, 1, 30);
  }

  void arithmeticMovesTheValue() {
    QFETCH(QString, operation);
    QFETCH(int, amount);
    QFETCH(double, result);
    TQAVDateEdit edit;
    edit.SetDate(Day(2024, 1, 30));
    // Maps each row's name to a member function pointer taking the amount, so one test body calls
    // whichever operation the row names.
    const QHash<QString, void (TQAVDateEdit::*)(int)> operations{
        {QStringLiteral("AddDays"), &TQAVDateEdit::AddDays},
        {QStringLiteral("SubtractWeeks"), &TQAVDateEdit::SubtractWeeks},
        {QStringLiteral("AddMonths"), &TQAVDateEdit::AddMonths},
        {QStringLiteral("AddQuarters"), &TQAVDateEdit::AddQuarters},
        {QStringLiteral("SubtractSemesters"), &TQAVDateEdit::SubtractSemesters},
        {QStringLiteral("AddYears"), &TQAVDateEdit::AddYears}};
    (edit.*operations.value(operation))(amount);
    QCOMPARE(edit.Date(), result);
    QCOMPARE(edit.text(), QString::fromStdString(DateToStrBlank(result)));
  }

  // Bounds on exit: the message ends with the bound in the edit's own terms, the focus stays.
  void boundsReportedOnExit_data() {
    QTest::addColumn<bool>("years");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("error");
    // Both ranges are set on every row, but only one switch is on: dates from 01/01/2000 to
    // 31/12/2030, or years from 1990 to 2010. The message ends with a full date for date bounds
    // and with a bare year for year bounds.
    QTest::addRow("date-below") << false << "31/12/1999"
                                << "Your entered Value is below the acceptable limit of 01/01/2000";
    QTest::addRow("date-above") << false << "1/1/2031"
                                << "Your entered Value is above the acceptable limit of 31/12/2030";
    QTest::addRow("date-inside") << false << "1/1/2020"
                                 << "";
    QTest::addRow("year-below") << true << "1/6/1989"
                                << "Your entered Value is below the acceptable limit of 1990";
    QTest::addRow("year-above") << true << "1/6/2011"
                                << "Your entered Value is above the acceptable limit of 2010";
    // 31/12/2010 is accepted, so the upper year bound includes its whole year.
    QTest::addRow("year-inside") << true << "31/12/2010"
                                 << "";
  }

  void boundsReportedOnExit() {
    QFETCH(bool, years);
    QFETCH(QString, typed);
    QFETCH(QString, error);
    RecordedErrors boxes;
    ControlForm<TQAVDateEdit> form;
    TQAVDateEdit& edit = *form.control;
    edit.SetBoundLower(Day(2000, 1, 1));
    edit.SetBoundUpper(Day(2030, 12, 31));
    edit.SetBoundLowerYear(1990);
    edit.SetBoundUpperYear(2010);
    if (years)
      edit.SetBoundsYearEnable(true);
    else
      edit.SetBoundsEnabled(true);
    form.Enter();
    TypeKeys(form.control, typed + QStringLiteral("{Tab}"));
    if (error.isEmpty()) {
      QVERIFY(boxes.Errors.empty());
      QVERIFY(form.next->hasFocus());
    } else {
      QCOMPARE(boxes.Errors, std::vector<std::string>{error.toStdString()});
      QVERIFY(edit.hasFocus());
    }
  }

  void boundSwitchesExcludeEachOther() {
    TQAVDateEdit edit;
    // Turning one bound switch on turns the other off, whichever is set last. The two blank
    // switches, for zero and for zero file time, exclude each other the same way.
    edit.SetBoundsEnabled(true);
    edit.SetBoundsYearEnable(true);
    QVERIFY(!edit.BoundsEnabled());
    edit.SetBoundsEnabled(true);
    QVERIFY(!edit.BoundsYearEnable());
    edit.SetBlankWhenFileTimeIsZero(true);
    edit.SetBlankWhenZero(true);
    QVERIFY(!edit.BlankWhenFileTimeIsZero());
    edit.SetBlankWhenFileTimeIsZero(true);
    QVERIFY(!edit.BlankWhenZero());
  }

  // The operating system's file time counts from 1 January 1601, whole days only.
  void fileTimeBothWays() {
    TQAVDateEdit edit;
    edit.SetAsFileTime(0);
    QCOMPARE(edit.Date(), FileTimeZero);
    QCOMPARE(edit.text(), QStringLiteral("01/01/1601"));
    constexpr FileTime DayOfFileTime = 864000000000ULL;
    // Two and a half days of file time give FileTimeZero + 2: the half day is dropped, not
    // rounded.
    edit.SetAsFileTime(DayOfFileTime * 2 + DayOfFileTime / 2);
    QCOMPARE(edit.Date(), FileTimeZero + 2);
    // Going the other way, the 0.75 day of time is also dropped, so AsFileTime is the whole days
    // since FileTimeZero times the ticks in one day.
    edit.SetDate(Day(2000, 1, 1) + 0.75);
    QCOMPARE(edit.AsFileTime(),
             static_cast<FileTime>(Day(2000, 1, 1) - FileTimeZero) * DayOfFileTime);
  }

  void blankValues_data() {
    QTest::addColumn<bool>("fileTime");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("readBack");
    QTest::addRow("zero-blank") << false << 0.0 << "" << 0.0;
    QTest::addRow("zero-file-time-blank") << true << FileTimeZero << "" << FileTimeZero;
    // A value before FileTimeZero also shows blank and reads back as FileTimeZero, not as the
    // value that was set.
    QTest::addRow("before-file-time-blank") << true << FileTimeZero - 5 << "" << FileTimeZero;
  }

  void blankValues() {
    QFETCH(bool, fileTime);
    QFETCH(double, value);
    QFETCH(QString, shown);
    QFETCH(double, readBack);
    ControlForm<TQAVDateEdit> form;
    if (fileTime)
      form.control->SetBlankWhenFileTimeIsZero(true);
    else
      form.control->SetBlankWhenZero(true);
    form.control->SetDate(value);
    QCOMPARE(form.control->text(), shown);
    form.Enter();
    // Typing a digit and deleting it edits the field, so the empty text is read on exit. It reads
    // as zero, or as FileTimeZero under the file-time switch, with no error.
    TypeKeys(form.control, QStringLiteral("1{Back}{Tab}"));
    QVERIFY(form.next->hasFocus());
    QCOMPARE(form.control->Date(), readBack);
  }

  void longAndCustomFormats_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("read");
    // The format type is stored as an int and cast back. An empty format keeps the type's own
    // layout. 1 August 2026 is a Saturday, and the typed text must stay exactly as entered after
    // it is read.
    QTest::addRow("long-date") << int(TQAVDateFormatType::edfLongDate) << ""
                               << "Saturday, 1 August 2026"
                               << "Friday, 2 October 2026" << Day(2026, 10, 2);
    QTest::addRow("custom-iso") << int(TQAVDateFormatType::edfCustom) << "yyyy-mm-dd"
                                << "2026-08-01"
                                << "2027-02-28" << Day(2027, 2, 28);
  }

  void longAndCustomFormats() {
    QFETCH(int, type);
    QFETCH(QString, format);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(double, read);
    RecordedErrors boxes;
    ControlForm<TQAVDateEdit> form;
    form.control->SetDate(Day(2026, 8, 1));
    form.control->SetFormatType(static_cast<TQAVDateFormatType>(type));
    if (!format.isEmpty())
      form.control->SetFormat(format);
    QCOMPARE(form.control->text(), shown);
    form.Enter();
    TypeKeys(form.control, typed + QStringLiteral("{Tab}"));
    QVERIFY(boxes.Errors.empty());
    QCOMPARE(form.control->Date(), read);
    QCOMPARE(form.control->text(), typed);
  }

  // Ctrl+N on a field linked to the input link empties it; leaving it then is no error.
  void nulledFieldLeavesWithoutError() {
    RecordedErrors boxes;
    TQAVUICtrl link;
    link.SetNullStr(QStringLiteral("<unavailable>"));
    ControlForm<TQAVDateEdit> form;
    // The null string the field shows comes from the linked UI control.
    form.control->SetUICtrl(&link);
    form.Enter();
    TypeKeys(form.control, QStringLiteral("{Ctrl+N}"));
    QVERIFY(form.control->Null());
    QCOMPARE(form.control->text(), QStringLiteral("<unavailable>"));
    TypeKeys(form.control, QStringLiteral("{Tab}"));
    QVERIFY(boxes.Errors.empty());
    QVERIFY(form.control->Null());
    QCOMPARE(form.control->Date(), 0.0);
    // The text shown before the field was nulled, put back, is read anew.
    form.control->SetText(QStringLiteral("15/06/2026"));
    // SetText clears the null state and parses the text at once, without any Tab.
    QVERIFY(!form.control->Null());
    QCOMPARE(form.control->Date(), Day(2026, 6, 15));
    form.Enter();
    TypeKeys(form.control, QStringLiteral("{Ctrl+N}{Tab}"));
    // A date typed into the null field starts afresh.
    form.Enter();
    TypeKeys(form.control, QStringLiteral("7/7/2027{Tab}"));
    QVERIFY(!form.control->Null());
    QCOMPARE(form.control->Date(), Day(2027, 7, 7));
  }
};

int main(int argc, char** argv) {
  // Builds the program's own application object before qExec runs the test slots in declaration
  // order.
  TKronvelApplication app(argc, argv);
  DateEditTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "date_edit_qtest.moc"
