/*
 * Plain text edit that, on exit, trims its text as the trim flags say, puts it in proper case when
 * asked, and makes an empty text null when blanks count as null.
 */
#include "QAVKITEdit.h"

#include "KITEditText.h"

TQAVKITEdit::TQAVKITEdit(QWidget* parent) : TQAVCustomEdit(parent) {}

QString TQAVKITEdit::TrimmedText() const {
  QString trimmed = Text();
  if (FTrimTrailing)
    trimmed = TrimTrailingBlanks(trimmed);
  if (FTrimLeading)
    trimmed = TrimLeadingBlanks(trimmed);
  return trimmed;
}

QString TQAVKITEdit::ProperText() const { return ProperCase(TrimmedText()); }

void TQAVKITEdit::DoExit() {
  if (!Null()) {
    const QString adjusted = FProperAdjust ? ProperText() : TrimmedText();
    // Only a real change rewrites the text and marks the edit modified.
    if (adjusted != text()) {
      SetText(adjusted);
      setModified(true);
    }
  }
  if (EffectiveBlankIsNull() && !Null() && text().isEmpty())
    SetNull(true);
  TQAVCustomEdit::DoExit();
}
