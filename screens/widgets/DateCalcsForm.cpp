/*
 * Builds the Date Calculations screen from one date picker group and a grid of result rows, and
 * links them to the frame's computation. A change of the picked date raises the group's
 * dateChanged, which runs Process. Compute reads the group's day and hands it to ProcessDateCalcs.
 * A typed result goes back through EnterDateCalcsField and becomes a new date in the group. The
 * preference hooks pass the special days and the calendar panel settings on to the group's panel.
 */
#include "DateCalcsForm.h"

#include "ApplyCalPanelPreferences.h"
#include "DateCalcs.h"
#include "DatePickerGroup.h"
#include "GenPref.h"
#include "QAVCalPanel.h"
#include "QAVData.h"
#include "QAVDateEdit.h"
#include "ResultNotes.h"
#include "ScreenCatalogue.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

TDateCalcsForm::TDateCalcsForm(QWidget* parent)
    : TCalcFrame(ScreenOfModule(2), DateCalcsRows, parent) {
  From = new TDatePickerGroup(QStringLiteral("From"), QStringLiteral("StartDate"),
                              QStringLiteral("Date:"), 100,
                              QStringLiteral("Set Date<br>to Today's Date."), Body);

  LeapYearCB = new QCheckBox(QStringLiteral("Leap Year?"), Body);
  LeapYearCB->setObjectName(QStringLiteral("LeapYearCB"));
  LeapYearCB->setToolTip(
      QStringLiteral("When checked, indicates that the chosen<br>year is a <b>Leap Year</b>."));
  // The box only shows a computed fact: mouse events pass through it and it takes no focus, so the
  // user cannot tick it, and addResultCheckBox hands it to the frame as a result.
  LeapYearCB->setAttribute(Qt::WA_TransparentForMouseEvents);
  LeapYearCB->setFocusPolicy(Qt::NoFocus);
  addResultCheckBox(LeapYearCB);

  auto* results = new QWidget(Body);
  BuildRows(results);
  auto* grid = new QGridLayout(results);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(3);
  for (std::size_t i = 0; i < DateCalcsRows.size(); ++i)
    PlaceResultRow(Row(DateCalcsRows[i].Field), *grid, static_cast<int>(i));
  // Columns 0 to 3 hold each row's label, field, copy button and log box; the empty column 4 takes
  // the spare width, so the rows keep their natural size.
  grid->setColumnStretch(4, 1);

  auto* inputs = new QVBoxLayout;
  inputs->addWidget(From);
  inputs->addWidget(LeapYearCB);
  inputs->addStretch(1);
  auto* columns = new QHBoxLayout;
  columns->addLayout(inputs);
  columns->addSpacing(12);
  columns->addWidget(results, 1);
  auto* body = new QVBoxLayout(Body);
  body->setContentsMargins(8, 6, 8, 4);
  body->addLayout(columns);
  body->addWidget(CreateResultNotes(
      {QStringLiteral("Note: Where a Time Portion is used in the Date Calculation, then Midnight "
                      "(start of the date) is assumed unless otherwise specified."),
       QStringLiteral("Currently only dates from 1 January 100 AD using Gregorian Calendar are "
                      "being handled - we are working on going way back to 1 January 4713 BCE.")},
      Body));
  body->addStretch(1);

  // This is connected after the group's constructor has already set today's date, so that first
  // dateChanged reaches no screen.
  connect(From, &TDatePickerGroup::dateChanged, this, &TDateCalcsForm::Process);
  FormCreate();
}

ScreenOutput TDateCalcsForm::Compute() {
  return ProcessDateCalcs({From->date()}, NumberPreferences{});
}

void TDateCalcsForm::ClearInputs() { From->setDate(DateCalcsInputToday().StartDate); }

// The typed text is read against the date shown now; setDate on the result raises dateChanged,
// which recomputes through Process.
void TDateCalcsForm::EnterField(std::string_view field, const QString& typed) {
  const DateCalcsInput entered = EnterDateCalcsField(field, typed.toStdString(), {From->date()});
  From->setDate(entered.StartDate);
}

void TDateCalcsForm::ApplyScreenPreferences() {
  // The panel gets its own copy of the special days of the data module's calendar.
  TQAVSpecialDays& days =
      QAVDM != nullptr ? QAVDM->QAVCalendar1.SpecialDays() : Preferences().SpecialDays;
  From->Cal->SetHolidayList(days.SpecialDays());
}

void TDateCalcsForm::ApplyControlPreferences() {
  ApplyCalPanelPreferences(*From->Cal, Preferences());
}
