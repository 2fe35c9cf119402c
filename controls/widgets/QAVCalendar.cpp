/*
 * Keeps the settings of a date-choosing dialog and, for each Execute call, either runs a fresh
 * modal TQAVCalendarForm or hands the job to a connected signal handler. Execute, ExecutePos and
 * ExecuteBeside first check for a replacement signal. Failing that, RunForm reloads special days
 * if they ask for it, has CreateForm build the form (CopyInto copies every setting and CreateForm
 * sets the start date), places the form, runs it, and writes the panel's date to AsDateTime on OK.
 * fSpecialDays points at the owned list or at an external one. User-menu queries go out through
 * signals with reference out-parameters.
 */
#include "QAVCalendar.h"

#include "CalPopupPlacement.h"
#include "Clock.h"
#include "QAVCalPanel.h"
#include "QAVCalendarForm.h"
#include "QAVKITDateTime.h"
#include "QAVMonthComboBox.h"
#include "QAVYearSpinEdit.h"

#include <QGuiApplication>
#include <QMetaMethod>
#include <QPushButton>
#include <QScreen>

#include <cmath>

TQAVCalendar::TQAVCalendar(QObject* parent) : QObject(parent) {}

void TQAVCalendar::SetSpecialDays(TQAVSpecialDays* days) {
  // Null falls back to the owned list, so fSpecialDays is never null; CopyInto and RunForm
  // dereference it without checking.
  fSpecialDays = days != nullptr ? days : &fOwnSpecialDays;
}

bool TQAVCalendar::HasUserMenu() const {
  // All three must be connected because the form's menu asks for the count, each name and the
  // click; if only the count were connected, every name would come back empty.
  return isSignalConnected(QMetaMethod::fromSignal(&TQAVCalendar::OnUserMenuCount)) &&
         isSignalConnected(QMetaMethod::fromSignal(&TQAVCalendar::OnUserMenuName)) &&
         isSignalConnected(QMetaMethod::fromSignal(&TQAVCalendar::OnUserMenuClick));
}

int TQAVCalendar::UserMenuCount() {
  // Starts at 0, so an unconnected signal or a handler that sets nothing yields no items.
  int count = 0;
  emit OnUserMenuCount(count);
  return count;
}

QString TQAVCalendar::UserMenuName(int index) {
  QString name;
  emit OnUserMenuName(index, name);
  return name;
}

void TQAVCalendar::UserMenuClick(int index, TDateTime& date, bool& handled) {
  emit OnUserMenuClick(index, date, handled);
}

QPixmap TQAVCalendar::ButtonGlyph() const {
  // An empty pixmap is the "no glyph" answer for a null or zero-height Glyph.
  if (Glyph.isNull() || Glyph.height() == 0)
    return {};
  if (HiColorOnly) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // At 16 bits of depth or fewer the glyph is dropped; with no primary screen it is kept.
    if (screen != nullptr && screen->depth() <= 16)
      return {};
  }
  // Cuts the first square state from the left: a 64×16 strip gives 16×16, while a 10×16 glyph
  // narrower than it is high stays 10×16.
  return Glyph.copy(0, 0, std::min(Glyph.width(), Glyph.height()), Glyph.height());
}

bool TQAVCalendar::Execute(QWidget* owner) {
  if (isSignalConnected(QMetaMethod::fromSignal(&TQAVCalendar::OnExecute))) {
    // The handler works on a copy, so AsDateTime changes only when it also sets confirmed.
    TDateTime date = AsDateTime;
    bool confirmed = false;
    emit OnExecute(date, confirmed);
    if (confirmed)
      AsDateTime = date;
    return confirmed;
  }
  return RunForm(owner, nullptr);
}

bool TQAVCalendar::ExecutePos(int left, int top, QWidget* owner) {
  if (isSignalConnected(QMetaMethod::fromSignal(&TQAVCalendar::OnExecutePos))) {
    TDateTime date = AsDateTime;
    bool confirmed = false;
    emit OnExecutePos(left, top, date, confirmed);
    if (confirmed)
      AsDateTime = date;
    return confirmed;
  }
  // The placement ignores the frame size and always uses the given corner.
  return RunForm(owner, [left, top](QSize) { return QPoint(left, top); });
}

bool TQAVCalendar::ExecuteBeside(const QRect& edit, QWidget* owner) {
  // Uses the screen under the edit's centre, else the primary screen; if neither exists the area
  // is an empty QRect.
  const QScreen* screen = QGuiApplication::screenAt(edit.center());
  if (screen == nullptr)
    screen = QGuiApplication::primaryScreen();
  const QRect area = screen != nullptr ? screen->availableGeometry() : QRect();
  auto place = [edit, area](QSize window) {
    const TCalPopupPoint at =
        CalPopupPosition({edit.x(), edit.y(), edit.width(), edit.height()}, window.width(),
                         window.height(), {area.x(), area.y(), area.width(), area.height()});
    return QPoint(at.Left, at.Top);
  };
  if (isSignalConnected(QMetaMethod::fromSignal(&TQAVCalendar::OnExecutePos))) {
    // With a handler there is no window to measure, so the form's fixed client size stands in for
    // the frame size, and the computed corner reaches the handler through ExecutePos.
    const QPoint at = place(QSize(TQAVCalendarForm::FormWidth, TQAVCalendarForm::FormHeight));
    return ExecutePos(at.x(), at.y(), owner);
  }
  return RunForm(owner, place);
}

std::unique_ptr<TQAVCalendarForm> TQAVCalendar::CreateForm(QWidget* owner) {
  // The parent is the owner's top-level window rather than the owner widget; a null owner gives a
  // parentless dialog.
  auto form = std::make_unique<TQAVCalendarForm>(owner != nullptr ? owner->window() : nullptr);
  CopyInto(*form);
  // With NullUsesToday, any value with magnitude under 1 counts as null: 0.5 or -0.9 opens on
  // today, while 1.0 is kept as it is.
  const bool startToday = NullUsesToday && std::fabs(AsDateTime) < 1;
  form->CalPanel->SetDate(startToday ? DayNumber(ClockNow()) : AsDateTime);
  // Brings the month, year and date line into line with the start date before the caller sees the
  // form.
  form->UpdateControls();
  return form;
}

void TQAVCalendar::CopyInto(TQAVCalendarForm& form) {
  form.setWindowTitle(Title);
  // Empty keeps the application font; otherwise only the family is replaced and the size stays.
  if (!DispFont.isEmpty()) {
    QFont font = form.font();
    font.setFamily(DispFont);
    form.setFont(font);
  }
  form.DblClickSelect = DblClickSelect;
  form.FastDatesBtn->setVisible(!HideFastDates);
  form.FastDatesBtn->setText(FastDatesCaption);
  form.OKBtn->setText(OkCaption);
  form.CancelBtn->setText(CancelCaption);
  form.MonthCB->SetUICtrl(UICtrl);
  form.YearSE->SetUICtrl(UICtrl);
  // The form calls back into this component for its user items, so the component must outlive any
  // form CreateForm returns.
  form.SetUserMenuSource(this);
  TQAVCalPanel& panel = *form.CalPanel;
  panel.SetISOMode(ISOMode);
  panel.SetHideWeekNos(HideWeekNos);
  panel.SetWeekEndDays(WeekEndDays);
  panel.SetHintOnlyWorkDays(HintOnlyWorkDays);
  panel.SetHintOnlyNonWorkDays(HintOnlyNonWorkDays);
  panel.SetUseHTMLinHints(UseHTMLinHints);
  panel.SetInclWorkInHint(InclWorkInHint);
  panel.SetColors(Colors);
  panel.SetHolidayList(fSpecialDays->SpecialDays());
}

bool TQAVCalendar::RunForm(QWidget* owner, const std::function<QPoint(QSize)>& place) {
  // Reloads before CreateForm, so that CopyInto hands the panel the fresh list.
  if (fSpecialDays->RefreshSpecial())
    fSpecialDays->LoadSpecialDays();
  const std::unique_ptr<TQAVCalendarForm> window = CreateForm(owner);
  TQAVCalendarForm& form = *window;
  if (place) {
    // The frame's size is known once the window is up; it is modal from the start.
    form.setWindowModality(Qt::ApplicationModal);
    // exec below runs on this already shown, already placed window.
    form.show();
    form.move(place(form.frameGeometry().size()));
  } else if (Position == TQAVCalPosition::poScreenCenter || owner == nullptr) {
    const QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr)
      form.move(screen->availableGeometry().center() - form.rect().center());
  }
  // Cancel or closing the window leaves AsDateTime unchanged.
  if (form.exec() != QDialog::Accepted)
    return false;
  AsDateTime = form.CalPanel->Date();
  return true;
}
