/*
 * Combines a date edit and a tool button into one control whose button, or Alt+Down in the edit,
 * runs ButtonClick. ButtonClick emits signals before and after a calendar window and writes the
 * chosen date back into the edit. RunCalendar either hands the value to an OnPopupCalendar handler
 * or runs the linked calendar component (or the widget's own), giving it this edit's title and
 * placement only for that one window. While the window runs, the edit and button are disabled by a
 * scope guard. ShowGlyph picks the button icon and flat look and is rerun whenever the calendar,
 * the link or its colour set changes.
 */
#include "QAVCalEdit.h"

#include "Clock.h"
#include "QAVCalendarForm.h"
#include "QAVUICtrl.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QPainter>
#include <QToolButton>

namespace {

// The built-in glyph: a leaf of a wall calendar with a red heading and a grid of days.
QPixmap CalendarGlyph() {
  // A QPixmap starts with undefined contents, so it is filled transparent first and only the drawn
  // leaf shows on the button.
  QPixmap glyph(16, 16);
  glyph.fill(Qt::transparent);
  QPainter painter(&glyph);
  painter.fillRect(1, 2, 14, 13, Qt::white);
  painter.fillRect(1, 2, 14, 4, QColor(200, 40, 40));
  painter.setPen(QColor(90, 90, 90));
  painter.drawRect(1, 2, 13, 12);
  // Three rows of four short dashes at y 7, 9 and 11; the last column starts at x 3 + 9 = 12, so
  // each dash ends inside the border, which spans x 1 to 14.
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 4; ++column)
      painter.fillRect(3 + 3 * column, 7 + 2 * row, 2, 1, QColor(60, 60, 60));
  // Two marks at x 4 and 11 stick out above the leaf's top edge at y 2.
  painter.fillRect(4, 1, 1, 3, QColor(60, 60, 60));
  painter.fillRect(11, 1, 1, 3, QColor(60, 60, 60));
  return glyph;
}

// Whatever happens in the window, the edit and its button are enabled again.
class DisabledDuringPopup {
public:
  DisabledDuringPopup(QWidget* edit, QWidget* button) : fEdit(edit), fButton(button) {
    fEdit->setEnabled(false);
    fButton->setEnabled(false);
  }
  ~DisabledDuringPopup() {
    fEdit->setEnabled(true);
    fButton->setEnabled(true);
  }
  DisabledDuringPopup(const DisabledDuringPopup&) = delete;
  DisabledDuringPopup& operator=(const DisabledDuringPopup&) = delete;

private:
  QWidget* fEdit;
  QWidget* fButton;
};

// Snapshot of the two calendar fields RunCalendar overwrites; the destructor writes the snapshot
// back.
class BorrowedSettings {
public:
  explicit BorrowedSettings(TQAVCalendar& calendar)
      : fCalendar(calendar), fTitle(calendar.Title), fPosition(calendar.Position) {}
  ~BorrowedSettings() {
    fCalendar.Title = fTitle;
    fCalendar.Position = fPosition;
  }
  BorrowedSettings(const BorrowedSettings&) = delete;
  BorrowedSettings& operator=(const BorrowedSettings&) = delete;

private:
  TQAVCalendar& fCalendar;
  QString fTitle;
  TQAVCalPosition fPosition;
};

} // namespace

TQAVCalEdit::TQAVCalEdit(QWidget* parent) : QWidget(parent) {
  fEdit = new TQAVDateEdit(this);
  fButton = new QToolButton(this);
  // The button never takes the focus, so typing and Alt+Down keep going to the edit after a click.
  fButton->setFocusPolicy(Qt::NoFocus);
  fButton->setToolTip("Choose Date");
  auto* layout = new QHBoxLayout(this);
  // Zero margins and 1-pixel spacing make the pair look like one control; stretch 1 gives any
  // extra width to the edit only.
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(1);
  layout->addWidget(fEdit, 1);
  layout->addWidget(fButton);
  setFocusProxy(fEdit);
  // Lets eventFilter see Alt+Down before the edit handles it.
  fEdit->installEventFilter(this);
  ShowGlyph();
  connect(fButton, &QToolButton::clicked, this, &TQAVCalEdit::ButtonClick);
  connect(fEdit, &TQAVDateEdit::OnChange, this, &TQAVCalEdit::OnChange);
  connect(fEdit, &TQAVDateEdit::OnNull, this, &TQAVCalEdit::OnNull);
  connect(fEdit, &TQAVDateEdit::OnConvertError, this, &TQAVCalEdit::OnConvertError);
  // A new colour set may change the flat look, so the glyph and auto-raise are refreshed.
  connect(fEdit, &TQAVDateEdit::OnColorSetChange, this, &TQAVCalEdit::ShowGlyph);
}

void TQAVCalEdit::SetCalendarControl(TQAVCalendar* calendar) {
  // The old link goes first, so an edit moved to another calendar converts through the new one
  // only.
  disconnect(fConvertLink);
  fCalendar = calendar;
  if (calendar != nullptr)
    fConvertLink =
        connect(fEdit, &TQAVDateEdit::OnBeforeConvert, calendar, &TQAVCalendar::OnCalEditConvert);
  ShowGlyph();
}

void TQAVCalEdit::SetHideButton(bool value) {
  fHideButton = value;
  fButton->setHidden(value);
}

void TQAVCalEdit::SetEditorEnabled(bool value) {
  fEditorEnabled = value;
  fEdit->setReadOnly(fReadOnly || !fEditorEnabled);
}

void TQAVCalEdit::SetReadOnly(bool value) {
  fReadOnly = value;
  fEdit->setReadOnly(fReadOnly || !fEditorEnabled);
}

void TQAVCalEdit::SetUICtrl(TQAVUICtrl* link) {
  fEdit->SetUICtrl(link);
  ShowGlyph();
}

void TQAVCalEdit::ShowGlyph() {
  // No linked calendar, or a null pixmap from it, falls back to the painted glyph.
  const QPixmap own = fCalendar != nullptr ? fCalendar->ButtonGlyph() : QPixmap();
  fButton->setIcon(own.isNull() ? CalendarGlyph() : own);
  const TQAVUICtrl* link = fEdit->UICtrl();
  fButton->setAutoRaise(link != nullptr && link->ColorSet().Flat);
}

bool TQAVCalEdit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == fEdit && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // The keypad flag is masked out so the keypad's Down arrow works too; Alt combined with any
    // other modifier leaves the key to the edit.
    if (key->key() == Qt::Key_Down && (key->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier) {
      ButtonClick();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TQAVCalEdit::ButtonClick() {
  if (fReadOnly)
    return;
  emit OnCalClick();
  // Handlers take the value by reference and may change where the window starts.
  TDateTime value = fEdit->AsDateTime();
  emit OnStartPopup(value);
  bool confirmed = false;
  {
    const DisabledDuringPopup disabled(fEdit, fButton);
    confirmed = RunCalendar(value);
  }
  fPopupCancelled = !confirmed;
  if (confirmed)
    fEdit->SetAsDateTime(value);
  // A copy, so the edit is written a second time only when the handler changed it; after a cancel
  // it still holds the start value, and a handler can set a date anyway.
  TDateTime endValue = value;
  emit OnEndPopup(endValue);
  if (endValue != value)
    fEdit->SetAsDateTime(endValue);
  emit OnCalClickEnd();
  fEdit->setFocus(Qt::OtherFocusReason);
}

bool TQAVCalEdit::RunCalendar(TDateTime& value) {
  // A connected handler replaces the window entirely and counts as confirmed, so whatever it
  // leaves in value goes into the edit.
  if (isSignalConnected(QMetaMethod::fromSignal(&TQAVCalEdit::OnPopupCalendar))) {
    emit OnPopupCalendar(value);
    return true;
  }
  TQAVCalendar& calendar = fCalendar != nullptr ? *fCalendar : fOwnCalendar;
  // The component's own title and position come back however the window ends.
  const BorrowedSettings borrowed(calendar);
  calendar.Title = CalTitle;
  // A start value below 1, such as 0, opens the window on today; anything else opens on the value
  // as given.
  calendar.AsDateTime = value < 1 ? DayNumber(ClockNow()) : value;
  bool confirmed = false;
  if (CalCenter) {
    calendar.Position = TQAVCalPosition::poScreenCenter;
    confirmed = calendar.Execute(this);
  } else {
    // The rectangle starts at the edit's global top-left and is as wide as the whole control (edit
    // plus button) and as tall as the edit.
    confirmed = calendar.ExecuteBeside(
        QRect(fEdit->mapToGlobal(QPoint(0, 0)), QSize(width(), fEdit->height())), this);
  }
  if (confirmed)
    value = calendar.AsDateTime;
  return confirmed;
}
