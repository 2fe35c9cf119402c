#pragma once

#include "QAVCustomStartEdit.h"

#include <QChar>
#include <QString>

// The null state and its display, the keyboard conventions (Enter and the arrows move on, Esc
// undoes, Ctrl+N empties) and read-only handling shared by every entry edit.
class TQAVCustomEdit : public TQAVCustomStartEdit {
  Q_OBJECT

public:
  explicit TQAVCustomEdit(QWidget* parent = nullptr);

  bool Null() const { return FNull; }
  void SetNull(bool null);

  // Sets the text by the edit's rules: an empty text may make the edit null, a null edit stays
  // null for its own null display, and a new text is converted and displayed. QLineEdit's
  // setText stays the raw put.
  void SetText(const QString& text);
  // The text; a null edit reads as empty.
  QString Text() const;
  QString AsString() const { return Text(); }

  // Writes the value as text; a null edit shows its null display.
  void Display();
  // Empties the text and the stored value and clears Null.
  void Clear();
  bool IsClear() const;
  void SelectAll() { selectAll(); }
  void SelectNone() { deselect(); }

  // Lets every typed character through the edit's filter.
  bool AcceptAllChars() const { return FAcceptAllChars; }
  void SetAcceptAllChars(bool on) { FAcceptAllChars = on; }
  bool AutoAdvance() const { return FAutoAdvance; }
  void SetAutoAdvance(bool on) { FAutoAdvance = on; }
  // The most characters the user may type or paste; 0 is no limit.
  int MaxLength() const { return FMaxLength; }
  void SetMaxLength(int length);
  // The keypad's decimal key enters the locale's decimal separator.
  bool NumPadDecimal() const { return FNumPadDecimal; }
  void SetNumPadDecimal(bool on) { FNumPadDecimal = on; }

  // Paste that empties a null edit first and refuses a read-only one.
  void PasteText();

signals:
  void OnNull();
  void OnNullChange();
  // A printable character before the edit's filter sees it; set it to QChar() to drop it.
  void OnKeyPress(QChar& key);
  void AfterContextMenu();

protected:
  // The text shown by a null edit.
  QString NullDisplay() const;
  // Reads the text into the value; see TQAVBaseEdit for the error rules of value edits.
  virtual void ConvertText() {}
  // Reads the text without ever reporting an error: what invalid text leaves in the value is
  // the edit's own rule.
  void ConvertSilently();
  // Writes the value as text; the plain edit's value is its stored text.
  virtual void DoDisplay();
  // The typed-character filter; every character from the space upward by default.
  virtual bool IsValidChar(QChar ch) const { return ch >= QChar(u' '); }
  virtual bool IsMultiLine() const { return false; }
  // Every change of the text, typed or put; value edits convert here.
  virtual void TextChanged() {}
  void SettingsChanged() override;

  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dropEvent(QDropEvent* event) override;

private:
  // A key or a paste into a null edit starts a fresh entry.
  void LeaveNullForEntry();
  bool WouldNullByKey(const QKeyEvent* event) const;
  void TypedTextChanged();
  // As much of `incoming` as fits beside the text kept (the selection is replaced).
  QString FitToMaxLength(const QString& incoming) const;

  bool FNull = false;
  bool FAcceptAllChars = false;
  bool FAutoAdvance = false;
  int FMaxLength = 0;
  bool FNumPadDecimal = false;
};
