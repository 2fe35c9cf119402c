/*
 * Qt Test cases for the year spin edit, the plain year edit and the era year spin edit. They check
 * how typed years are expanded and clamped, key and button stepping, read-only and disabled-editor
 * behaviour, null years, bounds errors on exit, and the calendar facts of a year. Two setup
 * functions reproduce a screen field and a calendar window field. The tests drive a ControlForm by
 * typing keys or clicking the arrow buttons that SpinButton finds, then compare the year, the
 * editor text, focus and signal counts. init calls UseEnglishDatesOnPinnedDay before every test,
 * and startsOnThisYear's expected year rests on it.
 */
#include "DateControlsTesting.h"
#include "KronvelApplication.h"
#include "QAVUICtrl.h"
#include "QAVUniYearEdit.h"
#include "QAVUniYearSpinEdit.h"
#include "QAVYearEdit.h"
#include "QAVYearSpinEdit.h"

#include <QSignalSpy>
#include <QToolButton>

namespace {

// The year spin edit beside the calendar panel of the Date screen.
void DateScreenSettings(TQAVYearSpinEdit& spin) {
  // With cutoff 1950 and edyCutOff, two-digit years from 50 to 99 become 19xx and those below 50
  // become 20xx. So 30 gives 2030, 49 gives 2049, 50 gives 1950 and 99 gives 1999.
  spin.SetMax(9999);
  spin.SetMin(100);
  spin.SetYearCutOff(1950);
  spin.SetYearDigitType(TQAV2DigitYr::edyCutOff);
}

// The year spin edit of the calendar window.
void CalendarWindowSettings(TQAVYearSpinEdit& spin) {
  // The cutoff of 1920 moves the split, so 19 gives 2019, 20 gives 1920 and 0 gives 2000.
  spin.SetMin(1);
  spin.SetMax(9999);
  spin.SetYearCutOff(1920);
  spin.SetYearDigitType(TQAV2DigitYr::edyCutOff);
}

QToolButton* SpinButton(QWidget* spin, Qt::ArrowType arrow) {
  // Returns the first QToolButton child whose arrow type matches, or nullptr when the widget has
  // none.
  for (QToolButton* button : spin->findChildren<QToolButton*>())
    if (button->arrowType() == arrow)
      return button;
  return nullptr;
}

} // namespace

class YearSpinEditsTest : public QObject {
  Q_OBJECT

private slots:
  void init() { UseEnglishDatesOnPinnedDay(); }

  void startsOnThisYear() {
    TQAVYearSpinEdit spin;
    // The default range is 1900 to 2100, and the stepping rows without bounds rely on it.
    QCOMPARE(spin.Year(), Word(2026));
    QCOMPARE(spin.Min(), 1900);
    QCOMPARE(spin.Max(), 2100);
    QCOMPARE(spin.editor()->text(), QStringLiteral("2026"));
  }

  // A year typed over the field and left: expanded by the field's own rule, then clamped.
  void typedYearAndLeft_data() {
    QTest::addColumn<bool>("calendarWindow");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("year");
    QTest::addRow("screen-30-is-2030") << false << "30" << 2030;
    QTest::addRow("screen-99-is-1999") << false << "99" << 1999;
    QTest::addRow("screen-49-is-2049") << false << "49" << 2049;
    QTest::addRow("screen-50-is-1950") << false << "50" << 1950;
    // 876 has three digits, so it is kept as typed, and it lies inside the screen's range of 100
    // to 9999.
    QTest::addRow("screen-three-digits-kept") << false << "876" << 876;
    QTest::addRow("screen-above-max-clamped") << false << "12345" << 9999;
    // Letters are refused as they are typed, so only the digits 2015 remain.
    QTest::addRow("screen-letters-refused") << false << "2x0y1z5" << 2015;
    QTest::addRow("window-19-is-2019") << true << "19" << 2019;
    QTest::addRow("window-20-is-1920") << true << "20" << 1920;
    QTest::addRow("window-zero-is-2000") << true << "0" << 2000;
  }

  void typedYearAndLeft() {
    QFETCH(bool, calendarWindow);
    QFETCH(QString, typed);
    QFETCH(int, year);
    ControlForm<TQAVYearSpinEdit> form;
    if (calendarWindow)
      CalendarWindowSettings(*form.control);
    else
      DateScreenSettings(*form.control);
    // Exactly one OnExit is expected for the single Tab that leaves the field.
    QSignalSpy exits(form.control, &TQAVYearSpinEdit::OnExit);
    form.Enter();
    TypeKeys(form.control, typed + QStringLiteral("{Tab}"));
    QVERIFY(form.next->hasFocus());
    QCOMPARE(exits.count(), 1);
    QCOMPARE(form.control->Year(), Word(year));
    QCOMPARE(form.control->editor()->text(), QString::number(year));
  }

  void settingTheYearExpandsAndClamps_data() {
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("year");
    QTest::addRow("two-digit-expanded") << 12 << 2012;
    // 150 is not a two-digit year, so it is not expanded; it is clamped up to the minimum of 1600
    // set below.
    QTest::addRow("below-min-clamped") << 150 << 1600;
    QTest::addRow("inside-kept") << 1750 << 1750;
  }

  void settingTheYearExpandsAndClamps() {
    QFETCH(int, set);
    QFETCH(int, year);
    TQAVYearSpinEdit spin;
    DateScreenSettings(spin);
    // This raises the screen minimum from 100 to 1600 before the year is set.
    spin.SetMin(1600);
    spin.SetYear(static_cast<Word>(set));
    QCOMPARE(spin.Year(), Word(year));
  }

  void changingTheRuleExpandsAnew() {
    TQAVYearSpinEdit spin;
    spin.SetMin(1);
    spin.SetMax(9999);
    spin.SetYearDigitType(TQAV2DigitYr::edyNone);
    // With edyNone, 40 is stored as the year 40. After the cutoff rule is switched on, the same
    // year reads 2040.
    spin.SetYear(40);
    QCOMPARE(spin.Year(), Word(40));
    spin.SetYearCutOff(1950);
    spin.SetYearDigitType(TQAV2DigitYr::edyCutOff);
    QCOMPARE(spin.Year(), Word(2040));
  }

  // Steps by key from a start year, in an unlinked spin edit (as in the calendar window).
  void stepKeys_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("year");
    // No bounds are set here, so the default 1900 to 2100 applies. The page keys step by ten.
    QTest::addRow("up") << 2000 << false << "{Up}" << 2001;
    QTest::addRow("down-twice") << 2000 << false << "{Down}{Down}" << 1998;
    QTest::addRow("up-at-max-stays") << 2100 << false << "{Up}" << 2100;
    QTest::addRow("up-at-max-wraps") << 2100 << true << "{Up}" << 1900;
    QTest::addRow("down-at-min-wraps") << 1900 << true << "{Down}" << 2100;
    QTest::addRow("page-up") << 2000 << false << "{PgUp}" << 2010;
    // Without wrap a page step stops at the maximum. Even with wrap it only wraps when it starts
    // at the maximum, as 2097 going to 2100 shows.
    QTest::addRow("page-up-from-max-3-stops-at-max") << 2097 << false << "{PgUp}" << 2100;
    QTest::addRow("page-up-near-max-no-wrap") << 2097 << true << "{PgUp}" << 2100;
    QTest::addRow("page-up-at-max-wraps") << 2100 << true << "{PgUp}" << 1900;
    QTest::addRow("page-down-past-min") << 1905 << false << "{PgDn}" << 1900;
    QTest::addRow("ctrl-page-up-is-max") << 1950 << false << "{Ctrl+PgUp}" << 2100;
    QTest::addRow("ctrl-page-down-is-min") << 2050 << false << "{Ctrl+PgDn}" << 1900;
  }

  void stepKeys() {
    QFETCH(int, start);
    QFETCH(bool, wrap);
    QFETCH(QString, keys);
    QFETCH(int, year);
    ControlForm<TQAVYearSpinEdit> form;
    form.control->SetWrap(wrap);
    form.control->SetYear(static_cast<Word>(start));
    QSignalSpy after(form.control, &TQAVYearSpinEdit::OnAfterUpClick);
    form.Enter();
    TypeKeys(form.control, keys);
    QCOMPARE(form.control->Year(), Word(year));
    QVERIFY(HasFocusIn(form.control));
    // OnAfterUpClick is expected once for each Up key; the page keys and Ctrl jumps do not count.
    QCOMPARE(after.count(), int(keys.count(QStringLiteral("{Up}"))));
  }

  // On the screens the field links to the input link, whose arrows move between fields: Up and
  // Down leave the year alone, the page keys still step it.
  void linkedArrowsMoveTheFocus() {
    TQAVUICtrl link;
    ControlForm<TQAVYearSpinEdit> form;
    form.control->SetUICtrl(&link);
    form.control->SetYear(2000);
    form.Enter();
    // Arrows act as Tab while linked, so Down moves the focus on and leaves 2000 unchanged.
    TypeKeys(form.control, QStringLiteral("{Down}"));
    QVERIFY(form.next->hasFocus());
    QCOMPARE(form.control->Year(), Word(2000));
    form.Enter();
    TypeKeys(form.control, QStringLiteral("{PgUp}"));
    QCOMPARE(form.control->Year(), Word(2010));
    // Once arrows no longer act as Tab, Up steps the year again, from 2010 to 2011.
    link.SetArrowsAsTab(false);
    TypeKeys(form.control, QStringLiteral("{Up}"));
    QCOMPARE(form.control->Year(), Word(2011));
  }

  void buttonsStepAndTakeTheFocus() {
    ControlForm<TQAVYearSpinEdit> form;
    form.control->SetYear(2000);
    // Both spies watch the down button only, so the earlier up click does not count toward the two
    // expected.
    QSignalSpy before(form.control, &TQAVYearSpinEdit::OnDownClick);
    QSignalSpy after(form.control, &TQAVYearSpinEdit::OnAfterDownClick);
    // The focus is placed elsewhere first, so the check after the click shows that a button click
    // pulls the focus into the spin.
    form.next->setFocus();
    QTest::mouseClick(SpinButton(form.control, Qt::UpArrow), Qt::LeftButton);
    QCOMPARE(form.control->Year(), Word(2001));
    QVERIFY(HasFocusIn(form.control));
    QTest::mouseClick(SpinButton(form.control, Qt::DownArrow), Qt::LeftButton);
    QTest::mouseClick(SpinButton(form.control, Qt::DownArrow), Qt::LeftButton);
    QCOMPARE(form.control->Year(), Word(1999));
    QCOMPARE(before.count(), 2);
    QCOMPARE(after.count(), 2);
  }

  void readOnlyIgnoresButtonsAndKeys() {
    ControlForm<TQAVYearSpinEdit> form;
    form.control->SetYear(2000);
    form.control->SetReadOnly(true);
    QTest::mouseClick(SpinButton(form.control, Qt::UpArrow), Qt::LeftButton);
    form.Enter();
    // A click, the page keys and a typed digit all leave 2000 unchanged.
    TypeKeys(form.control, QStringLiteral("{PgUp}{Ctrl+PgDn}1"));
    QCOMPARE(form.control->Year(), Word(2000));
    QCOMPARE(form.control->editor()->text(), QStringLiteral("2000"));
  }

  void editorDisabledRefusesTyping() {
    ControlForm<TQAVYearSpinEdit> form;
    form.control->SetEditorEnabled(false);
    form.control->SetYear(2000);
    form.Enter();
    // With the editor disabled the typed digits are ignored, but PgDn still steps 2000 to 1990.
    TypeKeys(form.control, QStringLiteral("1999{PgDn}"));
    QCOMPARE(form.control->Year(), Word(1990));
  }

  void boundsMoveEachOtherAndClamp() {
    TQAVYearSpinEdit spin;
    spin.SetYear(2050);
    // A maximum below the year clamps the year down. A minimum above the maximum pushes the
    // maximum up to it, and a maximum below the minimum pulls the minimum down.
    spin.SetMax(2020);
    QCOMPARE(spin.Year(), Word(2020));
    spin.SetMin(2030);
    QCOMPARE(spin.Max(), 2030);
    QCOMPARE(spin.Year(), Word(2030));
    spin.SetMax(1800);
    QCOMPARE(spin.Min(), 1800);
    QCOMPARE(spin.Year(), Word(1800));
  }

  // A field emptied with Ctrl+N stays empty when it is left and when it is read.
  void nulledYearStaysNull() {
    TQAVUICtrl link;
    link.SetNullStr(QStringLiteral("<unavailable>"));
    ControlForm<TQAVYearSpinEdit> form;
    form.control->SetUICtrl(&link);
    form.Enter();
    TypeKeys(form.control, QStringLiteral("{Ctrl+N}{Tab}"));
    QVERIFY(form.control->Null());
    QCOMPARE(form.control->editor()->text(), QStringLiteral("<unavailable>"));
    // The screen reading the year on exit sees the lowest year; the field stays empty.
    QCOMPARE(form.control->Year(), Word(1900));
    QVERIFY(form.control->Null());
    // A step gives it a value again.
    form.Enter();
    // The step starts from the lowest year that the null field reads, so 1900 plus ten gives 1910.
    TypeKeys(form.control, QStringLiteral("{PgUp}"));
    QVERIFY(!form.control->Null());
    QCOMPARE(form.control->Year(), Word(1910));
  }

  // The plain year edit (the base of the date edit): digits only, expanded when shown, its
  // year bounds checked on exit.
  void plainYearEdit_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("error");
    // Expansion uses the 1950 cutoff, so 30 is shown as 2030.
    QTest::addRow("two-digit-expanded") << "30"
                                        << "2030"
                                        << "";
    QTest::addRow("letters-refused") << "1a9b8c5"
                                     << "1985"
                                     << "";
    // Out-of-range years keep their typed text and reported year. Only the message and the kept
    // focus mark the error.
    QTest::addRow("below-lower-year") << "1949"
                                      << "1949"
                                      << "Your entered Value is below the acceptable limit of 1950";
    QTest::addRow("above-upper-year") << "2051"
                                      << "2051"
                                      << "Your entered Value is above the acceptable limit of 2050";
  }

  void plainYearEdit() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, error);
    // boxes gathers the error texts raised while it lives, so the test can expect no message or
    // exactly one.
    RecordedErrors boxes;
    ControlForm<TQAVYearEdit> form;
    form.control->SetYearCutOff(1950);
    form.control->SetYearDigitType(TQAV2DigitYr::edyCutOff);
    form.control->SetBoundLowerYear(1950);
    form.control->SetBoundUpperYear(2050);
    form.control->SetBoundsEnabled(true);
    form.Enter();
    TypeKeys(form.control, typed + QStringLiteral("{Tab}"));
    QCOMPARE(form.control->text(), shown);
    QCOMPARE(form.control->Year(), Word(shown.toInt()));
    if (error.isEmpty()) {
      QVERIFY(boxes.Errors.empty());
      QVERIFY(form.next->hasFocus());
    } else {
      QCOMPARE(boxes.Errors, std::vector<std::string>{error.toStdString()});
      QVERIFY(form.control->hasFocus());
    }
  }

  // The era year spin edit: typed era text, clamping on exit and the page step of a century.
  void eraYearTypedAndLeft_data() {
    QTest::addColumn<int>("min");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("shown");
    // BC years use a year zero: 44 BC is stored as -43, and 1 BCE as 0. Both BCE and BC are read,
    // but BC is what is shown.
    QTest::addRow("bc-year") << -9999 << "44 BC" << -43 << "44 BC";
    QTest::addRow("bce-suffix-read") << -9999 << "1 BCE" << 0 << "1 BC";
    QTest::addRow("ad-suffix-read") << -9999 << "2012 AD" << 2012 << "2012";
    // With a minimum of 1, the -43 is clamped up to 1, which is shown without an era.
    QTest::addRow("bc-year-with-min-1") << 1 << "44 BC" << 1 << "1";
    QTest::addRow("beyond-max") << -9999 << "12000" << 9999 << "9999";
    // The huge BC year clamps to the minimum of -9999, which the year-zero rule shows as 10000 BC.
    QTest::addRow("beyond-any-year-bc") << -9999 << "99999999999 BC" << -9999 << "10000 BC";
  }

  void eraYearTypedAndLeft() {
    QFETCH(int, min);
    QFETCH(QString, typed);
    QFETCH(int, year);
    QFETCH(QString, shown);
    ControlForm<TQAVUniYearSpinEdit> form;
    form.control->SetMin(min);
    form.Enter();
    TypeKeys(form.control, typed + QStringLiteral("{Tab}"));
    QVERIFY(form.next->hasFocus());
    QCOMPARE(form.control->Year(), year);
    QCOMPARE(form.control->editor()->text(), shown);
  }

  void eraYearStepsAcrossTheEra_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    // Stepping down from 1 gives year 0, shown as 1 BC. A century down from 50 gives -50, shown as
    // 51 BC.
    QTest::addRow("down-from-1-ad") << 1 << "{Down}"
                                    << "1 BC";
    QTest::addRow("page-down-a-century") << 50 << "{PgDn}"
                                         << "51 BC";
    QTest::addRow("page-up-a-century") << 1950 << "{PgUp}"
                                       << "2050";
    // Ctrl+PgDn jumps to the minimum, which this row expects to show as 10000 BC without any bound
    // being set.
    QTest::addRow("ctrl-page-down-is-min") << 1950 << "{Ctrl+PgDn}"
                                           << "10000 BC";
  }

  void eraYearStepsAcrossTheEra() {
    QFETCH(int, start);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    ControlForm<TQAVUniYearSpinEdit> form;
    form.control->SetYear(start);
    form.Enter();
    TypeKeys(form.control, keys);
    QCOMPARE(form.control->editor()->text(), shown);
  }

  // The era year spin edit's buttons leave the focus where it was.
  void eraYearButtonsKeepTheFocus() {
    ControlForm<TQAVUniYearSpinEdit> form;
    form.control->SetYear(2000);
    form.next->setFocus();
    QTest::mouseClick(SpinButton(form.control, Qt::UpArrow), Qt::LeftButton);
    // Unlike the year spin edit, the click steps the year but the focus stays on the other widget.
    QCOMPARE(form.control->Year(), 2001);
    QVERIFY(form.next->hasFocus());
  }

  void eraYearFacts_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("gregorian");
    QTest::addColumn<bool>("leap");
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("firstDay");
    QTest::addColumn<QString>("firstMonday");
    // 2012 is a leap year in both calendars. 1900 is divisible by four, so it is a Julian leap
    // year, but as a century not divisible by 400 it is a common Gregorian year. The first-day
    // names differ between the two calendars for the same reason.
    QTest::addRow("2012-gregorian") << 2012 << true << true << 366 << "Sun 1 Jan 2012"
                                    << "Mon 2 Jan 2012";
    QTest::addRow("1900-gregorian-common") << 1900 << true << false << 365 << "Mon 1 Jan 1900"
                                           << "Mon 1 Jan 1900";
    QTest::addRow("1900-julian-leap") << 1900 << false << true << 366 << "Sat 1 Jan 1900"
                                      << "Mon 3 Jan 1900";
  }

  void eraYearFacts() {
    QFETCH(int, year);
    QFETCH(bool, gregorian);
    QFETCH(bool, leap);
    QFETCH(int, days);
    QFETCH(QString, firstDay);
    QFETCH(QString, firstMonday);
    TQAVUniYearSpinEdit spin;
    spin.SetUseGregorian(gregorian);
    spin.SetYear(year);
    QCOMPARE(spin.IsLeapYear(), leap);
    QCOMPARE(spin.DaysInYear(), days);
    QCOMPARE(spin.FirstDay(), firstDay);
    QCOMPARE(spin.FirstMonday(), firstMonday);
    // Only the end of LastDay is checked, so its weekday name is not pinned by these rows.
    QCOMPARE(spin.LastDay().endsWith(QStringLiteral("31 Dec ") + QString::number(year)), true);
  }

  void eraYearBoundsOnExit() {
    RecordedErrors boxes;
    ControlForm<TQAVUniYearSpinEdit> form;
    // The bounds live on the inner year edit, not on the spin wrapper, so they are set there.
    TQAVUniYearEdit* edit = form.control->yearEdit();
    edit->SetBoundLower(1);
    edit->SetBoundUpper(2026);
    edit->SetBoundsEnabled(true);
    form.Enter();
    // 5 BC is below the lower bound of 1, so leaving raises the message and the focus stays inside
    // the spin.
    TypeKeys(form.control, QStringLiteral("5 BC{Tab}"));
    QCOMPARE(boxes.Errors,
             std::vector<std::string>{"Your entered Value is below the acceptable limit of 1"});
    QVERIFY(HasFocusIn(form.control));
  }
};

int main(int argc, char** argv) {
  // The program's own application type is created before any widget, for the date settings and
  // widgets these tests use.
  TKronvelApplication app(argc, argv);
  YearSpinEditsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "year_spin_edits_qtest.moc"
