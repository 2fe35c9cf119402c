#pragma once

#include "QAVBaseEdit.h"
#include "SpinRange.h"

#include <QWidget>

#include <cstdint>

class QToolButton;

// A value edit with an up and a down button on its right: the buttons, the arrow keys and
// Page Up and Down step the value within Min..Max. Subclasses embed the edit that holds the
// value and say how to read and write it.
class TQAVBaseSpinEdit : public QWidget {
  Q_OBJECT

public:
  // The value and its bounds; reading clamps and writes a clamped value back into the edit
  // (a null edit reads as Min and stays null).
  std::int64_t Value();
  void SetValue(std::int64_t value);
  std::int64_t Min() const { return range_.Min; }
  void SetMin(std::int64_t value);
  std::int64_t Max() const { return range_.Max; }
  void SetMax(std::int64_t value);

  std::int64_t Step() const { return step_; }
  void SetStep(std::int64_t value) { step_ = value; }
  std::int64_t PageStep() const { return pageStep_; }
  void SetPageStep(std::int64_t value) { pageStep_ = value; }
  // A step past a bound from the bound itself jumps to the other bound.
  bool Wrap() const { return wrap_; }
  void SetWrap(bool value) { wrap_ = value; }
  // The Up and Down keys step the value unless the edit's link makes them move between fields.
  bool Arrows() const { return arrows_; }
  void SetArrows(bool value) { arrows_ = value; }
  // Off: typing is refused; only the buttons and keys change the value.
  bool EditorEnabled() const { return editorEnabled_; }
  void SetEditorEnabled(bool value) { editorEnabled_ = value; }
  // Milliseconds between the steps of a held button.
  int Interval() const { return interval_; }
  void SetInterval(int value);
  // Buttons and keys do nothing; the edit is read-only too.
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool value);

  // The embedded edit, for its own settings (link, null rules, alignment, colours).
  TQAVBaseEdit* editor() const { return editor_; }
  void SetUICtrl(TQAVUICtrl* link) { editor_->SetUICtrl(link); }
  bool Null() const { return editor_->Null(); }
  void SetNull(bool value) { editor_->SetNull(value); }
  QString Text() const { return editor_->Text(); }
  // Right-aligned unless set otherwise.
  void SetAlignment(Qt::Alignment alignment) { editor_->setAlignment(alignment); }

  // One step up or down, as a click on the buttons does.
  void UpClick();
  void DownClick();

signals:
  void OnChange();
  void OnUpClick();
  void OnDownClick();
  void OnAfterUpClick();
  void OnAfterDownClick();
  void OnEnter();
  void OnExit();
  void OnNull();
  void OnNullChange();

protected:
  // `editor` becomes a child of the spin edit. A spin edit whose buttons leave the focus where
  // it is passes focusOnStep false.
  TQAVBaseSpinEdit(TQAVBaseEdit* editor, std::int64_t min, std::int64_t max, bool focusOnStep,
                   QWidget* parent);

  // The value the embedded edit holds (its text read first), and writing one into it.
  virtual std::int64_t EditorValue() = 0;
  virtual void SetEditorValue(std::int64_t value) = 0;
  // The embedded edit was left; the base clamps what was typed.
  virtual void EditorExit();

  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void StepBy(std::int64_t amount);
  void Stepped(bool up, std::int64_t amount);
  // Whether the Up and Down keys step the value rather than move between fields.
  bool ArrowsStep() const;
  bool SpinKey(int key, Qt::KeyboardModifiers modifiers);

  TQAVBaseEdit* editor_;
  QToolButton* upButton_;
  QToolButton* downButton_;
  SpinRange range_;
  std::int64_t step_ = 1;
  std::int64_t pageStep_ = 10;
  bool wrap_ = false;
  bool arrows_ = true;
  bool editorEnabled_ = true;
  int interval_ = 400;
  bool readOnly_ = false;
  bool focusOnStep_;
};
