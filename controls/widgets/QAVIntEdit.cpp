/*
 * Signed whole-number edit: it also accepts '-' while negative input is allowed.
 */
#include "QAVIntEdit.h"

TQAVIntEdit::TQAVIntEdit(QWidget* parent) : TQAVPosEdit(parent) {}

bool TQAVIntEdit::IsValidChar(QChar ch) const {
  return TQAVPosEdit::IsValidChar(ch) || (allowNegInput_ && ch == QLatin1Char('-'));
}
