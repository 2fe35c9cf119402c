/*
 * Wraps a value edit with up and down arrow buttons and keeps its value inside a minimum and
 * maximum range. The editor's value is read and written through EditorValue and SetEditorValue,
 * always clamped by range_. Buttons, arrow keys and page keys all end in StepBy or SetValue. An
 * event filter on the editor catches the spin keys and, when editing is not enabled, swallows
 * printable keys. The editor's signals are passed on, and its exit clamps the value once more.
 */
#include "QAVBaseSpinEdit.h"

#include "QAVUICtrl.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int ButtonWidth = 16;

QToolButton* SpinButton(Qt::ArrowType arrow, int interval, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setArrowType(arrow);
  button->setFocusPolicy(Qt::NoFocus);
  button->setAutoRepeat(true);
  // Delay and repeat use the same interval, so holding a button steps at one steady rate;
  // SetInterval updates both together.
  button->setAutoRepeatDelay(interval);
  button->setAutoRepeatInterval(interval);
  button->setFixedWidth(ButtonWidth);
  // The vertical size is ignored so that the two buttons share the editor's height.
  button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
  return button;
}

} // namespace

TQAVBaseSpinEdit::TQAVBaseSpinEdit(TQAVBaseEdit* editor, std::int64_t min, std::int64_t max,
                                   bool focusOnStep, QWidget* parent)
    : QWidget(parent), editor_(editor), focusOnStep_(focusOnStep) {
  range_.SetMax(max);
  range_.SetMin(min);
  upButton_ = SpinButton(Qt::UpArrow, interval_, this);
  downButton_ = SpinButton(Qt::DownArrow, interval_, this);

  auto* buttons = new QVBoxLayout;
  buttons->setContentsMargins(0, 0, 0, 0);
  buttons->setSpacing(0);
  buttons->addWidget(upButton_);
  buttons->addWidget(downButton_);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(editor_, 1);
  layout->addLayout(buttons);

  editor_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  editor_->installEventFilter(this);
  // Focus given to the spin edit goes to the editor, and the spin edit takes the editor's size
  // policy.
  setFocusProxy(editor_);
  setSizePolicy(editor_->sizePolicy());

  connect(upButton_, &QToolButton::clicked, this, &TQAVBaseSpinEdit::UpClick);
  connect(downButton_, &QToolButton::clicked, this, &TQAVBaseSpinEdit::DownClick);
  connect(editor_, &TQAVBaseEdit::OnChange, this, &TQAVBaseSpinEdit::OnChange);
  connect(editor_, &TQAVBaseEdit::OnEnter, this, &TQAVBaseSpinEdit::OnEnter);
  connect(editor_, &TQAVBaseEdit::OnNull, this, &TQAVBaseSpinEdit::OnNull);
  connect(editor_, &TQAVBaseEdit::OnNullChange, this, &TQAVBaseSpinEdit::OnNullChange);
  // The value is clamped before OnExit, so listeners see a value already in range.
  connect(editor_, &TQAVBaseEdit::OnExit, this, [this] {
    EditorExit();
    emit OnExit();
  });
}

std::int64_t TQAVBaseSpinEdit::Value() {
  const std::int64_t held = EditorValue();
  const std::int64_t clamped = range_.Clamp(held);
  // A null field reads as its lowest year but stays empty until a value is given.
  if (clamped != held && !editor_->Null())
    SetEditorValue(clamped);
  return clamped;
}

void TQAVBaseSpinEdit::SetValue(std::int64_t value) {
  const std::int64_t clamped = range_.Clamp(value);
  // A null editor is always written, even when the clamped value equals what it reads, so setting
  // a value fills the empty field.
  if (clamped != EditorValue() || editor_->Null())
    SetEditorValue(clamped);
}

void TQAVBaseSpinEdit::SetMin(std::int64_t value) {
  range_.SetMin(value);
  // Reading the value clamps a non-null editor into the new range at once.
  if (!editor_->Null())
    Value();
}

void TQAVBaseSpinEdit::SetMax(std::int64_t value) {
  range_.SetMax(value);
  if (!editor_->Null())
    Value();
}

void TQAVBaseSpinEdit::SetInterval(int value) {
  interval_ = value;
  for (QToolButton* button : {upButton_, downButton_}) {
    button->setAutoRepeatDelay(value);
    button->setAutoRepeatInterval(value);
  }
}

void TQAVBaseSpinEdit::SetReadOnly(bool value) {
  readOnly_ = value;
  editor_->setReadOnly(value);
}

void TQAVBaseSpinEdit::UpClick() { Stepped(true, step_); }

void TQAVBaseSpinEdit::DownClick() { Stepped(false, -step_); }

void TQAVBaseSpinEdit::EditorExit() { Value(); }

bool TQAVBaseSpinEdit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == editor_ && event->type() == QEvent::KeyPress && !readOnly_) {
    auto* key = static_cast<QKeyEvent*>(event);
    // The keypad modifier is dropped so the keypad's arrow and page keys spin like the main ones.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (SpinKey(key->key(), modifiers))
      return true;
    const QString typed = key->text();
    // When editing is not enabled, printable keys without Ctrl or Alt are eaten, so typing cannot
    // change the value.
    if (!editorEnabled_ && !typed.isEmpty() && typed.front() >= QChar(u' ') &&
        !(modifiers & (Qt::ControlModifier | Qt::AltModifier)))
      return true;
  }
  return QWidget::eventFilter(watched, event);
}

void TQAVBaseSpinEdit::StepBy(std::int64_t amount) {
  // Value() clamps and writes back first, so a step always starts from a value in range; Step with
  // wrap_ decides what happens at the ends.
  SetValue(range_.Step(Value(), amount, wrap_));
}

void TQAVBaseSpinEdit::Stepped(bool up, std::int64_t amount) {
  if (readOnly_)
    return;
  if (focusOnStep_)
    editor_->setFocus(Qt::OtherFocusReason);
  // The before signal fires ahead of the step, and the after signal fires once the value is set.
  emit up ? OnUpClick() : OnDownClick();
  StepBy(amount);
  emit up ? OnAfterUpClick() : OnAfterDownClick();
}

bool TQAVBaseSpinEdit::ArrowsStep() const {
  if (!arrows_)
    return false;
  // A link whose arrows move between fields keeps that rule in the spin edit too.
  const TQAVUICtrl* link = editor_->UICtrl();
  // With no link, the arrows step whenever arrows_ is on; with a link, they stop stepping only
  // when the editor's usage includes navigation and the link treats arrows as Tab.
  return !(link && editor_->UIUsage().Contains(TQAVUIUsageType::eutNavigation) &&
           link->ArrowsAsTab());
}

bool TQAVBaseSpinEdit::SpinKey(int key, Qt::KeyboardModifiers modifiers) {
  const bool plain = modifiers == Qt::NoModifier;
  const bool control = modifiers == Qt::ControlModifier;
  switch (key) {
  case Qt::Key_Up:
    // Arrows step only without modifiers; Shift+Up and the like go on to the editor.
    if (!plain || !ArrowsStep())
      return false;
    UpClick();
    return true;
  case Qt::Key_Down:
    if (!plain || !ArrowsStep())
      return false;
    DownClick();
    return true;
  case Qt::Key_PageUp:
    // Ctrl jumps to the end of the range, no modifier steps by pageStep_, and other modifiers pass
    // the key on. Page keys skip Stepped, so they send no click signals and do not apply
    // focusOnStep_.
    if (control)
      SetValue(range_.Max);
    else if (plain)
      StepBy(pageStep_);
    return plain || control;
  case Qt::Key_PageDown:
    if (control)
      SetValue(range_.Min);
    else if (plain)
      StepBy(-pageStep_);
    return plain || control;
  default:
    return false;
  }
}
