/*
 * Keeps a month combo, a year spin, a calendar panel, a Today button and a date edit all showing
 * one day. The panel leads. setDate and the panel's own change write the edit, then
 * UpdateFromCalendar copies the panel's month and year into the combo and the spin and emits
 * dateChanged. The combo and the spin instead move the panel and write the edit without emitting.
 * Leaving the edit clamps its day into the working range before setDate.
 */
#include "DatePickerGroup.h"

#include "QAVCalPanel.h"
#include "QAVData.h"
#include "QAVDateEdit.h"
#include "QAVKITDateTime.h"
#include "QAVMonthComboBox.h"
#include "QAVYearSpinEdit.h"
#include "WorkingDateRange.h"

#include <QGridLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

#include <cmath>

TDatePickerGroup::TDatePickerGroup(const QString& side, const QString& edit, const QString& caption,
                                   int minYear, const QString& todayHint, QWidget* parent)
    : QGroupBox(parent) {
  setObjectName(side + QStringLiteral("Group"));

  MonthCB = new TQAVMonthComboBox(this);
  MonthCB->setObjectName(side + QStringLiteral("MonthCB"));
  QFont monthFont = MonthCB->font();
  monthFont.setPixelSize(13);
  MonthCB->setFont(monthFont);
  MonthCB->SetDropDownCount(12);
  MonthCB->setToolTip(QStringLiteral("Choose Desired From Month"));

  YearSE = new TQAVYearSpinEdit(this);
  YearSE->setObjectName(side + QStringLiteral("YearSE"));
  YearSE->SetMin(minYear);
  // The year spin ends at the year of MaxWorkingDate; its start is the caller's minYear, which is
  // 100 on the Date Calculations screen.
  YearSE->SetMax(static_cast<std::int64_t>(YearOf(MaxWorkingDate)));
  YearSE->SetYearDigitType(TQAV2DigitYr::edyCutOff);
  YearSE->SetYearCutOff(YearCutOff);
  YearSE->setToolTip(QStringLiteral("Choose Desired From Year"));

  Cal = new TQAVCalPanel(this);
  Cal->setObjectName(side + QStringLiteral("Cal"));
  Cal->SetInclWorkInHint(true);

  TodayBtn = new QToolButton(this);
  TodayBtn->setObjectName(side + QStringLiteral("TodayBtn"));
  TodayBtn->setText(tr("Today"));
  TodayBtn->setToolTip(todayHint);

  DateEdit = new TQAVDateEdit(this);
  DateEdit->setObjectName(edit);
  DateEdit->setAlignment(Qt::AlignCenter);
  DateEdit->SetYearDigitType(TQAV2DigitYr::edyCutOff);
  DateEdit->SetYearCutOff(YearCutOff);
  DateEdit->SetImplyHistoric(true);
  if (QAVDM != nullptr) {
    MonthCB->SetUICtrl(&QAVDM->UICtrl);
    YearSE->SetUICtrl(&QAVDM->UICtrl);
    DateEdit->SetUICtrl(&QAVDM->UICtrl);
  }

  DateLbl = new QLabel(caption, this);
  DateLbl->setObjectName(edit + QStringLiteral("Lbl"));
  QFont bold = DateLbl->font();
  bold.setBold(true);
  DateLbl->setFont(bold);
  DateLbl->setBuddy(DateEdit);

  auto* grid = new QGridLayout(this);
  grid->addWidget(MonthCB, 0, 0);
  grid->addWidget(YearSE, 0, 1);
  grid->addWidget(Cal, 1, 0, 1, 2);
  grid->addWidget(DateLbl, 2, 0, 1, 2);
  grid->addWidget(TodayBtn, 3, 0);
  grid->addWidget(DateEdit, 3, 1);

  connect(Cal, &TQAVCalPanel::OnDateChange, this, &TDatePickerGroup::CalDateChange);
  connect(MonthCB, &TQAVMonthComboBox::OnChange, this, &TDatePickerGroup::MonthCBChange);
  connect(YearSE, &TQAVYearSpinEdit::OnAfterUpClick, this, &TDatePickerGroup::YearSEChange);
  connect(YearSE, &TQAVYearSpinEdit::OnAfterDownClick, this, &TDatePickerGroup::YearSEChange);
  connect(YearSE, &TQAVYearSpinEdit::OnExit, this, &TDatePickerGroup::YearSEChange);
  connect(TodayBtn, &QToolButton::clicked, this, &TDatePickerGroup::TodayBtnClick);
  connect(DateEdit, &TQAVDateEdit::OnExit, this, &TDatePickerGroup::DateEditExit);

  // This runs after the connections, so the first dateChanged is emitted here already, before any
  // caller can have connected to it.
  setDate(CurrentDate());
}

TDateTime TDatePickerGroup::date() const { return DateEdit->Date(); }

// Only whole days are kept: trunc drops the time fraction, so a value of 12.75 becomes 12. The
// panel then takes the edit's date rather than day, so both show what the edit accepted.
void TDatePickerGroup::setDate(TDateTime day) {
  DateEdit->SetDate(std::trunc(day));
  Cal->SetDate(DateEdit->Date());
  UpdateFromCalendar();
}

void TDatePickerGroup::CalDateChange() {
  DateEdit->SetDate(Cal->Date());
  UpdateFromCalendar();
}

void TDatePickerGroup::MonthCBChange() {
  const int month = MonthCB->Month();
  // A month below 1 means no month is chosen. An unchanged month leaves the panel and the edit
  // alone.
  if (month < 1 || month == Cal->Month())
    return;
  Cal->SetMonth(month);
  DateEdit->SetDate(Cal->Date());
}

void TDatePickerGroup::YearSEChange() {
  const int year = YearSE->Year();
  // Year 0 is taken as no year. The spin reports through three signals, so an unchanged year is
  // common, and it is skipped.
  if (year == 0 || year == Cal->Year())
    return;
  Cal->SetYear(year);
  DateEdit->SetDate(Cal->Date());
}

void TDatePickerGroup::TodayBtnClick() { setDate(CurrentDate()); }

void TDatePickerGroup::DateEditExit() {
  // The edit shows the clamped day too: the panel may already hold it and stay silent.
  setDate(ClampToWorkingRange(std::trunc(DateEdit->Date())));
}

// The panel is read first and the signal comes last, because the screen computes from date(),
// which every caller has already written into the edit.
void TDatePickerGroup::UpdateFromCalendar() {
  MonthCB->SetMonth(Cal->Month());
  YearSE->SetYear(Cal->Year());
  emit dateChanged();
}
