/*
 * Signed form of the real-number edit: adds bracketed negatives to the number settings and accepts
 * '-', and brackets when shown, while negative input is allowed.
 */
#include "QAVFloatEdit.h"

TQAVFloatEdit::TQAVFloatEdit(QWidget* parent) : TQAVPosFloatEdit(parent) {}

NumberEditSettings TQAVFloatEdit::NumberSettings() const {
  NumberEditSettings settings = TQAVPosFloatEdit::NumberSettings();
  settings.NegAsBrackets = EffectiveNegAsBrackets();
  return settings;
}

bool TQAVFloatEdit::IsValidChar(QChar ch) const {
  if (TQAVPosFloatEdit::IsValidChar(ch))
    return true;
  if (!allowNegInput_)
    return false;
  return ch == QLatin1Char('-') ||
         (EffectiveNegAsBrackets() && (ch == QLatin1Char('(') || ch == QLatin1Char(')')));
}
