#pragma once

#include "QAVCalendar.h"
#include "QAVDateEdit.h"

#include <QWidget>

class QToolButton;

// A date edit with a calendar button: the button, or Alt+Down in the edit, opens the
// calendar window of a linked calendar component (or a window of its own) beside the edit and
// takes the date chosen there.
class TQAVCalEdit : public QWidget {
  Q_OBJECT

public:
  explicit TQAVCalEdit(QWidget* parent = nullptr);

  // The embedded date edit, for the settings not forwarded here.
  TQAVDateEdit* Edit() const { return fEdit; }
  QToolButton* Button() const { return fButton; }

  TDateTime AsDateTime() { return fEdit->AsDateTime(); }
  void SetAsDateTime(TDateTime value) { fEdit->SetAsDateTime(value); }
  Word Year() { return fEdit->Year(); }
  void SetYear(Word value) { fEdit->SetYear(value); }
  Word Month() { return fEdit->Month(); }
  void SetMonth(Word value) { fEdit->SetMonth(value); }
  Word Day() { return fEdit->Day(); }
  void SetDay(Word value) { fEdit->SetDay(value); }
  TQAVDateFormatType FormatType() const { return fEdit->FormatType(); }
  void SetFormatType(TQAVDateFormatType value) { fEdit->SetFormatType(value); }
  QString Format() const { return fEdit->Format(); }
  void SetFormat(const QString& value) { fEdit->SetFormat(value); }
  Word YearCutOff() const { return fEdit->YearCutOff(); }
  void SetYearCutOff(Word value) { fEdit->SetYearCutOff(value); }
  TQAV2DigitYr YearDigitType() const { return fEdit->YearDigitType(); }
  void SetYearDigitType(TQAV2DigitYr value) { fEdit->SetYearDigitType(value); }
  bool ImplyHistoric() const { return fEdit->ImplyHistoric(); }
  void SetImplyHistoric(bool value) { fEdit->SetImplyHistoric(value); }
  bool BoundsEnabled() const { return fEdit->BoundsEnabled(); }
  void SetBoundsEnabled(bool value) { fEdit->SetBoundsEnabled(value); }
  TDateTime BoundLower() const { return fEdit->BoundLower(); }
  void SetBoundLower(TDateTime value) { fEdit->SetBoundLower(value); }
  TDateTime BoundUpper() const { return fEdit->BoundUpper(); }
  void SetBoundUpper(TDateTime value) { fEdit->SetBoundUpper(value); }
  // The edit's link; the button looks flat when the link's colour set is.
  void SetUICtrl(TQAVUICtrl* link);
  bool Null() const { return fEdit->Null(); }
  void SetNull(bool value) { fEdit->SetNull(value); }
  void Today() { fEdit->Today(); }

  // The calendar component whose window opens; null for a window of the edit's own.
  TQAVCalendar* CalendarControl() const { return fCalendar; }
  void SetCalendarControl(TQAVCalendar* calendar);
  // The title of the window while this edit has it open.
  QString CalTitle = "Choose Date";
  // Centre the window on the screen instead of placing it at the edit.
  bool CalCenter = false;
  // Off: the date can be chosen only in the calendar window.
  bool EditorEnabled() const { return fEditorEnabled; }
  void SetEditorEnabled(bool value);
  // Neither typing nor the calendar window changes the date.
  bool ReadOnly() const { return fReadOnly; }
  void SetReadOnly(bool value);
  bool HideButton() const { return fHideButton; }
  void SetHideButton(bool value);
  // The last window was cancelled.
  bool PopupCancelled() const { return fPopupCancelled; }

public slots:
  // Opens the calendar; does nothing while read-only.
  void ButtonClick();

signals:
  void OnCalClick();
  void OnCalClickEnd();
  // Before the window opens, with the value it will start from; the handler may change it.
  void OnStartPopup(TDateTime& value);
  // After it closed, with the value the edit takes; the handler may change it.
  void OnEndPopup(TDateTime& value);
  // Replaces the window: the handler supplies the new value.
  void OnPopupCalendar(TDateTime& value);
  void OnChange();
  void OnNull();
  void OnConvertError(const QString& text);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  bool RunCalendar(TDateTime& value);
  void ShowGlyph();

  TQAVDateEdit* fEdit;
  QToolButton* fButton;
  TQAVCalendar* fCalendar = nullptr;
  TQAVCalendar fOwnCalendar;
  QMetaObject::Connection fConvertLink;
  bool fEditorEnabled = true;
  bool fHideButton = false;
  bool fReadOnly = false;
  bool fPopupCancelled = false;
};
