#pragma once

#include "CalColors.h"
#include "CalendarHolidays.h"
#include "DayOfWeekSet.h"

#include <QObject>
#include <QPixmap>
#include <QString>

#include <functional>
#include <memory>

class QRect;
class QWidget;
class TQAVCalendarForm;
class TQAVUICtrl;

// Where the calendar window opens.
enum class TQAVCalPosition { poDesigned, poScreenCenter, poOwnerFormCenter };

// The calendar component: it keeps the settings, colours and special days of the "Choose Date"
// window and opens one for each Execute. The data module holds the program's one instance.
class TQAVCalendar : public QObject {
  Q_OBJECT

public:
  // Without a special-day list of its own choosing the component keeps one of its own.
  explicit TQAVCalendar(QObject* parent = nullptr);

  QString Title = "Enter Desired Date";
  // The font family of the window; empty for the application's.
  QString DispFont;
  TQAVCalPosition Position = TQAVCalPosition::poScreenCenter;
  TQAVDOWSet WeekEndDays = DefaultWeekEndDays;
  bool ISOMode = false;
  bool HideWeekNos = false;
  // Hides the "&Fast Dates" button.
  bool HideFastDates = false;
  bool DblClickSelect = true;
  // A value within one day of 0 opens the window on today.
  bool NullUsesToday = true;
  bool HintOnlyWorkDays = false;
  bool HintOnlyNonWorkDays = false;
  bool UseHTMLinHints = false;
  bool InclWorkInHint = false;
  QString OkCaption = "OK";
  QString CancelCaption = "Cancel";
  QString FastDatesCaption = "&Fast Dates";
  TQAVCalColors Colors;
  // The glyph of a date edit's calendar button: states side by side, as wide as high each.
  QPixmap Glyph;
  // Use Glyph only on displays of more than 16 bits of colour.
  bool HiColorOnly = false;
  // The link the window's month and year controls paint with.
  TQAVUICtrl* UICtrl = nullptr;
  // The date passed in and, after a confirmed Execute, out.
  TDateTime AsDateTime = 0;

  TQAVSpecialDays& SpecialDays() { return *fSpecialDays; }
  // Keeps the special days in `days` instead (the preferences' list); null returns to its own.
  void SetSpecialDays(TQAVSpecialDays* days);

  // Opens the modal window as Position says; true when the user confirmed, and AsDateTime then
  // holds the chosen date. A connected OnExecute replaces the window.
  bool Execute(QWidget* owner = nullptr);
  // The same with the window's top-left corner at a screen position; a connected OnExecutePos
  // replaces the window.
  bool ExecutePos(int left, int top, QWidget* owner = nullptr);
  // The same placed beside a date edit (a rectangle in screen pixels): below it, or above it
  // when the window does not fit below, and moved left when it does not fit on the right, by
  // the window's real size with its frame.
  bool ExecuteBeside(const QRect& edit, QWidget* owner = nullptr);
  // The window as Execute shows it, with this component's settings, special days and start
  // date, not yet shown.
  std::unique_ptr<TQAVCalendarForm> CreateForm(QWidget* owner = nullptr);
  // The glyph a calendar button shows: Glyph's first state, or null for the built-in one.
  QPixmap ButtonGlyph() const;

  // The user's items after the fast dates, present when all three user-menu signals are
  // connected.
  bool HasUserMenu() const;
  int UserMenuCount();
  QString UserMenuName(int index);
  void UserMenuClick(int index, TDateTime& date, bool& handled);

signals:
  void OnUserMenuCount(int& count);
  void OnUserMenuName(int index, QString& name);
  // The handler may change date; setting handled keeps the window's date as it is.
  void OnUserMenuClick(int index, TDateTime& date, bool& handled);
  // Either replaces the window: set date and confirmed.
  void OnExecute(TDateTime& date, bool& confirmed);
  void OnExecutePos(int left, int top, TDateTime& date, bool& confirmed);
  // Becomes the OnBeforeConvert of a linked date edit.
  void OnCalEditConvert(QString& text);

private:
  // `place` gives the window's top-left corner from its frame size; null keeps Position.
  bool RunForm(QWidget* owner, const std::function<QPoint(QSize)>& place);
  void CopyInto(TQAVCalendarForm& form);

  TQAVSpecialDays fOwnSpecialDays;
  TQAVSpecialDays* fSpecialDays = &fOwnSpecialDays;
};
