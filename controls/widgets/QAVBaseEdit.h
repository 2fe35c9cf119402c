#pragma once

#include "BoundsMessage.h"
#include "QAVCustomEdit.h"

#include <QString>

// The conversion cycle of the value edits: every change of the text is read silently into the
// value; leaving the edit reads it with error checking, reformats it and checks the bounds.
//
// A value edit overrides ConvertText (when CheckForErrors() holds and the text is invalid it
// first calls setFocus() and then throws EConvertError with its message), DoDisplay,
// IsValidChar and ValidateBounds.
class TQAVBaseEdit : public TQAVCustomEdit {
  Q_OBJECT

public:
  explicit TQAVBaseEdit(QWidget* parent = nullptr);

  // A failed conversion on exit is not reported and the edit is left anyway.
  bool IgnoreConvertError() const { return FIgnoreConvertError; }
  void SetIgnoreConvertError(bool on) { FIgnoreConvertError = on; }
  bool BoundsEnabled() const { return FBoundsEnabled; }
  void SetBoundsEnabled(bool on) { FBoundsEnabled = on; }
  // False from focus arrival until an exit completed its conversion.
  bool ConvertOK() const { return FConvertOK; }

signals:
  // Before the exit cycle: the handler may change the text and switch off the error and bounds
  // checks by clearing furtherChecking.
  void OnExitStart(QString& text, bool& furtherChecking);
  // Replaces the error box of a failed conversion on exit; the focus returns to the edit.
  void OnConvertError(const QString& text);
  // Replaces the error box of a failed bounds check.
  void OnBoundsError(const QString& value, TQAVBoundsValidationtype errType);
  void OnChange();

protected:
  // True while the exit cycle wants ConvertText to raise errors.
  bool CheckForErrors() const { return FCheckForErrors; }
  // The exit's bounds check; the base only reports that the value is not acceptable.
  virtual void ValidateBounds();
  // Calls OnBoundsError when connected; otherwise gives the focus back to the edit and shows
  // the message in an error box.
  void ReportBoundsError(const QString& message, TQAVBoundsValidationtype type);

  void TextChanged() override;
  void DoEnter() override;
  void DoExit() override;

private:
  void ReturnFocus();
  void ConvertFailed(const QString& message);

  bool FIgnoreConvertError = false;
  bool FBoundsEnabled = false;
  bool FConvertOK = false;
  bool FCheckForErrors = false;
  bool FExitRefused = false;
};
