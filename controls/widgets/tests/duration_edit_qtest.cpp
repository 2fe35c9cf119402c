/*
 * Checks how the duration edit parses typed units, splits hours into minutes and seconds for
 * display, converts between units, groups thousands while typing, blanks a zero total and applies
 * the global decimal preferences. The unit getters and setters all read and write one value. The
 * shown text depends on the duration type, last unit, decimals and suffixes. DurationsInput gives
 * several tests the same field set-up, and typed tests leave the field with {Tab}.
 */
#include "DateControlsTesting.h"
#include "DurationEditPreferences.h"
#include "GenPref.h"
#include "KronvelApplication.h"
#include "QAVDurationEdit.h"
#include "QAVUICtrl.h"

namespace {

// The Durations screen's input field: hours, split down to the last unit, day suffix "d".
void DurationsInput(TQAVDurationEdit& edit, TQAVDurationType last) {
  // Hours are the main unit and the display splits down to the last unit, so with minutes last,
  // 1.5 hours shows as 1:30.00 hrs, the decimals going on the last unit.
  edit.SetDurationType(TQAVDurationType::dtHrs);
  edit.SetShowDurationSeparators(true);
  edit.SetLastDurationType(last);
  edit.SetSuffixDays(QStringLiteral("d"));
  edit.SetSuffixHrs(QStringLiteral("hrs"));
}

} // namespace

class DurationEditTest : public QObject {
  Q_OBJECT

private slots:
  void init() { UseEnglishDatesOnPinnedDay(); }

  // Text typed into the Durations input and Tab: the hours read and the text shown after.
  void typedUnitsAndLeft_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("hours");
    QTest::addColumn<QString>("shown");
    QTest::addRow("hours-and-minutes") << "1:30" << 1.5 << "1:30.00 hrs";
    // A suffix names the unit of the number before it, in any case: 2 d is 48 hours, 90 mins is
    // 1.5 hours and 1 weeks is 168 hours. A plain number counts in hours, and text with no number
    // reads as zero with no error.
    QTest::addRow("days-suffix") << "2 d" << 48.0 << "48:00.00 hrs";
    QTest::addRow("minutes-suffix") << "90 mins" << 1.5 << "1:30.00 hrs";
    QTest::addRow("hours-suffix-any-case") << "3 HRS" << 3.0 << "3:00.00 hrs";
    QTest::addRow("weeks-suffix") << "1 weeks" << 168.0 << "168:00.00 hrs";
    QTest::addRow("plain-number-in-hours") << "2.25" << 2.25 << "2:15.00 hrs";
    QTest::addRow("letters-alone-are-zero") << "abc" << 0.0 << "0:00.00 hrs";
  }

  void typedUnitsAndLeft() {
    QFETCH(QString, typed);
    QFETCH(double, hours);
    QFETCH(QString, shown);
    RecordedErrors boxes;
    ControlForm<TQAVDurationEdit> form;
    DurationsInput(*form.control, TQAVDurationType::dtMins);
    form.Enter();
    TypeKeys(form.control, typed + QStringLiteral("{Tab}"));
    QVERIFY(boxes.Errors.empty());
    QVERIFY(form.next->hasFocus());
    QCOMPARE(form.control->AsHrs(), hours);
    QCOMPARE(form.control->text(), shown);
  }

  // The split display of a value set by the program.
  void splitDisplay_data() {
    QTest::addColumn<double>("days");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("shown");
    QTest::addRow("1.5-days-to-seconds")
        << 1.5 << int(TQAVDurationType::dtSecs) << 2 << "36:00:00.00 hrs";
    QTest::addRow("1.5-days-to-minutes")
        << 1.5 << int(TQAVDurationType::dtMins) << 2 << "36:00.00 hrs";
    // 59.999999 minutes rounds to 60.00 at two decimals, which carries into the hour and gives
    // 1:00.00 rather than 0:60.00.
    QTest::addRow("minutes-carry-into-hour")
        << 59.999999 / 1440 << int(TQAVDurationType::dtMins) << 2 << "1:00.00 hrs";
    // 1/96 of a day is 15 minutes, shown as 0:15 with no decimal part.
    QTest::addRow("no-decimals") << 1.0 / 96 << int(TQAVDurationType::dtMins) << 0 << "0:15 hrs";
  }

  void splitDisplay() {
    QFETCH(double, days);
    QFETCH(int, last);
    QFETCH(int, decimals);
    QFETCH(QString, shown);
    TQAVDurationEdit edit;
    DurationsInput(edit, static_cast<TQAVDurationType>(last));
    edit.SetDecimalPlaces(decimals);
    edit.SetAsDays(days);
    QCOMPARE(edit.text(), shown);
  }

  // The unit members read and write the same value in days.
  void unitMembersAgree() {
    TQAVDurationEdit edit;
    edit.SetAsHrs(36);
    QCOMPARE(edit.AsDays(), 1.5);
    QCOMPARE(edit.AsMins(), 2160.0);
    QCOMPARE(edit.AsSecs(), 129600.0);
    QCOMPARE(edit.AsWeeks(), 1.5 / 7);
    // Without DurationsInput the edit shows days with a long unit name. Switching to hours changes
    // only the text and AsDuration, which reads in the current unit; the value itself stays the
    // same.
    QCOMPARE(edit.text(), QStringLiteral("1.50 days"));
    edit.SetDurationType(TQAVDurationType::dtHrs);
    QCOMPARE(edit.AsDays(), 1.5);
    QCOMPARE(edit.AsDuration(), 36.0);
    QCOMPARE(edit.text(), QStringLiteral("36.00 hours"));
  }

  // A value the decimals cannot show survives a visit to the untouched field.
  void untouchedFieldKeepsItsPrecision() {
    ControlForm<TQAVDurationEdit> form;
    form.control->SetAsDays(1.0 / 3);
    // 0.33 is all that two decimals can show of a third of a day, and a bare Tab must not read
    // that back and lose the rest.
    QCOMPARE(form.control->text(), QStringLiteral("0.33 days"));
    form.Enter();
    TypeKeys(form.control, QStringLiteral("{Tab}"));
    QCOMPARE(form.control->AsDays(), 1.0 / 3);
  }

  // essAuto groups the digits while they are typed, the caret staying after the last one.
  void groupsWhileTyping_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addRow("four-digits") << "1234"
                                 << "1,234";
    QTest::addRow("seven-digits") << "1234567"
                                  << "1,234,567";
    QTest::addRow("decimals-untouched") << "12345.678"
                                        << "12,345.678";
    // Deleting the last digit of 12,345 regroups what remains as 1,234.
    QTest::addRow("digit-deleted") << "12345{Back}"
                                   << "1,234";
  }

  void groupsWhileTyping() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    ControlForm<TQAVDurationEdit> form;
    form.control->SetShowUnits(false);
    form.control->SetThousandSeparators(TQAVSeparatorStyle::essAuto);
    form.Enter();
    TypeKeys(form.control, QStringLiteral("{Back}") + typed);
    QCOMPARE(form.control->text(), shown);
    // The caret sits at the end of the grouped text with nothing selected, even though separators
    // were inserted before it.
    QCOMPARE(form.control->cursorPosition(), shown.size());
    QCOMPARE(form.control->selectedText(), QString());
  }

  // The Durations screen's total: read-only, blank for zero by its own rule whatever the link
  // says.
  void totalFieldBlankForZero() {
    TQAVUICtrl link;
    link.SetNullStr(QStringLiteral("<empty>"));
    TQAVDurationEdit total;
    total.SetUICtrl(&link);
    // Without eutBlank_Null the link's <empty> string stays off this field, so a zero total shows
    // as empty text through BlankWhenZero alone.
    total.SetUIUsage(TQAVUIUsage::All().Without(TQAVUIUsageType::eutBlank_Null));
    DurationsInput(total, TQAVDurationType::dtMins);
    total.setReadOnly(true);
    total.SetBlankWhenZero(true);
    total.SetAsHrs(0);
    QCOMPARE(total.text(), QString());
    total.SetAsHrs(2.5);
    QCOMPARE(total.text(), QStringLiteral("2:30.00 hrs"));
    total.SetAsHrs(0);
    QCOMPARE(total.text(), QString());
  }

  void preferencesShapeTheDecimals_data() {
    QTest::addColumn<bool>("trim");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("shown");
    QTest::addRow("four-decimals") << false << 4 << "1.5000 hours";
    QTest::addRow("trimmed") << true << 4 << "1.5 hours";
    // With no decimals, 1.5 hours rounds to 2 hours; trimming drops the trailing zeroes of 1.5000.
    QTest::addRow("no-decimals") << false << 0 << "2 hours";
  }

  void preferencesShapeTheDecimals() {
    QFETCH(bool, trim);
    QFETCH(int, decimals);
    QFETCH(QString, shown);
    // Preferences are global, so they are copied first and restored before the compare. A failing
    // QCOMPARE returns from the slot and would otherwise leave them changed for later tests.
    const TPreferences saved = Preferences();
    Preferences().TrimTrailingZeroes = trim;
    Preferences().DecimalPlaces = decimals;
    TQAVDurationEdit edit;
    edit.SetDurationType(TQAVDurationType::dtHrs);
    edit.SetAsHrs(1.5);
    ApplyDurationEditPreferences(edit);
    Preferences() = saved;
    QCOMPARE(edit.text(), shown);
  }
};

int main(int argc, char** argv) {
  TKronvelApplication app(argc, argv);
  DurationEditTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "duration_edit_qtest.moc"
