/*
 * Tests the calendar window and the controls that open it. TQAVCalendarForm holds the panel, month
 * box, year spinner, text line and fast-dates menu; TQAVCalendar runs that window modally through
 * Execute; and TQAVCalEdit opens it from its button or with Alt+Down. Because Execute and the
 * edit's popup block in a modal loop, each such test queues its checks with WhenWindowOpens before
 * the call, and those checks must press OK or Cancel so that the call returns. init resets the
 * format settings and pins today to 30 May 2012 before every test.
 */
#include "CalPanelGeometry.h"
#include "Clock.h"
#include "FormatSettings.h"
#include "QAVCalEdit.h"
#include "QAVCalPanel.h"
#include "QAVCalendar.h"
#include "QAVCalendarForm.h"
#include "QAVKITDateTime.h"
#include "QAVMonthComboBox.h"
#include "QAVUICtrl.h"
#include "QAVYearSpinEdit.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace {

TDateTime Date(int year, int month, int day) { return EncodeDateChecked(year, month, day); }

QPoint CellCentre(const TQAVCalPanel& panel, int row, int column) {
  const TCalPanelGeometry geometry(panel.width(), panel.height(), panel.NoDisplayWeeks(),
                                   !panel.HideWeekNos());
  const TCalCellRect r = geometry.CellRect(row, column);
  return {r.Left + r.Width / 2, r.Top + r.Height / 2};
}

// The cell of a date on the panel's grid.
QPoint CentreOf(const TQAVCalPanel& panel, TDateTime date) {
  // The grid is built from the panel's own date, ISO mode and week count, so it matches what is
  // drawn.
  const TCalMonthGrid grid(panel.Date(), panel.ISOMode(), panel.NoDisplayWeeks());
  const int cell = grid.CellForDate(date);
  // Cells are numbered from 1 in reading order, seven to a row: cell 17 maps to row (16 / 7) + 1 =
  // 3 and column (16 % 7) + 1 = 3.
  return CellCentre(panel, (cell - 1) / 7 + 1, (cell - 1) % 7 + 1);
}

// Runs `act` on the calendar window once its modal loop is running. After 2 s without one it
// closes whatever modal window there is, so that a failing test cannot hang.
void WhenWindowOpens(std::function<void(TQAVCalendarForm&)> act) {
  // The timer has no parent and removes itself with deleteLater once it is done.
  auto* timer = new QTimer;
  // Kept behind a shared pointer so the count persists across timeouts in a lambda that is not
  // mutable.
  auto tries = std::make_shared<int>(0);
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, act, tries] {
    QWidget* modal = QApplication::activeModalWidget();
    auto* form = qobject_cast<TQAVCalendarForm*>(modal);
    // Polls every 10 ms; 200 polls make up the time limit.
    if (form == nullptr && ++*tries < 200)
      return;
    // Stopped before `act` runs, so a second modal window that `act` opens is not picked up again.
    timer->stop();
    timer->deleteLater();
    if (form != nullptr)
      act(*form);
    else if (modal != nullptr)
      modal->close();
  });
  timer->start();
}

// Matches the full caption, including its & marker, and gives null when no item has that caption.
QAction* MenuItem(QMenu& menu, const QString& text) {
  for (QAction* action : menu.actions())
    if (action->text() == text)
      return action;
  return nullptr;
}

QStringList MenuTexts(QMenu& menu) {
  QStringList texts;
  for (QAction* action : menu.actions())
    texts << (action->isSeparator() ? QString("-") : action->text());
  return texts;
}

} // namespace

class CalWindowTest : public QObject {
  Q_OBJECT

private slots:
  void init() {
    CurrentFormatSettings() = FormatSettings{};
    PinClock(Date(2012, 5, 30) + 0.6);
  }

  // Month steps keep the day where it fits and clamp it otherwise: 31 January 2012 goes to 29
  // February (a leap year), and 31 March 2011 goes back to 28 February.
  void fastDates_data() {
    QTest::addColumn<TDateTime>("start");
    QTest::addColumn<QString>("item");
    QTest::addColumn<TDateTime>("expected");
    QTest::newRow("today") << Date(2011, 1, 15) << "&Today" << Date(2012, 5, 30);
    QTest::newRow("next-month-from-31-january")
        << Date(2012, 1, 31) << "&Next Month" << Date(2012, 2, 29);
    QTest::newRow("previous-month-from-31-march")
        << Date(2011, 3, 31) << "&Previous Month" << Date(2011, 2, 28);
    QTest::newRow("start-of-the-year")
        << Date(2011, 8, 9) << "Start of the &Year" << Date(2011, 1, 1);
    QTest::newRow("end-of-the-year")
        << Date(2011, 8, 9) << "End &of the Year" << Date(2011, 12, 31);
  }

  void fastDates() {
    QFETCH(TDateTime, start);
    QFETCH(QString, item);
    QFETCH(TDateTime, expected);
    TQAVCalendarForm form;
    form.show();
    form.CalPanel->SetDate(start);
    QTest::mouseClick(form.FastDatesBtn, Qt::LeftButton);
    QTRY_VERIFY(form.FastDatesMenu->isVisible());
    // The five built-in captions, in this order, are checked first. This also guarantees that
    // MenuItem finds the row's item.
    QCOMPARE(MenuTexts(*form.FastDatesMenu),
             QStringList({"&Today", "&Next Month", "&Previous Month", "Start of the &Year",
                          "End &of the Year"}));
    MenuItem(*form.FastDatesMenu, item)->trigger();
    QCOMPARE(form.CalPanel->Date(), expected);
    // The month box, year spinner and text line must all follow the panel's new date.
    QCOMPARE(int(form.MonthCB->Month()), int(MonthOf(expected)));
    QCOMPARE(int(form.YearSE->Year()), int(YearOf(expected)));
    // The first line of the text ends with the year. The second line is empty because none of
    // these dates is a special day.
    QVERIFY(form.DateTextLbl->text().endsWith(QString::number(YearOf(expected)) + "\n"));
  }

  void userMenuItemsFollowTheFastDates() {
    TQAVCalendar calendar;
    std::vector<int> clicked;
    // The calendar's three signals supply the item count, each item's name and the click handling.
    // Their items come after the five built-in ones.
    connect(&calendar, &TQAVCalendar::OnUserMenuCount, [](int& count) { count = 3; });
    connect(&calendar, &TQAVCalendar::OnUserMenuName, [](int index, QString& name) {
      name = QStringList{"Quarter end", "-", "Payday"}[index];
    });
    connect(&calendar, &TQAVCalendar::OnUserMenuClick,
            [&](int index, TDateTime& date, bool& handled) {
              clicked.push_back(index);
              // Payday, at index 2, moves the date to the 25th of its month. Since `handled` stays
              // false, the panel takes that date.
              if (index == 2)
                date = DateWithDay25(date);
              // Quarter end sets 1 January 2000 but marks the click handled, and the panel keeps
              // 25 May.
              if (index == 0) {
                date = Date(2000, 1, 1);
                handled = true;
              }
            });
    TQAVCalendarForm form;
    form.SetUserMenuSource(&calendar);
    form.show();
    form.CalPanel->SetDate(Date(2012, 5, 30));
    form.FastDatesBtnClick();
    QCOMPARE(MenuTexts(*form.FastDatesMenu),
             QStringList({"&Today", "&Next Month", "&Previous Month", "Start of the &Year",
                          "End &of the Year", "Quarter end", "-", "Payday"}));
    MenuItem(*form.FastDatesMenu, "Payday")->trigger();
    QCOMPARE(form.CalPanel->Date(), Date(2012, 5, 25));
    QCOMPARE(form.DateTextLbl->text(), QString("Friday, 25 May 2012\n"));
    MenuItem(*form.FastDatesMenu, "Quarter end")->trigger();
    QCOMPARE(form.CalPanel->Date(), Date(2012, 5, 25));
    // The handlers ran in click order, index 2 and then index 0.
    QCOMPARE(clicked, (std::vector<int>{2, 0}));
  }

  // With no OnUserMenuClick connected, the menu keeps only the five built-in items.
  void userMenuNeedsAllThreeHandlers() {
    TQAVCalendar calendar;
    connect(&calendar, &TQAVCalendar::OnUserMenuCount, [](int& count) { count = 1; });
    connect(&calendar, &TQAVCalendar::OnUserMenuName, [](int, QString& name) { name = "X"; });
    TQAVCalendarForm form;
    form.SetUserMenuSource(&calendar);
    form.FastDatesBtnClick();
    QCOMPARE(form.FastDatesMenu->actions().size(), 5);
  }

  void monthAndYearControlsMoveThePanel() {
    TQAVCalendarForm form;
    form.show();
    form.CalPanel->SetDate(Date(2012, 1, 31));
    QCOMPARE(int(form.MonthCB->Month()), 1);
    form.MonthCB->setCurrentIndex(1);
    // Emitted by hand, since QComboBox emits activated only for a user's pick and not for
    // setCurrentIndex. Index 1 is February, and 31 January clamps to 29 February.
    emit form.MonthCB->activated(1);
    QCOMPARE(form.CalPanel->Date(), Date(2012, 2, 29));
    QCOMPARE(form.DateTextLbl->text(), QString("Wednesday, 29 February 2012\n"));
    QLineEdit* year = form.YearSE->editor();
    year->setFocus();
    year->selectAll();
    // An empty year field leaves the panel where it was.
    QTest::keyClick(year, Qt::Key_Delete);
    QCOMPARE(form.CalPanel->Date(), Date(2012, 2, 29));
    QTest::keyClicks(year, "2016");
    QCOMPARE(year->text(), QString("2016"));
    // After 2016 is typed in full, the panel is in 2016 and still in February.
    QCOMPARE(int(form.CalPanel->Year()), 2016);
    QCOMPARE(int(form.MonthCB->Month()), 2);
  }

  void panelKeysKeepTheControlsInStep() {
    TQAVCalendarForm form;
    form.show();
    form.CalPanel->SetDate(Date(2012, 12, 31));
    form.CalPanel->setFocus();
    // Right from 31 December 2012 crosses into January 2013, and the month box, year spinner and
    // text line all follow.
    QTest::keyClick(form.CalPanel, Qt::Key_Right);
    QCOMPARE(int(form.MonthCB->Month()), 1);
    QCOMPARE(int(form.YearSE->Year()), 2013);
    QCOMPARE(form.DateTextLbl->text(), QString("Tuesday, 1 January 2013\n"));
  }

  void textLineNamesTheSpecialDay() {
    TQAVCalendar calendar;
    calendar.SpecialDays().SetSpecialDays({{"Christmas Day", Date(2012, 12, 25), true, false}});
    calendar.AsDateTime = Date(2012, 12, 25);
    QString text;
    WhenWindowOpens([&](TQAVCalendarForm& form) {
      text = form.DateTextLbl->text();
      form.CancelBtn->click();
    });
    // Cancel makes Execute return false. The text captured before cancelling names the special day
    // on its second line.
    QVERIFY(!calendar.Execute());
    QCOMPARE(text, QString("Tuesday, 25 December 2012\nChristmas Day"));
  }

  void doubleClickPressesOK() {
    TQAVCalendar calendar;
    calendar.AsDateTime = Date(2012, 3, 10);
    WhenWindowOpens([](TQAVCalendarForm& form) {
      // Sent through the window handle at the form-mapped centre of 21 March, as the platform
      // delivers a double click. With the default DblClickSelect it closes the window as OK, so
      // the action queues no OK click.
      QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                         form.CalPanel->mapTo(&form, CentreOf(*form.CalPanel, Date(2012, 3, 21))));
    });
    QVERIFY(calendar.Execute());
    QCOMPARE(calendar.AsDateTime, Date(2012, 3, 21));
  }

  // With DblClickSelect off, the double click still picks 21 March, but the window stays open
  // until OK is pressed.
  void doubleClickOnlySelectsWhenAsked() {
    TQAVCalendar calendar;
    calendar.DblClickSelect = false;
    calendar.AsDateTime = Date(2012, 3, 10);
    bool stillOpen = false;
    WhenWindowOpens([&](TQAVCalendarForm& form) {
      QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                         form.CalPanel->mapTo(&form, CentreOf(*form.CalPanel, Date(2012, 3, 21))));
      stillOpen = form.isVisible();
      form.OKBtn->click();
    });
    QVERIFY(calendar.Execute());
    QVERIFY(stillOpen);
    QCOMPARE(calendar.AsDateTime, Date(2012, 3, 21));
  }

  void cancelLeavesTheDate() {
    TQAVCalendar calendar;
    calendar.AsDateTime = Date(2012, 3, 10) + 0.25;
    WhenWindowOpens([](TQAVCalendarForm& form) {
      form.CalPanel->NextMonth();
      form.CancelBtn->click();
    });
    QVERIFY(!calendar.Execute());
    // Cancel leaves AsDateTime untouched, its time part included.
    QCOMPARE(calendar.AsDateTime, Date(2012, 3, 10) + 0.25);
  }

  // With NullUsesToday, 0 and −0.75 open on today, while 1.0 is taken as an ordinary date. Without
  // the rule, 0 is shown as it is. A time of day is dropped, and OK stores the whole day.
  void startDate_data() {
    QTest::addColumn<TDateTime>("value");
    QTest::addColumn<bool>("nullUsesToday");
    QTest::addColumn<TDateTime>("shown");
    QTest::newRow("zero-is-today") << 0.0 << true << Date(2012, 5, 30);
    QTest::newRow("within-a-day-of-zero") << -0.75 << true << Date(2012, 5, 30);
    QTest::newRow("a-day-after-zero") << 1.0 << true << 1.0;
    QTest::newRow("zero-kept-without-null-rule") << 0.0 << false << 0.0;
    QTest::newRow("time-of-day-dropped") << Date(2011, 7, 4) + 0.9 << true << Date(2011, 7, 4);
  }

  void startDate() {
    QFETCH(TDateTime, value);
    QFETCH(bool, nullUsesToday);
    QFETCH(TDateTime, shown);
    TQAVCalendar calendar;
    calendar.AsDateTime = value;
    calendar.NullUsesToday = nullUsesToday;
    // Stays −1 unless the window opened and the action ran.
    TDateTime seen = -1;
    WhenWindowOpens([&](TQAVCalendarForm& form) {
      seen = form.CalPanel->Date();
      form.OKBtn->click();
    });
    QVERIFY(calendar.Execute());
    QCOMPARE(seen, shown);
    QCOMPARE(calendar.AsDateTime, shown);
  }

  void settingsReachTheWindow() {
    TQAVCalendar calendar;
    calendar.Title = "Enter Desired Date";
    calendar.ISOMode = true;
    calendar.HideWeekNos = true;
    calendar.HideFastDates = true;
    calendar.UseHTMLinHints = true;
    calendar.OkCaption = "Take";
    calendar.WeekEndDays = TQAVDOWSet{TQAVDayOfWeek::dowFriday};
    calendar.Colors[TCalColor::Special] = RGBColor(1, 2, 3);
    calendar.SpecialDays().SetSpecialDays({{"Holiday", Date(2012, 5, 28), true, false}});
    WhenWindowOpens([&](TQAVCalendarForm& form) {
      QCOMPARE(form.windowTitle(), QString("Enter Desired Date"));
      QVERIFY(form.CalPanel->ISOMode());
      QVERIFY(form.CalPanel->HideWeekNos());
      QVERIFY(form.CalPanel->UseHTMLinHints());
      QVERIFY(form.FastDatesBtn->isHidden());
      QCOMPARE(form.OKBtn->text(), QString("Take"));
      QCOMPARE(form.CalPanel->WeekEndDays(), TQAVDOWSet{TQAVDayOfWeek::dowFriday});
      QCOMPARE(form.CalPanel->Colors()[TCalColor::Special], RGBColor(1, 2, 3));
      QCOMPARE(form.CalPanel->HolidayList().size(), size_t(1));
      // Only the size is checked here, and it is expected to be 272 x 290.
      QCOMPARE(form.size(), QSize(272, 290));
      form.CancelBtn->click();
    });
    calendar.Execute();
  }

  // A connected OnExecute supplies both the date and the result, and no window opens. Nothing is
  // queued, yet Execute returns.
  void onExecuteReplacesTheWindow() {
    TQAVCalendar calendar;
    connect(&calendar, &TQAVCalendar::OnExecute, [](TDateTime& date, bool& confirmed) {
      date = Date(2001, 9, 9);
      confirmed = true;
    });
    QVERIFY(calendar.Execute());
    QCOMPARE(calendar.AsDateTime, Date(2001, 9, 9));
  }

  void calEditTakesTheChosenDate() {
    TQAVCalendar calendar;
    calendar.Title = "Enter Desired Date";
    TQAVCalEdit edit;
    edit.SetCalendarControl(&calendar);
    edit.show();
    edit.SetAsDateTime(Date(2012, 3, 10));
    QStringList events;
    connect(&edit, &TQAVCalEdit::OnCalClick, [&] { events << "click"; });
    connect(&edit, &TQAVCalEdit::OnStartPopup, [&](TDateTime&) { events << "start"; });
    connect(&edit, &TQAVCalEdit::OnEndPopup, [&](TDateTime&) { events << "end"; });
    connect(&edit, &TQAVCalEdit::OnCalClickEnd, [&] { events << "click-end"; });
    bool disabledMeanwhile = false;
    QString title;
    WhenWindowOpens([&](TQAVCalendarForm& form) {
      // Both the text field and the button must be disabled while the window is open.
      disabledMeanwhile = !edit.Edit()->isEnabled() && !edit.Button()->isEnabled();
      title = form.windowTitle();
      // A single click on 22 March picks it, and OK takes it.
      QTest::mouseClick(form.CalPanel, Qt::LeftButton, Qt::NoModifier,
                        CentreOf(*form.CalPanel, Date(2012, 3, 22)));
      form.OKBtn->click();
    });
    QTest::mouseClick(edit.Button(), Qt::LeftButton);
    QCOMPARE(edit.AsDateTime(), Date(2012, 3, 22));
    QVERIFY(!edit.PopupCancelled());
    QVERIFY(disabledMeanwhile);
    QVERIFY(edit.Edit()->isEnabled() && edit.Button()->isEnabled());
    // The window shows "Choose Date" rather than the linked calendar's title, and that title stays
    // unchanged.
    QCOMPARE(title, QString("Choose Date"));
    QCOMPARE(calendar.Title, QString("Enter Desired Date"));
    // The four signals arrive in this order.
    QCOMPARE(events, QStringList({"click", "start", "end", "click-end"}));
  }

  // Without a linked calendar the button still opens a window. Cancel keeps 10 March and sets
  // PopupCancelled.
  void calEditCancelKeepsTheDate() {
    TQAVCalEdit edit;
    edit.show();
    edit.SetAsDateTime(Date(2012, 3, 10));
    WhenWindowOpens([](TQAVCalendarForm& form) {
      form.CalPanel->NextMonth();
      form.CancelBtn->click();
    });
    edit.ButtonClick();
    QCOMPARE(edit.AsDateTime(), Date(2012, 3, 10));
    QVERIFY(edit.PopupCancelled());
  }

  // Alt+Down in the text field opens the window on the edit's date, 10 March; NextDay then OK
  // stores 11 March.
  void calEditAltDownOpensTheWindow() {
    TQAVCalEdit edit;
    edit.show();
    edit.SetAsDateTime(Date(2012, 3, 10));
    TDateTime shown = 0;
    WhenWindowOpens([&](TQAVCalendarForm& form) {
      shown = form.CalPanel->Date();
      form.CalPanel->NextDay();
      form.OKBtn->click();
    });
    edit.Edit()->setFocus();
    QTest::keyClick(edit.Edit(), Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(shown, Date(2012, 3, 10));
    QCOMPARE(edit.AsDateTime(), Date(2012, 3, 11));
  }

  // When read-only, neither the button nor Alt+Down emits OnCalClick or leaves a modal window.
  // Nothing is queued, so an opened window would block ButtonClick.
  void calEditReadOnlyOpensNothing() {
    TQAVCalEdit edit;
    edit.show();
    edit.SetAsDateTime(Date(2012, 3, 10));
    edit.SetReadOnly(true);
    QSignalSpy clicks(&edit, &TQAVCalEdit::OnCalClick);
    edit.ButtonClick();
    QTest::keyClick(edit.Edit(), Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(clicks.count(), 0);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
  }

  // With the editor disabled, the text field is read-only, yet the button still opens the window.
  // OK with no date ever set stores today.
  void calEditWithoutTypingStillChooses() {
    TQAVCalEdit edit;
    edit.show();
    edit.SetEditorEnabled(false);
    QVERIFY(edit.Edit()->isReadOnly());
    WhenWindowOpens([](TQAVCalendarForm& form) { form.OKBtn->click(); });
    edit.ButtonClick();
    QCOMPARE(edit.AsDateTime(), Date(2012, 5, 30));
  }

  // OnStartPopup changes the date the window opens on, and OnEndPopup changes the date taken after
  // OK: the window shows 1 July, and 2 July is stored.
  void calEditHandlersShapeTheValue() {
    TQAVCalEdit edit;
    edit.show();
    edit.SetAsDateTime(Date(2012, 3, 10));
    connect(&edit, &TQAVCalEdit::OnStartPopup, [](TDateTime& value) { value = Date(2012, 7, 1); });
    connect(&edit, &TQAVCalEdit::OnEndPopup, [](TDateTime& value) { value += 1; });
    TDateTime shown = 0;
    WhenWindowOpens([&](TQAVCalendarForm& form) {
      shown = form.CalPanel->Date();
      form.OKBtn->click();
    });
    edit.ButtonClick();
    QCOMPARE(shown, Date(2012, 7, 1));
    QCOMPARE(edit.AsDateTime(), Date(2012, 7, 2));
  }

  // A connected OnPopupCalendar replaces the window, so nothing is queued, and its date is stored.
  void calEditPopupHandlerReplacesTheWindow() {
    TQAVCalEdit edit;
    edit.show();
    connect(&edit, &TQAVCalEdit::OnPopupCalendar,
            [](TDateTime& value) { value = Date(1999, 12, 31); });
    edit.ButtonClick();
    QCOMPARE(edit.AsDateTime(), Date(1999, 12, 31));
  }

  void calEditNearTheBottomRightOpensAboveAndInside() {
    QWidget host;
    auto* edit = new TQAVCalEdit(&host);
    auto* layout = new QVBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit);
    host.setWindowFlags(Qt::FramelessWindowHint);
    // The frameless host sits 150 px in from the right and 10 px above the bottom of the available
    // area. The window must then open wholly inside that area and above the edit.
    const QRect area = host.screen()->availableGeometry();
    host.resize(140, edit->sizeHint().height());
    host.move(area.right() - 150, area.bottom() - host.height() - 10);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QRect opened;
    WhenWindowOpens([&](TQAVCalendarForm& form) {
      opened = form.frameGeometry();
      form.CancelBtn->click();
    });
    edit->ButtonClick();
    // On failure the message gives the opened window's position and size.
    QVERIFY2(area.contains(opened), qPrintable(QString("%1,%2 %3x%4")
                                                   .arg(opened.x())
                                                   .arg(opened.y())
                                                   .arg(opened.width())
                                                   .arg(opened.height())));
    QVERIFY(opened.bottom() < edit->mapToGlobal(QPoint(0, 0)).y());
  }

  void calEditButtonGlyph() {
    TQAVCalendar calendar;
    QPixmap states(32, 16);
    states.fill(Qt::red);
    // The linked calendar's 32 x 16 glyph replaces the built-in icon, which is shown at 16 x 16.
    // It must be red at its centre and differ from the built-in image.
    calendar.Glyph = states;
    TQAVCalEdit edit;
    const qint64 builtIn = edit.Button()->icon().pixmap(16, 16).toImage().cacheKey();
    QVERIFY(!edit.Button()->icon().isNull());
    edit.SetCalendarControl(&calendar);
    const QImage shown = edit.Button()->icon().pixmap(16, 16).toImage();
    QCOMPARE(shown.size(), QSize(16, 16));
    QCOMPARE(shown.pixelColor(8, 8), QColor(Qt::red));
    QVERIFY(shown.cacheKey() != builtIn);
    // A flat colour set on a linked TQAVUICtrl makes the button auto-raise.
    TQAVUICtrl link;
    TQAVCompleteColorSet set = link.ColorSet();
    set.Flat = true;
    link.SetColorSet(set);
    edit.SetUICtrl(&link);
    QVERIFY(edit.Button()->autoRaise());
  }

  void calEditConvertsThroughTheLinkedCalendar() {
    TQAVCalendar calendar;
    // The handler may rewrite the typed text before the date is read, so "xmas" becomes
    // 25/12/2012.
    connect(&calendar, &TQAVCalendar::OnCalEditConvert, [](QString& text) {
      if (text == "xmas")
        text = "25/12/2012";
    });
    TQAVCalEdit edit;
    edit.SetCalendarControl(&calendar);
    edit.show();
    edit.Edit()->setText("xmas");
    QCOMPARE(edit.AsDateTime(), Date(2012, 12, 25));
    // Once the calendar is unlinked, the text is read as typed and no longer yields that date.
    edit.SetCalendarControl(nullptr);
    edit.Edit()->setText("xmas");
    QVERIFY(edit.AsDateTime() != Date(2012, 12, 25));
  }

private:
  // Going back DayOf days lands on the last day of the previous month, and 25 is added from there:
  // 30 May − 30 = 30 April, and + 25 = 25 May.
  static TDateTime DateWithDay25(TDateTime date) { return date - DayOf(date) + 25; }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  CalWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "calwindow_qtest.moc"
