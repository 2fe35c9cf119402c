/*
 * Keeps a date-time value together with its seven decoded components, a GMT bias and a format, and
 * rewrites the label text through DateTimeLabelText whenever any of them changes. Every change of
 * value goes through StoreValue, so the components always match fValue. The component setters
 * encode all seven again and pass the result through SetAsDateTime. Setting the bias turns
 * UseLocal off, while switching UseLocal on reads the computer's bias again.
 */
#include "QAVBaseDateTimeLabel.h"

#include "Clock.h"
#include "FormatSettings.h"
#include "QAVKITDateTime.h"
#include "QAVKITTimeZones.h"

TQAVBaseDateTimeLabel::TQAVBaseDateTimeLabel(QWidget* parent)
    : QLabel(parent), fBias(CurrentGMTBias()) {
  // The custom pattern starts from the locale's short date and time pattern, because the format
  // type passed here is not a custom one.
  fCustomFormat = DateTimeLabelFormat(TQAVDateTimeFormatType::edtfShortDateShortTime, {});
  // StoreValue is called directly because SetAsDateTime would skip a value equal to the initial
  // fValue of 0.
  StoreValue(ClockNow());
  Redraw();
}

void TQAVBaseDateTimeLabel::SetAsDateTime(TDateTime value) {
  // An equal value is neither stored nor redrawn.
  if (value == fValue)
    return;
  StoreValue(value);
  Redraw();
}

void TQAVBaseDateTimeLabel::StoreValue(TDateTime value) {
  fValue = value;
  // Decoding here keeps the component fields that the Set* methods below encode from in step with
  // the value.
  SafeDecodeDate(value, fYear, fMonth, fDay);
  SafeDecodeTime(value, fHour, fMinute, fSecond, fMillisecond);
}

void TQAVBaseDateTimeLabel::SetComponents(int year, int month, int day, int hour, int minute,
                                          int second, int msec) {
  SetAsDateTime(EncodeDateTimeComponents(year, month, day, hour, minute, second, msec));
}

void TQAVBaseDateTimeLabel::SetYear(Word value) {
  if (value != fYear)
    SetComponents(value, fMonth, fDay, fHour, fMinute, fSecond, fMillisecond);
}

void TQAVBaseDateTimeLabel::SetMonth(Word value) {
  if (value != fMonth)
    SetComponents(fYear, value, fDay, fHour, fMinute, fSecond, fMillisecond);
}

void TQAVBaseDateTimeLabel::SetDay(Word value) {
  if (value != fDay)
    SetComponents(fYear, fMonth, value, fHour, fMinute, fSecond, fMillisecond);
}

void TQAVBaseDateTimeLabel::SetHour(Word value) {
  if (value != fHour)
    SetComponents(fYear, fMonth, fDay, value, fMinute, fSecond, fMillisecond);
}

void TQAVBaseDateTimeLabel::SetMinute(Word value) {
  if (value != fMinute)
    SetComponents(fYear, fMonth, fDay, fHour, value, fSecond, fMillisecond);
}

void TQAVBaseDateTimeLabel::SetSecond(Word value) {
  if (value != fSecond)
    SetComponents(fYear, fMonth, fDay, fHour, fMinute, value, fMillisecond);
}

void TQAVBaseDateTimeLabel::SetMillisecond(Word value) {
  if (value != fMillisecond)
    SetComponents(fYear, fMonth, fDay, fHour, fMinute, fSecond, value);
}

void TQAVBaseDateTimeLabel::SetBIAS(int minutes) {
  if (minutes == fBias)
    return;
  // Passing false to StoreBias is what switches UseLocal off whenever an explicit bias is given.
  StoreBias(minutes, false);
  Redraw();
}

void TQAVBaseDateTimeLabel::StoreBias(int minutes, bool useLocal) {
  fBias = minutes;
  fUseLocal = useLocal;
}

void TQAVBaseDateTimeLabel::SetUseLocal(bool value) {
  fUseLocal = value;
  // Switching on reads the computer's bias; switching off keeps the current bias as a fixed value.
  if (value)
    fBias = CurrentGMTBias();
  Redraw();
}

void TQAVBaseDateTimeLabel::SetBlankWhenZero(bool value) {
  fBlankWhenZero = value;
  Redraw();
}

void TQAVBaseDateTimeLabel::SetFormatType(TQAVDateTimeFormatType value) {
  fFormatType = value;
  Redraw();
}

std::string TQAVBaseDateTimeLabel::Format() const {
  return DateTimeLabelFormat(fFormatType, fCustomFormat);
}

void TQAVBaseDateTimeLabel::SetFormat(const std::string& value) {
  // For a type that is not custom the write is dropped, so the format type must be set before the
  // pattern.
  if (!IsCustomFormatType(fFormatType))
    return;
  fCustomFormat = value;
  Redraw();
}

int TQAVBaseDateTimeLabel::DOW() const { return DayOfWeek(fValue); }
int TQAVBaseDateTimeLabel::ISO_DOW() const { return ISODayOfWeek(fValue); }

std::string TQAVBaseDateTimeLabel::ShortMonth() const {
  // The modulo keeps the index between 0 and 12 whatever fMonth holds; months 1 to 12 map to
  // themselves and 13 would read entry 0.
  return CurrentFormatSettings().ShortMonthNames[fMonth % 13];
}

std::string TQAVBaseDateTimeLabel::LongMonth() const {
  return CurrentFormatSettings().LongMonthNames[fMonth % 13];
}

std::string TQAVBaseDateTimeLabel::ShortDOW() const {
  // DOW gives 1 to 7, and the modulo 8 keeps the index between 0 and 7.
  return CurrentFormatSettings().ShortDayNames[static_cast<size_t>(DOW()) % 8];
}

std::string TQAVBaseDateTimeLabel::LongDOW() const {
  return CurrentFormatSettings().LongDayNames[static_cast<size_t>(DOW()) % 8];
}

void TQAVBaseDateTimeLabel::Redraw() {
  // Format() supplies the locale pattern or the custom pattern for the current type, and the bias
  // and blank rule are passed as they stand.
  setText(QString::fromStdString(
      DateTimeLabelText(fFormatType, Format(), fValue, fBias, fBlankWhenZero)));
}
