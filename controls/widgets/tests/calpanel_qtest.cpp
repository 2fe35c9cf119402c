/*
 * Drives TQAVCalPanel through mouse clicks, key presses, pointer moves and setter calls, then
 * checks the date it lands on, the count of OnDateChange signals, the hint text, the date list and
 * the pixel colours of cells. Each test builds a fresh 200 x 150 panel through MakePanel, and
 * cleanup drops it, so no panel state carries from one test to the next. The format settings and
 * the clock pinned to 30 May 2012 are set once in initTestCase. Cell positions come from
 * TCalPanelGeometry fed with the panel's own size, week count and week-number setting, so the
 * point helpers follow whatever the panel currently shows.
 */
#include "ApplyCalPanelPreferences.h"
#include "CalPanelGeometry.h"
#include "Clock.h"
#include "FormatSettings.h"
#include "GenPref.h"
#include "QAVCalPanel.h"
#include "QAVKITDateTime.h"
#include "QtColors.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

namespace {

// Shorthand for the whole-day value of a calendar date.
TDateTime Date(int year, int month, int day) { return EncodeDateChecked(year, month, day); }

// The panels of these tests are 200 x 150: cells of 24 x 20 from (4, 5) with week numbers.
QPoint CellCentre(const TQAVCalPanel& panel, int row, int column) {
  // Rebuilt from the panel's current state on each call, so hiding week numbers or changing the
  // week count moves the returned point.
  const TCalPanelGeometry geometry(panel.width(), panel.height(), panel.NoDisplayWeeks(),
                                   !panel.HideWeekNos());
  const TCalCellRect r = geometry.CellRect(row, column);
  // Integer halves of the cell size: a 24 x 20 cell gives a point 12 right of and 10 below its top
  // left corner.
  return {r.Left + r.Width / 2, r.Top + r.Height / 2};
}

// A point inside the cell but clear of its text.
QPoint CellCorner(const TQAVCalPanel& panel, int row, int column) {
  const TCalPanelGeometry geometry(panel.width(), panel.height(), panel.NoDisplayWeeks(),
                                   !panel.HideWeekNos());
  const TCalCellRect r = geometry.CellRect(row, column);
  // Colour checks sample the cell's fill at this point.
  return {r.Left + 2, r.Top + 2};
}

// A plain move with no button held, sent straight to the panel. The tests rely on it making the
// panel work out LastHint and its tooltip for that point.
void MoveTo(TQAVCalPanel& panel, QPoint point) {
  QMouseEvent move(QEvent::MouseMove, point, panel.mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(&panel, &move);
}

} // namespace

// Lets Qt::KeyboardModifiers be used as a data column in keys_data.
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

class CalPanelTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TQAVCalPanel> panel;

  // The size is set before showing so the cell helpers and the panel agree on the 200 x 150
  // layout. The wait for exposure lets grab() and the mouse events reach a painted widget.
  void MakePanel(TDateTime date, bool iso = false) {
    panel = std::make_unique<TQAVCalPanel>();
    panel->resize(200, 150);
    panel->SetISOMode(iso);
    panel->SetDate(date);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
  }

  // Grabs the whole panel on each call, so a colour read reflects every setter made before it.
  QColor PixelAt(QPoint point) { return panel->grab().toImage().pixelColor(point); }
  // The expected colour of a role is read from the panel's own colour set, so the colour tests
  // hard-code no colours.
  QColor Role(TCalColor role) { return ToQColor(panel->Colors()[role]); }

private slots:
  void initTestCase() {
    // Default format settings give the dd/mm/yyyy texts that the hint tests compare against.
    CurrentFormatSettings() = FormatSettings{};
    // Today is 30 May 2012 plus 0.6 of a day. The tests expect this time part to be dropped
    // wherever today is shown.
    PinClock(Date(2012, 5, 30) + 0.6);
  }
  void cleanup() { panel.reset(); }

  // A panel built without MakePanel shows today without its time, with six weeks and the normal
  // frame.
  void startsOnTodayAsAWholeDay() {
    TQAVCalPanel fresh;
    QCOMPARE(fresh.Date(), Date(2012, 5, 30));
    QCOMPARE(fresh.NoDisplayWeeks(), 6);
    QCOMPARE(fresh.FrameStyle(), TQAVCalFrameStyle::ecfsNormal);
  }

  // Row 1 is the first week row and column 1 the first day column. Sunday-first, row 3 column 4 is
  // 29 April + (3−1)·7 + (4−1) = 29 April + 17 days = 16 May. Row 6 column 6 is 29 April + 40 days
  // = 8 June.
  void clicks_data() {
    QTest::addColumn<TDateTime>("start");
    QTest::addColumn<bool>("iso");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<TDateTime>("expected");
    QTest::addColumn<int>("changes");
    // May 2012 starts on a Tuesday: the grid begins on Sunday 29 April, or Monday 30 April.
    QTest::newRow("day-of-the-month")
        << Date(2012, 5, 30) << false << 3 << 4 << Date(2012, 5, 16) << 1;
    // Clicking the date that is already current changes nothing, so no signal is expected.
    QTest::newRow("current-day-again")
        << Date(2012, 5, 30) << false << 5 << 4 << Date(2012, 5, 30) << 0;
    QTest::newRow("previous-month's-day")
        << Date(2012, 5, 30) << false << 1 << 2 << Date(2012, 4, 30) << 1;
    QTest::newRow("next-month's-day")
        << Date(2012, 5, 30) << false << 6 << 6 << Date(2012, 6, 8) << 1;
    // The first and last cells step a whole month and clamp the day to the month's length: 31
    // March 2012 goes back to 29 February, and 31 January 2011 goes forward to 28 February.
    QTest::newRow("<<<-from-31-march")
        << Date(2012, 3, 31) << false << 1 << 1 << Date(2012, 2, 29) << 1;
    QTest::newRow(">>>-from-31-january")
        << Date(2011, 1, 31) << false << 6 << 7 << Date(2011, 2, 28) << 1;
    // Row 0 holds the weekday headings and column 0 the week numbers. Clicks there leave the date
    // alone.
    QTest::newRow("heading") << Date(2012, 5, 30) << false << 0 << 3 << Date(2012, 5, 30) << 0;
    QTest::newRow("week-number") << Date(2012, 5, 30) << false << 2 << 0 << Date(2012, 5, 30) << 0;
    // Monday-first, the grid starts on 30 April, so the same row 3 column 4 is 17 May, and row 1
    // column 7 is Sunday 6 May.
    QTest::newRow("iso-day-of-the-month")
        << Date(2012, 5, 30) << true << 3 << 4 << Date(2012, 5, 17) << 1;
    QTest::newRow("iso-sunday-column")
        << Date(2012, 5, 30) << true << 1 << 7 << Date(2012, 5, 6) << 1;
  }

  void clicks() {
    QFETCH(TDateTime, start);
    QFETCH(bool, iso);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(TDateTime, expected);
    QFETCH(int, changes);
    MakePanel(start, iso);
    // The spy is made after MakePanel so that its SetDate is not counted.
    QSignalSpy spy(panel.get(), &TQAVCalPanel::OnDateChange);
    QTest::mouseClick(panel.get(), Qt::LeftButton, Qt::NoModifier, CellCentre(*panel, row, column));
    QCOMPARE(panel->Date(), expected);
    QCOMPARE(spy.count(), changes);
    // Every click, even one that changes nothing, must leave the focus on the panel.
    QVERIFY(panel->hasFocus());
  }

  // Each row starts from 29 February 2012. Left and Right move one day and Up and Down one week:
  // Up gives 29 − 7 = 22 February, and Down gives 7 March. Shift or Ctrl with an arrow, and PgDn,
  // leave the date unchanged.
  void keys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<TDateTime>("expected");
    QTest::newRow("left") << int(Qt::Key_Left) << Qt::KeyboardModifiers() << Date(2012, 2, 28);
    QTest::newRow("right-into-march")
        << int(Qt::Key_Right) << Qt::KeyboardModifiers() << Date(2012, 3, 1);
    QTest::newRow("up") << int(Qt::Key_Up) << Qt::KeyboardModifiers() << Date(2012, 2, 22);
    QTest::newRow("down") << int(Qt::Key_Down) << Qt::KeyboardModifiers() << Date(2012, 3, 7);
    // The keypad flag does not change what the arrow does.
    QTest::newRow("keypad-down") << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                 << Date(2012, 3, 7);
    QTest::newRow("shift-right-passes-on")
        << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::ShiftModifier) << Date(2012, 2, 29);
    QTest::newRow("ctrl-left-passes-on")
        << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::ControlModifier) << Date(2012, 2, 29);
    QTest::newRow("page-down-passes-on")
        << int(Qt::Key_PageDown) << Qt::KeyboardModifiers() << Date(2012, 2, 29);
  }

  void keys() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(TDateTime, expected);
    MakePanel(Date(2012, 2, 29));
    panel->setFocus();
    QSignalSpy spy(panel.get(), &TQAVCalPanel::OnDateChange);
    QTest::keyClick(panel.get(), Qt::Key(key), modifiers);
    QCOMPARE(panel->Date(), expected);
    // Exactly one signal when the date moved away from the start, and none otherwise.
    QCOMPARE(spy.count(), expected == Date(2012, 2, 29) ? 0 : 1);
  }

  void setDateFiresOnlyOnARealChange() {
    MakePanel(Date(2012, 5, 30));
    QSignalSpy spy(panel.get(), &TQAVCalPanel::OnDateChange);
    // The same day with another time, NaN, month 13 and year 0 must all be ignored without a
    // signal.
    panel->SetDate(Date(2012, 5, 30) + 0.9);
    panel->SetDate(std::nan(""));
    panel->SetMonth(13);
    panel->SetYear(0);
    QCOMPARE(spy.count(), 0);
    // The time part is dropped: noon on 31 March is stored as 31 March.
    panel->SetDate(Date(2012, 3, 31) + 0.5);
    QCOMPARE(panel->Date(), Date(2012, 3, 31));
    // Changing the month or year keeps the day where it fits and clamps it otherwise: 31 March
    // 2012 becomes 29 February 2012, then 28 February 2011, since 2011 has no 29th.
    panel->SetMonth(2);
    QCOMPARE(panel->Date(), Date(2012, 2, 29));
    panel->SetYear(2011);
    QCOMPARE(panel->Date(), Date(2011, 2, 28));
    QCOMPARE(spy.count(), 3);
    // YearEnd in 2011 gives 31 December 2011. The next day, Sunday 1 January 2012, still belongs
    // to ISO week 52 of 2011, while the plain week number is already 1.
    panel->YearEnd();
    panel->NextDay();
    QCOMPARE(panel->Date(), Date(2012, 1, 1));
    QCOMPARE(panel->Year(), 2012);
    QCOMPARE(panel->ISOWeekNoYear(), 2011);
    QCOMPARE(panel->ISOWeekNo(), 52);
    QCOMPARE(panel->WeekNo(), 1);
    panel->Today();
    QCOMPARE(panel->Date(), Date(2012, 5, 30));
    // Six changes in all: the three set calls, then YearEnd, NextDay and Today.
    QCOMPARE(spy.count(), 6);
  }

  void ctrlClickTogglesTheDateList() {
    MakePanel(Date(2012, 5, 30));
    const QPoint may16 = CellCentre(*panel, 3, 4);
    // Ctrl+click on 16 May both puts it in the date list and makes it current, so its cell shows
    // the selected colour.
    QTest::mouseClick(panel.get(), Qt::LeftButton, Qt::ControlModifier, may16);
    QCOMPARE(panel->DateList().Count(), 1);
    QCOMPARE(panel->DateList().Date(0), Date(2012, 5, 16));
    QCOMPARE(PixelAt(CellCorner(*panel, 3, 4)), Role(TCalColor::Selected));
    QTest::mouseClick(panel.get(), Qt::LeftButton, Qt::ControlModifier, CellCentre(*panel, 3, 5));
    // Once 17 May is current, 16 May is drawn in the date-list colour.
    QCOMPARE(PixelAt(CellCorner(*panel, 3, 4)), Role(TCalColor::DateList));
    // A second Ctrl+click on a listed date takes it out again, leaving only 17 May.
    QTest::mouseClick(panel.get(), Qt::LeftButton, Qt::ControlModifier, may16);
    QCOMPARE(panel->DateList().Count(), 1);
    QCOMPARE(panel->DateList().Date(0), Date(2012, 5, 17));

    // Row 4 column 3 is 22 May. As an unavailable date it still becomes current on Ctrl+click, but
    // it never joins the date list.
    panel->UnavailableList().Append(Date(2012, 5, 22));
    QTest::mouseClick(panel.get(), Qt::LeftButton, Qt::ControlModifier, CellCentre(*panel, 4, 3));
    QCOMPARE(panel->Date(), Date(2012, 5, 22));
    QCOMPARE(panel->DateList().FindDate(Date(2012, 5, 22)), -1);
  }

  // With week numbers hidden, column 1 is a day column, here Sunday 13 May. A Ctrl+click on it
  // sets the date but leaves the date list empty.
  void ctrlClickLeavesTheFirstColumnOfAPanelWithoutWeekNumbers() {
    MakePanel(Date(2012, 5, 30));
    panel->SetHideWeekNos(true);
    QTest::mouseClick(panel.get(), Qt::LeftButton, Qt::ControlModifier, CellCentre(*panel, 3, 1));
    QCOMPARE(panel->Date(), Date(2012, 5, 13));
    QCOMPARE(panel->DateList().Count(), 0);
  }

  void doubleClicks() {
    MakePanel(Date(2012, 5, 30));
    QSignalSpy dbl(panel.get(), &TQAVCalPanel::OnDblClick);
    // Through the window, as the platform delivers a double click: press, release, press.
    QTest::mouseDClick(panel->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                       CellCentre(*panel, 3, 4));
    QCOMPARE(dbl.count(), 1);
    QCOMPARE(panel->Date(), Date(2012, 5, 16));
    // Quick clicks on "<<<" step back one month each.
    QTest::mouseDClick(panel->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                       CellCentre(*panel, 1, 1));
    // Each half of a double click on "<<<" counts as a click, so 16 May steps back twice to 16
    // March, and OnDblClick does not fire for the month button.
    QCOMPARE(panel->Date(), Date(2012, 3, 16));
    QCOMPARE(dbl.count(), 1);
  }

  // Days hint as dd/mm/yyyy, and headings, week numbers and the month buttons hint with fixed
  // words in either mode. With work shown in hints, a holiday adds its name and "Non-Work Day",
  // joined by <br> in HTML mode and by \r otherwise. A day of the next month that is visible in
  // the grid, 4 June, still gets its holiday hint.
  void hints_data() {
    QTest::addColumn<bool>("html");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("hint");
    QTest::newRow("heading") << true << 0 << 2 << "Day of Week";
    QTest::newRow("week-number-heading") << true << 0 << 0 << "Week Number";
    QTest::newRow("week-number") << true << 4 << 0 << "Week Number";
    QTest::newRow("<<<") << true << 1 << 1 << "Previous Month";
    QTest::newRow(">>>") << false << 6 << 7 << "Next Month";
    QTest::newRow("ordinary-day") << true << 3 << 4 << "16/05/2012";
    QTest::newRow("holiday-with-html")
        << true << 5 << 2 << "28/05/2012<br>Spring Bank Holiday<br>Non-Work Day";
    QTest::newRow("holiday-without-html")
        << false << 5 << 2 << "28/05/2012\rSpring Bank Holiday\rNon-Work Day";
    QTest::newRow("next-month's-holiday")
        << true << 6 << 2 << "04/06/2012<br>Jubilee<br>Non-Work Day";
  }

  void hints() {
    QFETCH(bool, html);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, hint);
    MakePanel(Date(2012, 5, 30));
    panel->SetUseHTMLinHints(html);
    panel->SetInclWorkInHint(true);
    panel->SetHolidayList({{"Jubilee", Date(2012, 6, 4), true, false},
                           {"Spring Bank Holiday", Date(2012, 5, 28), true, false}});
    MoveTo(*panel, CellCentre(*panel, row, column));
    QCOMPARE(QString::fromStdString(panel->LastHint()), hint);
    // LastHint keeps the \r form, but the tooltip that is actually set must be non-empty and free
    // of \r.
    QVERIFY(!panel->toolTip().isEmpty());
    QVERIFY(!panel->toolTip().contains(QLatin1Char('\r')));
  }

  // The hint is worked out again on each move from the grid currently shown. After NextMonth the
  // same cell reads 13 June, because June 2012's Sunday-first grid starts on 27 May. A point
  // outside every cell clears both the hint and the tooltip.
  void theHintFollowsThePointerAndTheMonth() {
    MakePanel(Date(2012, 5, 30));
    MoveTo(*panel, CellCentre(*panel, 3, 4));
    QCOMPARE(panel->LastHint(), std::string("16/05/2012"));
    panel->NextMonth();
    MoveTo(*panel, CellCentre(*panel, 3, 4));
    QCOMPARE(panel->LastHint(), std::string("13/06/2012"));
    MoveTo(*panel, QPoint(1, 1));
    QCOMPARE(panel->LastHint(), std::string());
    QCOMPARE(panel->toolTip(), QString());
  }

  // Cells against the 30 May grid: 28 May is a holiday, 14 May is the entry with its last flag
  // set, 19 May is a Saturday, and 4 June is a holiday falling in the next month. Those two last
  // cases are drawn as plain days.
  void cellColours_data() {
    QTest::addColumn<bool>("alwaysShowCurrent");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::newRow("current-day") << true << 5 << 4 << int(TCalColor::Selected);
    QTest::newRow("ordinary-day") << true << 3 << 4 << int(TCalColor::Day);
    QTest::newRow("saturday") << true << 3 << 7 << int(TCalColor::WeekEnd);
    QTest::newRow("sunday-heading") << true << 0 << 1 << int(TCalColor::WeekEnd);
    QTest::newRow("week-number") << true << 2 << 0 << int(TCalColor::WeekNo);
    QTest::newRow("special-day") << true << 5 << 2 << int(TCalColor::Special);
    QTest::newRow("special-next-month-not-marked") << true << 6 << 2 << int(TCalColor::Day);
    QTest::newRow("deleted-special-day") << true << 3 << 2 << int(TCalColor::Day);
    QTest::newRow("current-special-selected") << true << 4 << 4 << int(TCalColor::Selected);
    // When the current date is itself a special day, AlwaysShowCurrent decides whether the
    // selected colour or the special mark wins.
    QTest::newRow("current-special-keeps-its-mark") << false << 4 << 4 << int(TCalColor::Special);
  }

  void cellColours() {
    QFETCH(bool, alwaysShowCurrent);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, role);
    MakePanel(Date(2012, 5, 30));
    panel->SetAlwaysShowCurrent(alwaysShowCurrent);
    panel->SetHolidayList({{"Jubilee", Date(2012, 6, 4), true, false},
                           {"Spring Bank Holiday", Date(2012, 5, 28), true, false},
                           {"Dropped", Date(2012, 5, 14), true, true},
                           {"Mid-week", Date(2012, 5, 23), false, false}});
    // Only the last two rows move the current date onto 23 May, the special day whose colour is in
    // question.
    if (QTest::currentDataTag() == QByteArray("current-special-selected") ||
        QTest::currentDataTag() == QByteArray("current-special-keeps-its-mark"))
      panel->SetDate(Date(2012, 5, 23));
    QCOMPARE(PixelAt(CellCorner(*panel, row, column)), Role(TCalColor(role)));
  }

  // Column 0 at mid-height lies on the frame. It is blue without focus and red with focus, and
  // once the panel is disabled it takes the palette's disabled shadow colour whatever the frame
  // colours say.
  void simpleFrameShowsTheFocus() {
    MakePanel(Date(2012, 5, 30));
    panel->SetFrameStyle(TQAVCalFrameStyle::ecfsSimple);
    TQAVCalColors colors = panel->Colors();
    colors[TCalColor::Frame] = RGBColor(0, 0, 255);
    colors[TCalColor::FocusedFrame] = RGBColor(255, 0, 0);
    panel->SetColors(colors);
    panel->clearFocus();
    QCOMPARE(PixelAt(QPoint(0, 70)), QColor(0, 0, 255));
    panel->activateWindow();
    panel->setFocus();
    // Focus arrives through the window system, so it is polled rather than checked at once.
    QTRY_VERIFY(panel->hasFocus());
    QCOMPARE(PixelAt(QPoint(0, 70)), QColor(255, 0, 0));
    panel->setEnabled(false);
    QCOMPARE(PixelAt(QPoint(0, 70)).rgb(),
             panel->palette().color(QPalette::Disabled, QPalette::Shadow).rgb());
  }

  // A request for 3 weeks is refused and six are kept, while 5 is taken. With five rows, the last
  // cell is 29 April + 34 days = 2 June.
  void fewerThanFourWeeksAreIgnored() {
    MakePanel(Date(2012, 5, 30));
    panel->SetNoDisplayWeeks(3);
    QCOMPARE(panel->NoDisplayWeeks(), 6);
    panel->SetNoDisplayWeeks(5);
    QCOMPARE(panel->NoDisplayWeeks(), 5);
    // The last cell of five weeks is now ">>>" on 2 June.
    MoveTo(*panel, CellCentre(*panel, 5, 7));
    QCOMPARE(panel->LastHint(), std::string("Next Month"));
  }

  // SpecialDesc returns the current date's special-day name and sets the flag from that entry. On
  // the next day it returns empty and clears a flag that came in true.
  void specialDescOfTheCurrentDate() {
    MakePanel(Date(2012, 5, 28));
    panel->SetHolidayList({{"Spring Bank Holiday", Date(2012, 5, 28), true, false}});
    bool nonWorking = false;
    QCOMPARE(panel->SpecialDesc(&nonWorking), std::string("Spring Bank Holiday"));
    QVERIFY(nonWorking);
    panel->NextDay();
    QCOMPARE(panel->SpecialDesc(&nonWorking), std::string());
    QVERIFY(!nonWorking);
  }

  // Fields that the test leaves alone, such as DayColour, reach the panel with their default
  // values. In ISO mode, column 6 of the heading row is Saturday, so it is painted in the weekend
  // colour set here.
  void preferencesReachThePanel() {
    MakePanel(Date(2012, 5, 30));
    TPreferences prefs;
    prefs.CalISOMode = true;
    prefs.WeekendColour = RGBColor(1, 2, 3);
    prefs.SpecialDayFontColour = RGBColor(4, 5, 6);
    prefs.CalendarFont = "DejaVu Serif";
    ApplyCalPanelPreferences(*panel, prefs);
    QVERIFY(panel->ISOMode());
    QCOMPARE(panel->Colors()[TCalColor::WeekEnd], RGBColor(1, 2, 3));
    QCOMPARE(panel->Colors()[TCalColor::SpecialFont], RGBColor(4, 5, 6));
    QCOMPARE(panel->Colors()[TCalColor::Day], prefs.DayColour);
    QCOMPARE(panel->font().family(), QString("DejaVu Serif"));
    QCOMPARE(PixelAt(CellCorner(*panel, 0, 6)), QColor(1, 2, 3));
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  CalPanelTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "calpanel_qtest.moc"
