/*
 * Builds the modal date dialog and keeps its month combo box, year spin edit, calendar panel and
 * date line showing one date. Changes flow in both directions: panel changes rewrite the controls
 * through UpdateControlsFrom, and month or year changes move the panel. fUpdating stops the
 * controls' own change signals from echoing back while they are being written. fChanging names the
 * control currently moving the panel, so that control keeps what the user typed. The Fast Dates
 * menu is rebuilt on each click from fixed panel moves plus items supplied by a TQAVCalendar.
 */
#include "QAVCalendarForm.h"

#include "ChosenDateText.h"
#include "QAVCalPanel.h"
#include "QAVCalendar.h"
#include "QAVMonthComboBox.h"
#include "QAVYearSpinEdit.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

TQAVCalendarForm::TQAVCalendarForm(QWidget* parent) : QDialog(parent) {
  setObjectName("QAVCalendarForm");
  setWindowTitle("Choose Date");
  // Drops the title-bar help button.
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

  MonthCB = new TQAVMonthComboBox(this);
  YearSE = new TQAVYearSpinEdit(this);
  // Limits the year field to 1–9999.
  YearSE->SetMin(1);
  YearSE->SetMax(9999);
  YearSE->SetYearCutOff(1920);
  FastDatesBtn = new QPushButton("&Fast Dates", this);
  FastDatesMenu = new QMenu(this);
  CalPanel = new TQAVCalPanel(this);
  DateTextLbl = new QLabel(this);
  DateTextLbl->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  // Leaves room for two text lines, because UpdateControlsFrom turns carriage returns in the date
  // text into line breaks.
  DateTextLbl->setMinimumHeight(2 * fontMetrics().height() + 4);
  OKBtn = new QPushButton("OK", this);
  // Enter in the dialog presses OK.
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton("Cancel", this);

  auto* top = new QHBoxLayout;
  top->addWidget(MonthCB, 1);
  top->addWidget(FastDatesBtn);
  top->addWidget(YearSE);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->setSpacing(4);
  layout->addLayout(top);
  layout->addWidget(CalPanel, 1);
  layout->addWidget(DateTextLbl);
  layout->addLayout(buttons);
  // TQAVCalendar uses these same constants when it must guess the window size for OnExecutePos.
  setFixedSize(FormWidth, FormHeight);

  connect(CalPanel, &TQAVCalPanel::OnDateChange, this, &TQAVCalendarForm::CalPanelDateChange);
  connect(CalPanel, &TQAVCalPanel::OnDblClick, this, &TQAVCalendarForm::CalPanelDblClick);
  connect(MonthCB, &TQAVMonthComboBox::OnChange, this, &TQAVCalendarForm::MonthCBChange);
  connect(YearSE, &TQAVYearSpinEdit::OnChange, this, &TQAVCalendarForm::YearSEChange);
  connect(FastDatesBtn, &QPushButton::clicked, this, &TQAVCalendarForm::FastDatesBtnClick);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  // Syncs month, year and date line with the panel's initial date.
  UpdateControls();
}

void TQAVCalendarForm::UpdateControls() { UpdateControlsFrom(nullptr); }

void TQAVCalendarForm::UpdateControlsFrom(const QWidget* source) {
  // Writing the controls must not read back as the user's choice, and the control the user is
  // working in keeps what is typed there.
  const bool updating = fUpdating;
  // The previous value is restored instead of false, so a call made while an update is already
  // running leaves the guard raised for the outer call.
  fUpdating = true;
  if (source != MonthCB)
    MonthCB->SetMonth(static_cast<Word>(CalPanel->Month()));
  if (source != YearSE)
    YearSE->SetYear(static_cast<Word>(CalPanel->Year()));
  fUpdating = updating;
  // The date line is rewritten for every source, including the control being typed in.
  QString text = QString::fromStdString(ChosenDateText(CalPanel->Date(), CalPanel->HolidayList()));
  // QLabel breaks lines at '\n' only.
  DateTextLbl->setText(text.replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

void TQAVCalendarForm::CalPanelDateChange() {
  // Panel changes made while the controls are being written are ignored. A change caused by the
  // month or year control passes that control on, so it is not rewritten.
  if (!fUpdating)
    UpdateControlsFrom(fChanging);
}

void TQAVCalendarForm::CalPanelDblClick() {
  if (DblClickSelect)
    OKBtn->click();
}

void TQAVCalendarForm::MonthCBChange() {
  if (fUpdating)
    return;
  // fChanging is set only around SetMonth, so any panel change signal fired inside skips the combo
  // box; later panel changes update every control again.
  fChanging = MonthCB;
  CalPanel->SetMonth(MonthCB->Month());
  fChanging = nullptr;
  // Refreshes the year and date line whether or not the panel signalled a change.
  UpdateControlsFrom(MonthCB);
}

void TQAVCalendarForm::YearSEChange() {
  if (fUpdating)
    return;
  // An emptied field reads as the lowest year; like a year of 0 it moves nothing.
  const Word year = YearSE->Text().trimmed().isEmpty() ? Word{0} : YearSE->Year();
  fChanging = YearSE;
  if (year != 0)
    CalPanel->SetYear(year);
  fChanging = nullptr;
  UpdateControlsFrom(YearSE);
}

void TQAVCalendarForm::FastDatesBtnClick() {
  BuildFastDatesMenu();
  // Opens below the button's bottom-left corner, in screen coordinates.
  FastDatesMenu->popup(FastDatesBtn->mapToGlobal(QPoint(0, FastDatesBtn->height())));
}

void TQAVCalendarForm::BuildFastDatesMenu() {
  // Clearing first stops repeated clicks from piling up duplicate items and connections.
  FastDatesMenu->clear();
  // Each fixed item calls one panel member and then resyncs the controls.
  auto item = [this](const QString& caption, void (TQAVCalPanel::*move)()) {
    connect(FastDatesMenu->addAction(caption), &QAction::triggered, this, [this, move] {
      (CalPanel->*move)();
      UpdateControls();
    });
  };
  item("&Today", &TQAVCalPanel::Today);
  item("&Next Month", &TQAVCalPanel::NextMonth);
  item("&Previous Month", &TQAVCalPanel::PrevMonth);
  item("Start of the &Year", &TQAVCalPanel::YearStart);
  item("End &of the Year", &TQAVCalPanel::YearEnd);
  // User items appear only with a source whose three user-menu signals are all connected.
  if (fUserMenuSource == nullptr || !fUserMenuSource->HasUserMenu())
    return;
  const int count = fUserMenuSource->UserMenuCount();
  for (int index = 0; index < count; ++index) {
    const QString name = fUserMenuSource->UserMenuName(index);
    // "-" becomes a separator but still uses up its index, so the indices of later items match
    // UserMenuName's.
    if (name == QLatin1String("-"))
      FastDatesMenu->addSeparator();
    else
      connect(FastDatesMenu->addAction(name), &QAction::triggered, this,
              [this, index] { UserMenuClick(index); });
  }
}

void TQAVCalendarForm::UserMenuClick(int item) {
  // The handler starts from the panel's date; when it sets handled, the panel keeps its date and
  // the handler's date is dropped.
  TDateTime date = CalPanel->Date();
  bool handled = false;
  fUserMenuSource->UserMenuClick(item, date, handled);
  if (!handled)
    CalPanel->SetDate(date);
  // Resyncs in both cases.
  UpdateControls();
}

// Minimising the calendar minimises the whole program with it.
void TQAVCalendarForm::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Acts only on becoming minimised; restoring the calendar does not restore the other windows.
  if (event->type() != QEvent::WindowStateChange || !isMinimized())
    return;
  // Minimises every other visible top-level window.
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window != this && window->isVisible() && window->isWindow())
      window->showMinimized();
}
