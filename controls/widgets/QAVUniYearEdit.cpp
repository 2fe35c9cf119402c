/*
 * Holds an astronomical year as an int and moves it between the text and the value through the
 * era-year helpers, which use settings_ both ways.
 */
#include "QAVUniYearEdit.h"

#include "QAVKITDateTime.h"

TQAVUniYearEdit::TQAVUniYearEdit(QWidget* parent)
    : TQAVBaseEdit(parent), year_(ThisYear()), boundUpper_(year_) {
  Display();
}

int TQAVUniYearEdit::Year() {
  ConvertSilently();
  return year_;
}

void TQAVUniYearEdit::SetYear(int value) {
  year_ = value;
  SetNull(false);
  Display();
}

void TQAVUniYearEdit::SetSettings(const EraYearSettings& value) {
  // Converts any typed text while the old settings still apply, so it is parsed with the settings
  // it was shown under.
  Year();
  settings_ = value;
  Display();
}

void TQAVUniYearEdit::ConvertText() {
  if (!Null())
    year_ = ReadEraYearText(text().toStdString(), settings_);
}

void TQAVUniYearEdit::DoDisplay() {
  PutText(QString::fromStdString(EraYearText(year_, settings_)));
}

void TQAVUniYearEdit::ValidateBounds() {
  const TQAVBoundsValidationtype type = EraYearBoundsCheck(year_, boundLower_, boundUpper_);
  if (type != TQAVBoundsValidationtype::evtNone)
    ReportBoundsError(
        QString::fromStdString(EraYearBoundsMessage(type, boundLower_, boundUpper_, settings_)),
        type);
}
