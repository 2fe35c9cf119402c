#pragma once

#include "CalColors.h"
#include "CalHints.h"
#include "CalMonthGrid.h"
#include "DayOfWeekSet.h"
#include "HolidayList.h"
#include "QAVDateList.h"

#include <QWidget>

class QPainter;

#include <string>

enum class TQAVCalFrameStyle { ecfsNone, ecfsNormal, ecfsSimple };

// A month grid painted cell by cell: a heading of weekdays, a column of week numbers, the
// weekend, the special days of its holiday list, the marked dates of its date list and the
// current date. A click picks a day, "<<<" and ">>>" change the month, Ctrl+click marks a date,
// the arrow keys move by a day or a week. Every real change of the date emits OnDateChange.
class TQAVCalPanel : public QWidget {
  Q_OBJECT

public:
  explicit TQAVCalPanel(QWidget* parent = nullptr);

  // The current date, a whole day; starts as today.
  TDateTime Date() const { return fDate; }
  int Day() const;
  int Month() const { return fGrid.Month(); }
  int Year() const { return fGrid.Year(); }
  // Sunday-based week number of the current date.
  int WeekNo() const;
  int ISOWeekNo() const;
  int ISOWeekNoYear() const;

  // The holiday on the current date: its description, and whether it is a non-working day;
  // empty when there is none.
  std::string SpecialDesc(bool* nonWorking = nullptr) const;

  // The special days, copied in and sorted by date.
  const TQAVHolidayList& HolidayList() const { return fHolidays; }
  void SetHolidayList(const TQAVHolidayList& holidays);
  // Dates marked with Ctrl+click, and dates that cannot be marked; call update() after changing
  // them from outside.
  TQAVDateList& DateList() { return fDateList; }
  TQAVDateList& UnavailableList() { return fUnavailableList; }

  bool ISOMode() const { return fISOMode; }
  void SetISOMode(bool value);
  bool HideWeekNos() const { return fHideWeekNos; }
  void SetHideWeekNos(bool value);
  TQAVDOWSet WeekEndDays() const { return fWeekEndDays; }
  void SetWeekEndDays(TQAVDOWSet value);
  int NoDisplayWeeks() const { return fGrid.Weeks(); }
  // Fewer than 4 weeks are ignored.
  void SetNoDisplayWeeks(int value);
  bool AlwaysShowCurrent() const { return fAlwaysShowCurrent; }
  void SetAlwaysShowCurrent(bool value);
  bool HintOnlyWorkDays() const { return fHintOnlyWorkDays; }
  void SetHintOnlyWorkDays(bool value);
  bool HintOnlyNonWorkDays() const { return fHintOnlyNonWorkDays; }
  void SetHintOnlyNonWorkDays(bool value);
  bool UseHTMLinHints() const { return fUseHTMLinHints; }
  void SetUseHTMLinHints(bool value);
  bool InclWorkInHint() const { return fInclWorkInHint; }
  void SetInclWorkInHint(bool value);
  TQAVCalFrameStyle FrameStyle() const { return fFrameStyle; }
  void SetFrameStyle(TQAVCalFrameStyle value);
  int FrameWidth() const { return fFrameWidth; }
  void SetFrameWidth(int value);
  const TQAVCalColors& Colors() const { return fColors; }
  void SetColors(const TQAVCalColors& colors);

  // The hint computed at the last pointer move over the panel, as the rules give it.
  const std::string& LastHint() const { return fLastHint; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

public slots:
  void SetDate(TDateTime value);
  void SetDay(int value);
  void SetMonth(int value);
  void SetYear(int value);
  void SetWeekNo(int value);
  void SetISOWeekNo(int value);
  void SetISOWeekNoYear(int value);
  void Today();
  void NextDay();
  void PrevDay();
  void NextWeek();
  void PrevWeek();
  void NextMonth();
  void PrevMonth();
  void YearStart();
  void YearEnd();

signals:
  void OnDateChange();
  void OnDblClick();

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  struct Hit {
    TCalHitKind Kind = TCalHitKind::None;
    int Row = 0;
    int Column = 0; // 0 = week numbers, 1..7 = days
    int Slot = 0;   // the column counted from the panel's left edge
    TDateTime Date = 0;
  };

  Hit HitAt(QPoint point) const;
  void Relayout();
  void ShowHint(const std::string& hint, QPoint globalPos);
  void PaintFrame(QPainter& painter) const;
  void PaintCells(QPainter& painter) const;
  QColor ColorOf(TCalColor role) const;

  TDateTime fDate = 0;
  TCalMonthGrid fGrid;
  TQAVHolidayList fHolidays;
  TQAVDateList fDateList;
  TQAVDateList fUnavailableList;
  bool fISOMode = false;
  bool fHideWeekNos = false;
  TQAVDOWSet fWeekEndDays = DefaultWeekEndDays;
  bool fAlwaysShowCurrent = true;
  bool fHintOnlyWorkDays = false;
  bool fHintOnlyNonWorkDays = false;
  bool fUseHTMLinHints = false;
  bool fInclWorkInHint = false;
  TQAVCalFrameStyle fFrameStyle = TQAVCalFrameStyle::ecfsNormal;
  int fFrameWidth = 1;
  TQAVCalColors fColors;
  std::string fLastHint;
};
