/*
 * Runs the text-to-value cycle of the value edits. Each text change is converted quietly. On exit
 * the cycle runs the OnExitStart hook, turns a blank text into null, converts with checking,
 * redisplays the value and checks the bounds. A failure goes either to a connected signal or gives
 * the focus back and shows an error box, and FExitRefused marks an exit that gave the focus back.
 */
#include "QAVBaseEdit.h"

#include "MessageBoxes.h"

#include <QMetaMethod>

#include <exception>

TQAVBaseEdit::TQAVBaseEdit(QWidget* parent) : TQAVCustomEdit(parent) {}

void TQAVBaseEdit::TextChanged() {
  // A text the edit writes itself comes from the value; reading it back could only lose digits.
  if (!Putting() && !Null())
    ConvertSilently();
  emit OnChange();
}

void TQAVBaseEdit::DoEnter() {
  TQAVCustomEdit::DoEnter();
  // Reset after the base entry handling, so ConvertOK stays false until an exit finishes.
  FConvertOK = false;
}

void TQAVBaseEdit::ReturnFocus() {
  FExitRefused = true;
  setFocus(Qt::OtherFocusReason);
}

void TQAVBaseEdit::ConvertFailed(const QString& message) {
  if (isSignalConnected(QMetaMethod::fromSignal(&TQAVBaseEdit::OnConvertError))) {
    emit OnConvertError(text());
    ReturnFocus();
  } else {
    ReturnFocus();
    ShowErrorMsg(message.toStdString());
  }
}

void TQAVBaseEdit::ValidateBounds() {
  if (FBoundsEnabled)
    ReportBoundsError(QString::fromStdString(
                          BoundsMessage(TQAVBoundsValidationtype::evtNone, std::string_view())),
                      TQAVBoundsValidationtype::evtNone);
}

void TQAVBaseEdit::ReportBoundsError(const QString& message, TQAVBoundsValidationtype type) {
  if (isSignalConnected(QMetaMethod::fromSignal(&TQAVBaseEdit::OnBoundsError))) {
    emit OnBoundsError(text(), type);
    return;
  }
  ReturnFocus();
  ShowErrorMsg(message.toStdString());
}

void TQAVBaseEdit::DoExit() {
  FExitRefused = false;
  bool furtherChecking = true;
  if (isSignalConnected(QMetaMethod::fromSignal(&TQAVBaseEdit::OnExitStart))) {
    // The handler works on a copy, and SetText runs only when the handler changed that copy.
    const QString before = Text();
    QString changed = before;
    emit OnExitStart(changed, furtherChecking);
    if (changed != before)
      SetText(changed);
  }
  if (EffectiveBlankIsNull() && !Null() && text().isEmpty())
    SetNull(true);
  if (!FIgnoreConvertError) {
    if (!Null()) {
      // FCheckForErrors is set only around ConvertText and is cleared on both paths, so the quiet
      // conversions started from TextChanged never run with checking on.
      FCheckForErrors = furtherChecking;
      try {
        ConvertText();
      } catch (const std::exception& failure) {
        FCheckForErrors = false;
        ConvertFailed(QString::fromUtf8(failure.what()));
        // A window that is going away cannot take the focus back; then the edit is left.
        if (!hasFocus())
          TQAVCustomEdit::DoExit();
        return;
      }
      FCheckForErrors = false;
    }
    Display();
    if (FBoundsEnabled && furtherChecking && !Null()) {
      ValidateBounds();
      // Only a refusal that kept the focus stops the exit; a connected OnBoundsError never sets
      // FExitRefused, because DoExit clears it at the start, so the exit goes on.
      if (FExitRefused && hasFocus())
        return;
    }
  }
  FConvertOK = true;
  TQAVCustomEdit::DoExit();
}
