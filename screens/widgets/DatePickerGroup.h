#pragma once

#include "TDateTime.h"

#include <QGroupBox>

class QLabel;
class QToolButton;
class TQAVCalPanel;
class TQAVDateEdit;
class TQAVMonthComboBox;
class TQAVYearSpinEdit;

// A date picker group: month combo, year spin, calendar panel, today button and the date edit
// with its caption, kept in step with each other. Every change of the date, by any of them,
// ends in one `UpdateFromCalendar`, which the screen answers with its computation.
class TDatePickerGroup : public QGroupBox {
  Q_OBJECT

public:
  // `side` names the controls: "From" gives FromMonthCB, FromYearSE, FromCal, FromTodayBtn;
  // `edit` names the date edit ("StartDate").
  TDatePickerGroup(const QString& side, const QString& edit, const QString& caption, int minYear,
                   const QString& todayHint, QWidget* parent);

  static constexpr int YearCutOff = 1950;

  TQAVMonthComboBox* MonthCB;
  TQAVYearSpinEdit* YearSE;
  TQAVCalPanel* Cal;
  QToolButton* TodayBtn;
  QLabel* DateLbl;
  TQAVDateEdit* DateEdit;

  // The day the group shows.
  TDateTime date() const;
  // Shows the whole day of `day` in every control and recomputes.
  void setDate(TDateTime day);

public slots:
  void CalDateChange();
  void MonthCBChange();
  void YearSEChange();
  void TodayBtnClick();
  void DateEditExit();

signals:
  // The date the group shows was set again, changed or not: the screen recomputes.
  void dateChanged();

private:
  // The month combo and the year spin follow the panel, then the screen recomputes.
  void UpdateFromCalendar();
};
