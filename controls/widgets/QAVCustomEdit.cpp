/*
 * A line edit with a null state kept apart from empty text, a stored text, a length limit that
 * holds only for user input, and its own key handling. FNull and FStoredText are shared by every
 * method. Text written while Putting() holds is not taken as typed. Typed, pasted or dropped text
 * that arrives while null first goes through LeaveNullForEntry, which empties the field. A custom
 * context menu sends Paste through the same path as Ctrl+V.
 */
#include "QAVCustomEdit.h"

#include "FormatSettings.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include <algorithm>
#include <exception>

namespace {

bool IsPrintable(const QString& text, Qt::KeyboardModifiers modifiers) {
  const Qt::KeyboardModifiers commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
  // Printable means non-empty text whose first character is at least a space, with no Ctrl, Alt or
  // Meta held; Shift passes. Backspace and Tab produce control characters and fail.
  return !text.isEmpty() && text.front() >= QChar(u' ') && (modifiers & commands) == 0;
}

} // namespace

TQAVCustomEdit::TQAVCustomEdit(QWidget* parent) : TQAVCustomStartEdit(parent) {
  // Every text change, typed or written by the program, passes through TypedTextChanged.
  connect(this, &QLineEdit::textChanged, this, &TQAVCustomEdit::TypedTextChanged);
}

void TQAVCustomEdit::TypedTextChanged() {
  if (!Putting()) {
    FStoredText = text();
    // Text that arrives by other ways than a key (input methods, dropping) also ends null.
    if (FNull) {
      FNull = false;
      emit OnNullChange();
    }
  }
  // TextChanged runs for program writes and user edits alike.
  TextChanged();
}

QString TQAVCustomEdit::NullDisplay() const {
  return EffectiveBlankWhenNull() ? QString() : EffectiveNullStr();
}

void TQAVCustomEdit::SetNull(bool null) {
  // An unchanged state returns without a signal.
  if (null == FNull)
    return;
  FNull = null;
  Display();
  // Read-only edits are never marked modified.
  if (!isReadOnly())
    setModified(true);
  emit OnNullChange();
}

void TQAVCustomEdit::SetText(const QString& newText) {
  // With blank-is-null, empty text turns a non-null edit null; an edit that is already null falls
  // through to the null checks.
  if (EffectiveBlankIsNull() && newText.isEmpty() && !FNull) {
    SetNull(true);
    return;
  }
  bool leftNull = false;
  if (FNull) {
    // While null, text that matches what the null display would show keeps the edit null and only
    // shows the display again.
    const bool staysNull =
        EffectiveBlankWhenNull() ? newText.isEmpty() : newText == EffectiveNullStr();
    // The null display is no value: it is neither stored nor read.
    if (staysNull) {
      PutText(NullDisplay());
      return;
    }
    FNull = false;
    leftNull = true;
  }
  PutText(newText);
  // The text is stored and converted only when it changed or the edit just left null; Display then
  // shows the stored text.
  if (newText != FStoredText || leftNull) {
    FStoredText = newText;
    ConvertSilently();
    Display();
  }
  // The signal comes last, once text and state agree.
  if (leftNull)
    emit OnNullChange();
}

// A null edit reads as empty, whatever its display shows.
QString TQAVCustomEdit::Text() const { return FNull ? QString() : text(); }

void TQAVCustomEdit::Display() {
  if (FNull)
    PutText(NullDisplay());
  else
    DoDisplay();
  ApplyColors();
}

void TQAVCustomEdit::ConvertSilently() {
  try {
    // Only std::exception is swallowed; other exceptions propagate.
    ConvertText();
  } catch (const std::exception&) {
    // Typing and programmatic texts are never interrupted by a message.
  }
}

void TQAVCustomEdit::DoDisplay() { PutText(FStoredText); }

void TQAVCustomEdit::Clear() {
  // Clearing always leaves the null state, but signals only if the edit was null.
  const bool wasNull = FNull;
  FNull = false;
  FStoredText.clear();
  PutText(QString());
  ConvertSilently();
  if (wasNull)
    emit OnNullChange();
}

bool TQAVCustomEdit::IsClear() const { return FNull || text().isEmpty(); }

// The limit holds what the user types and pastes only: QLineEdit's own limit would also cut
// the texts the program puts in, so a displayed value could lose its last digits.
void TQAVCustomEdit::SetMaxLength(int length) { FMaxLength = length > 0 ? length : 0; }

QString TQAVCustomEdit::FitToMaxLength(const QString& incoming) const {
  if (FMaxLength == 0)
    return incoming;
  // Kept counts the characters left once the selection is replaced. With a limit of 5 and "34"
  // selected in "12345", kept is 3 and an incoming "abc" shrinks to "ab".
  const qsizetype kept = text().size() - selectedText().size();
  return incoming.left(std::max<qsizetype>(0, FMaxLength - kept));
}

void TQAVCustomEdit::SettingsChanged() {
  // Only the null display depends on the settings here.
  if (FNull)
    Display();
}

void TQAVCustomEdit::LeaveNullForEntry() {
  // Entry into a null edit starts from an empty field, marked modified, and signals the state
  // change.
  FNull = false;
  FStoredText.clear();
  PutText(QString());
  setModified(true);
  emit OnNullChange();
}

void TQAVCustomEdit::PasteText() {
  if (isReadOnly())
    return;
  if (FNull)
    LeaveNullForEntry();
  // Without a limit QLineEdit pastes as usual; with one, the clipboard text is cut to fit and
  // inserted.
  if (FMaxLength == 0)
    paste();
  else
    insert(FitToMaxLength(QGuiApplication::clipboard()->text()));
}

bool TQAVCustomEdit::WouldNullByKey(const QKeyEvent* event) const {
  // Needs exactly Ctrl (Shift+Ctrl+N does not count), the keyboard-null option and an editable
  // field.
  return event->key() == Qt::Key_N && event->modifiers() == Qt::ControlModifier &&
         EffectiveAllowKbdNull() && !isReadOnly();
}

bool TQAVCustomEdit::event(QEvent* event) {
  // Ctrl+N belongs to the edit before any window shortcut on the same keys.
  if (event->type() == QEvent::ShortcutOverride && WouldNullByKey(static_cast<QKeyEvent*>(event))) {
    // Accepting ShortcutOverride makes Qt deliver Ctrl+N to keyPressEvent instead of firing a
    // window shortcut.
    event->accept();
    return true;
  }
  return TQAVCustomStartEdit::event(event);
}

void TQAVCustomEdit::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  // Dropping the keypad flag lets keypad arrows and Enter match the plain-key checks.
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  // Accepted up front so that keys handled here do not travel on to the parent.
  event->accept();

  if ((key == Qt::Key_Up || key == Qt::Key_Down) && modifiers == Qt::NoModifier &&
      EffectiveArrowsAsTab()) {
    if (key == Qt::Key_Down)
      focusNextChild();
    else
      focusPreviousChild();
    return;
  }
  // A read-only field swallows Delete, Paste and Cut.
  if (isReadOnly() && (key == Qt::Key_Delete || event->matches(QKeySequence::Paste) ||
                       event->matches(QKeySequence::Cut)))
    return;
  if (event->matches(QKeySequence::Paste)) {
    PasteText();
    return;
  }
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    if (IsMultiLine()) {
      QLineEdit::keyPressEvent(event);
      return;
    }
    // Single-line Enter never reaches QLineEdit, so returnPressed is not emitted here; it only
    // moves focus when EnterAsTab holds.
    if (EffectiveEnterAsTab())
      focusNextChild();
    return;
  }
  if (key == Qt::Key_Escape && EffectiveESCAsUndo()) {
    undo();
    return;
  }
  if (key == Qt::Key_N && modifiers == Qt::ControlModifier) {
    // When keyboard null is not allowed, Ctrl+N gets QLineEdit's normal handling.
    if (!WouldNullByKey(event)) {
      QLineEdit::keyPressEvent(event);
      return;
    }
    SetNull(true);
    emit OnNull();
    return;
  }
  if (key == Qt::Key_A && modifiers == Qt::ControlModifier) {
    selectAll();
    return;
  }

  QString typed = event->text();
  // Tested on the original modifiers, since the local copy had the keypad flag removed.
  const bool keypadDecimal =
      (event->modifiers() & Qt::KeypadModifier) && (key == Qt::Key_Period || key == Qt::Key_Comma);
  if (FNumPadDecimal && keypadDecimal)
    typed = QString::fromStdString(CurrentFormatSettings().DecimalSeparator);
  if (IsPrintable(typed, modifiers)) {
    QChar ch = typed.front();
    // The handler may replace the character, or set it null to block the key.
    emit OnKeyPress(ch);
    if (ch.isNull() || isReadOnly() || (!FAcceptAllChars && !IsValidChar(ch)))
      return;
    if (FNull)
      LeaveNullForEntry();
    // A replaced character is entered alone, otherwise the whole typed text; either way it is cut
    // to the length limit.
    const QString entered = FitToMaxLength(ch == typed.front() ? typed : QString(ch));
    if (entered.isEmpty())
      return;
    // Unchanged text goes through QLineEdit's own handling of the original event; changed text is
    // inserted.
    if (entered == event->text())
      QLineEdit::keyPressEvent(event);
    else
      insert(entered);
    return;
  }
  // Deleting from the null display would only leave a broken piece of it: start afresh.
  if (FNull && !isReadOnly() && modifiers == Qt::NoModifier &&
      (key == Qt::Key_Backspace || key == Qt::Key_Delete)) {
    LeaveNullForEntry();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void TQAVCustomEdit::keyReleaseEvent(QKeyEvent* event) {
  QLineEdit::keyReleaseEvent(event);
  // The arrows, Home and End bring no text, so only character keys advance.
  if (FAutoAdvance && FMaxLength > 0 && text().size() >= FMaxLength &&
      event->modifiers() != Qt::AltModifier && IsPrintable(event->text(), event->modifiers()))
    focusNextChild();
}

void TQAVCustomEdit::dropEvent(QDropEvent* event) {
  // Dropped text, like pasted text, replaces the null display instead of landing inside it.
  if (FNull && !isReadOnly() && event->mimeData()->hasText())
    LeaveNullForEntry();
  TQAVCustomStartEdit::dropEvent(event);
}

void TQAVCustomEdit::contextMenuEvent(QContextMenuEvent* event) {
  // Our own menu, so that Paste goes through the null rules like Ctrl+V.
  QMenu menu(this);
  const bool editable = !isReadOnly();
  const bool selected = hasSelectedText() && echoMode() == QLineEdit::Normal;
  auto add = [&](const QString& caption, QKeySequence::StandardKey keys, bool enabled, auto slot) {
    QAction* action = menu.addAction(caption, this, slot);
    action->setShortcut(keys);
    action->setShortcutVisibleInContextMenu(true);
    action->setEnabled(enabled);
  };
  add(tr("&Undo"), QKeySequence::Undo, editable && isUndoAvailable(), &QLineEdit::undo);
  add(tr("&Redo"), QKeySequence::Redo, editable && isRedoAvailable(), &QLineEdit::redo);
  menu.addSeparator();
  add(tr("Cu&t"), QKeySequence::Cut, editable && selected, &QLineEdit::cut);
  add(tr("&Copy"), QKeySequence::Copy, selected, &QLineEdit::copy);
  add(tr("&Paste"), QKeySequence::Paste,
      editable && !QGuiApplication::clipboard()->text().isEmpty(), &TQAVCustomEdit::PasteText);
  // Delete needs only a selection, even in password mode where Cut and Copy stay disabled.
  add(tr("Delete"), QKeySequence::Delete, editable && hasSelectedText(), &QLineEdit::del);
  menu.addSeparator();
  add(tr("Select All"), QKeySequence::SelectAll, !text().isEmpty(), &QLineEdit::selectAll);
  menu.exec(event->globalPos());
  // Emitted after the menu closes, whichever item was chosen.
  emit AfterContextMenu();
}
