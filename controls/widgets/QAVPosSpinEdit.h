#pragma once

#include "SpinRange.h"

#include <QWidget>

#include <cstdint>

class QToolButton;
class TQAVPosEdit;
class TQAVUICtrl;

// A non-negative whole-number edit with up and down buttons: the number of decimal places of
// the screens, font sizes, the log height. The edit keeps the value between Min and Max.
class TQAVPosSpinEdit : public QWidget {
  Q_OBJECT

public:
  explicit TQAVPosSpinEdit(QWidget* parent = nullptr);

  // The embedded edit, for the settings it carries itself (null text, grouping, zero padding,
  // the link, alignment).
  TQAVPosEdit* Edit() const { return edit_; }
  void SetUICtrl(TQAVUICtrl* ctrl);

  // Reading clamps a typed value into Min..Max and writes the clamped value back (a null edit
  // reads as Min and stays null); writing clamps and changes the edit only when the value
  // differs.
  std::uint32_t Value();
  void SetValue(std::uint32_t value);
  std::uint32_t Min() const { return static_cast<std::uint32_t>(range_.Min); }
  void SetMin(std::uint32_t value);
  std::uint32_t Max() const { return static_cast<std::uint32_t>(range_.Max); }
  void SetMax(std::uint32_t value);
  // Min 0 and Max 4294967295; another Max, or a Min other than 0, switches it off.
  bool Unbounded() const { return unbounded_; }
  void SetUnbounded(bool value);
  std::uint32_t Step() const { return step_; }
  void SetStep(std::uint32_t value) { step_ = value; }
  std::uint32_t PageStep() const { return pageStep_; }
  void SetPageStep(std::uint32_t value) { pageStep_ = value; }
  bool Wrap() const { return wrap_; }
  void SetWrap(bool value) { wrap_ = value; }
  // While the edit has the focus, Up and Down step the value unless a link makes them move
  // between fields.
  bool Arrows() const { return arrows_; }
  void SetArrows(bool value) { arrows_ = value; }
  // Off: the value changes only by the buttons and keys, nothing can be typed.
  bool EditorEnabled() const { return editorEnabled_; }
  void SetEditorEnabled(bool value) { editorEnabled_ = value; }
  // Milliseconds between the steps of a held button.
  int Interval() const { return interval_; }
  void SetInterval(int value);
  bool ReadOnly() const;
  void SetReadOnly(bool value);

  QString Text() const;
  bool Null() const;
  void SetNull(bool value);
  void Clear();
  bool IsClear() const;
  void SelectAll();
  void SelectNone();

  QSize sizeHint() const override;

public slots:
  void UpClick();
  void DownClick();

signals:
  void OnChange();
  void OnUpClick();
  void OnDownClick();
  void OnAfterUpClick();
  void OnAfterDownClick();
  void OnNull();
  void OnEnter();
  void OnExit();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // One step by `amount` (negative steps down); past a bound it stops there, or with Wrap
  // jumps from the bound to the other one.
  void StepBy(std::int64_t amount);
  void WriteValue(std::int64_t value);
  bool HandleEditKey(const QKeyEvent* key);
  // Whether Up and Down move the focus: a link whose ArrowsAsTab holds wins over Arrows.
  bool ArrowsMoveFocus() const;

  TQAVPosEdit* edit_;
  QToolButton* upButton_;
  QToolButton* downButton_;
  SpinRange range_{0, 100};
  bool unbounded_ = false;
  std::uint32_t step_ = 1;
  std::uint32_t pageStep_ = 10;
  bool wrap_ = false;
  bool arrows_ = true;
  bool editorEnabled_ = true;
  int interval_ = 400;
};
