/*
 * Wraps a TQAVPosEdit and two auto-repeating arrow buttons into one spin control whose limits live
 * in range_ and whose value is written to the edit as an int64. The buttons, Up/Down and the Page
 * keys all end in StepBy. StepBy reads the current number through Value, which clamps and rewrites
 * a typed number first, then hands it to range_.Step with the step size and the wrap flag. Keys
 * reach the control through an event filter on the edit, so the edit handles a key itself only
 * when HandleEditKey returns false. The edit's signals are passed on as this control's own.
 */
#include "QAVPosSpinEdit.h"

#include "QAVPosEdit.h"
#include "QAVUICtrl.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QToolButton>

#include <limits>

namespace {

constexpr int ButtonWidth = 16;
// The designed width of the control: the edit and the buttons beside it.
constexpr int DesignedWidth = 87;
// Held as int64 so the whole uint32 range compares against range_ bounds and typed values without
// overflow; it is the Max that SetUnbounded installs.
constexpr std::int64_t LargestValue = std::numeric_limits<std::uint32_t>::max();

// Makes one of the two stacked arrow buttons: it repeats while held and never takes the focus from
// the edit.
QToolButton* SpinButton(Qt::ArrowType arrow, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setArrowType(arrow);
  button->setAutoRepeat(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setFixedWidth(ButtonWidth);
  // Ignored vertically lets the two buttons split the row height between them whatever their own
  // size hint.
  button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
  return button;
}

} // namespace

TQAVPosSpinEdit::TQAVPosSpinEdit(QWidget* parent)
    : QWidget(parent), edit_(new TQAVPosEdit(this)), upButton_(SpinButton(Qt::UpArrow, this)),
      downButton_(SpinButton(Qt::DownArrow, this)) {
  edit_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  auto* buttons = new QVBoxLayout;
  buttons->setContentsMargins(0, 0, 0, 0);
  buttons->setSpacing(0);
  buttons->addWidget(upButton_);
  buttons->addWidget(downButton_);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(edit_, 1);
  layout->addLayout(buttons);
  // Focus given to the spin control goes to the edit, which is where keys are filtered.
  setFocusProxy(edit_);
  setFocusPolicy(Qt::StrongFocus);
  // Applies the default repeat timing to both buttons, which the initialiser list has already
  // created.
  SetInterval(interval_);

  // Key presses on the edit pass through eventFilter first, so the stepping keys are taken before
  // the edit sees them.
  edit_->installEventFilter(this);
  connect(upButton_, &QToolButton::clicked, this, &TQAVPosSpinEdit::UpClick);
  connect(downButton_, &QToolButton::clicked, this, &TQAVPosSpinEdit::DownClick);
  // QLineEdit's textChanged also fires for text set by code, not only for typing.
  connect(edit_, &QLineEdit::textChanged, this, &TQAVPosSpinEdit::OnChange);
  connect(edit_, &TQAVPosEdit::OnNull, this, &TQAVPosSpinEdit::OnNull);
  connect(edit_, &TQAVPosEdit::OnEnter, this, &TQAVPosSpinEdit::OnEnter);
  // A number typed past a bound is clamped once the user leaves the field.
  connect(edit_, &TQAVPosEdit::OnExit, this, [this] {
    // Called only for its side effect; the result is discarded.
    Value();
    emit OnExit();
  });
}

void TQAVPosSpinEdit::SetUICtrl(TQAVUICtrl* ctrl) { edit_->SetUICtrl(ctrl); }

// A null edit reads as the lowest value and stays null until stepped or set, so that leaving
// a field nulled with Ctrl+N keeps it empty.
std::uint32_t TQAVPosSpinEdit::Value() {
  if (edit_->Null())
    return static_cast<std::uint32_t>(range_.Min);
  const std::int64_t typed = edit_->AsInt64();
  // With range 0..100 a typed 250 clamps to 100, is written back and 100 is returned.
  const std::int64_t value = range_.Clamp(typed);
  // Writing only when clamping changed the number leaves an in-range text untouched.
  if (value != typed)
    WriteValue(value);
  return static_cast<std::uint32_t>(value);
}

void TQAVPosSpinEdit::SetValue(std::uint32_t value) { WriteValue(range_.Clamp(value)); }

void TQAVPosSpinEdit::WriteValue(std::int64_t value) { edit_->SetAsInt64(value); }

// A Min other than 0 no longer covers the full range, so Unbounded is cleared; setting Min to 0
// does not switch it back on. Re-reading then rewrites a number that is now below Min.
void TQAVPosSpinEdit::SetMin(std::uint32_t value) {
  range_.SetMin(value);
  if (value != 0)
    unbounded_ = false;
  Value();
}

void TQAVPosSpinEdit::SetMax(std::uint32_t value) {
  range_.SetMax(value);
  if (value != LargestValue)
    unbounded_ = false;
  Value();
}

// Switching off keeps the current range; only switching on replaces it with 0..LargestValue.
void TQAVPosSpinEdit::SetUnbounded(bool value) {
  unbounded_ = value;
  if (!value)
    return;
  range_ = SpinRange{0, LargestValue};
  Value();
}

// Delay and interval are set to the same value, so the first repeat comes as late as the later
// ones.
void TQAVPosSpinEdit::SetInterval(int value) {
  interval_ = value;
  for (QToolButton* button : {upButton_, downButton_}) {
    button->setAutoRepeatDelay(value);
    button->setAutoRepeatInterval(value);
  }
}

bool TQAVPosSpinEdit::ReadOnly() const { return edit_->isReadOnly(); }

void TQAVPosSpinEdit::SetReadOnly(bool value) { edit_->setReadOnly(value); }

QString TQAVPosSpinEdit::Text() const { return edit_->Text(); }

bool TQAVPosSpinEdit::Null() const { return edit_->Null(); }

void TQAVPosSpinEdit::SetNull(bool value) { edit_->SetNull(value); }

void TQAVPosSpinEdit::Clear() { edit_->Clear(); }

bool TQAVPosSpinEdit::IsClear() const { return edit_->IsClear(); }

void TQAVPosSpinEdit::SelectAll() { edit_->SelectAll(); }

void TQAVPosSpinEdit::SelectNone() { edit_->SelectNone(); }

// Width is the fixed design width; height follows the edit.
QSize TQAVPosSpinEdit::sizeHint() const { return {DesignedWidth, edit_->sizeHint().height()}; }

// Read-only blocks stepping from both buttons and keys. OnUpClick fires before the value changes
// and OnAfterUpClick after it.
void TQAVPosSpinEdit::UpClick() {
  if (ReadOnly())
    return;
  edit_->setFocus();
  emit OnUpClick();
  StepBy(step_);
  emit OnAfterUpClick();
}

void TQAVPosSpinEdit::DownClick() {
  if (ReadOnly())
    return;
  edit_->setFocus();
  emit OnDownClick();
  // step_ is unsigned: widened to int64 before negating, a step of 1 becomes -1 rather than
  // 4294967295.
  StepBy(-static_cast<std::int64_t>(step_));
  emit OnAfterDownClick();
}

void TQAVPosSpinEdit::StepBy(std::int64_t amount) {
  // Value clamps the text first, so stepping starts from an in-range number; a null edit starts
  // from Min. With 0..100, step 10 and no wrap, 95 steps up to 100.
  WriteValue(range_.Step(Value(), amount, wrap_));
}

// Arrows switches the library-wide arrows-as-Tab default off while the edit has the focus; a
// link that takes its navigation keys from a TQAVUICtrl with ArrowsAsTab still moves the focus.
bool TQAVPosSpinEdit::ArrowsMoveFocus() const {
  // A link used for navigation decides alone, whatever Arrows says.
  const TQAVUICtrl* link = edit_->UICtrl();
  if (link && edit_->UIUsage().Contains(TQAVUIUsageType::eutNavigation))
    return link->ArrowsAsTab();
  // Without such a link, Arrows on keeps the keys for stepping; with Arrows off the edit's
  // effective arrows-as-Tab setting decides.
  return !arrows_ && edit_->EffectiveArrowsAsTab();
}

bool TQAVPosSpinEdit::HandleEditKey(const QKeyEvent* key) {
  if (ReadOnly())
    return false;
  // The keypad flag is stripped so keypad arrows and Page keys act like the main ones.
  const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
  // Ctrl+PageUp and Ctrl+PageDown jump straight to a bound without Step or Wrap; any other Ctrl
  // key goes on to the edit.
  if (modifiers == Qt::ControlModifier) {
    if (key->key() == Qt::Key_PageUp)
      WriteValue(range_.Max);
    else if (key->key() == Qt::Key_PageDown)
      WriteValue(range_.Min);
    return key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown;
  }
  // Alt, Meta and other combinations are left to the edit.
  if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier)
    return false;
  switch (key->key()) {
  case Qt::Key_Up:
    // Shift+Up, and Up when arrows move the focus, go on to the edit.
    if (modifiers != Qt::NoModifier || ArrowsMoveFocus())
      return false;
    UpClick();
    return true;
  case Qt::Key_Down:
    if (modifiers != Qt::NoModifier || ArrowsMoveFocus())
      return false;
    DownClick();
    return true;
  // Page keys step with or without Shift.
  case Qt::Key_PageUp:
    StepBy(pageStep_);
    return true;
  case Qt::Key_PageDown:
    StepBy(-static_cast<std::int64_t>(pageStep_));
    return true;
  // A key whose first character is below a space, such as Backspace or Enter, still reaches the
  // edit with the editor off.
  default:
    // Without the editor nothing can be typed; the buttons and keys still step.
    return !editorEnabled_ && !key->text().isEmpty() && key->text()[0] >= QLatin1Char(' ');
  }
}

// Only key presses on the edit are intercepted; all else takes QWidget's path.
bool TQAVPosSpinEdit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edit_ && event->type() == QEvent::KeyPress)
    return HandleEditKey(static_cast<QKeyEvent*>(event));
  return QWidget::eventFilter(watched, event);
}
