/*
 * Keeps the time as a TDateTime value_ with its hour, minute, second and millisecond decoded
 * alongside. Store sets the value and redisplays it; ConvertText parses typed text back into it.
 * Every reader calls ConvertSilently before returning a field. shownText_ remembers the text
 * DoDisplay last wrote, so ConvertText skips parsing while that text is still shown and keeps
 * parts the format hides. Settings are copied per use with the base class's blank-when-zero rule.
 */
#include "QAVTimeEdit.h"

#include "Clock.h"
#include "Errors.h"
#include "QAVKITDateTime.h"

#include <cmath>

namespace {

// Day fractions: AddHours(6) shifts by 6 / 24 = 0.25 of a day.
constexpr double HoursPerDay = 24;
constexpr double MinutesPerDay = 24 * 60;
constexpr double SecondsPerDay = 24 * 60 * 60;

} // namespace

TQAVTimeEdit::TQAVTimeEdit(QWidget* parent) : TQAVBaseEdit(parent) {
  // Starts at the current time of day, with both bounds equal to it.
  value_ = TimeOfDay(ClockNow());
  boundLower_ = value_;
  boundUpper_ = value_;
  DecodeComponents();
  Display();
}

TDateTime TQAVTimeEdit::Time() {
  ConvertSilently();
  return value_;
}

void TQAVTimeEdit::SetTime(TDateTime value) { Store(value); }

// The date part is dropped, unlike SetTime, which stores the value as given.
void TQAVTimeEdit::SetAsDateTime(TDateTime value) { Store(TimeOfDay(value)); }

Word TQAVTimeEdit::Hour() {
  ConvertSilently();
  return hour_;
}

// The other three come from the stored components, without converting the text first.
void TQAVTimeEdit::SetHour(Word value) { SetComponents(value, minute_, second_, millisecond_); }

Word TQAVTimeEdit::Minute() {
  ConvertSilently();
  return minute_;
}

void TQAVTimeEdit::SetMinute(Word value) { SetComponents(hour_, value, second_, millisecond_); }

Word TQAVTimeEdit::Second() {
  ConvertSilently();
  return second_;
}

void TQAVTimeEdit::SetSecond(Word value) { SetComponents(hour_, minute_, value, millisecond_); }

Word TQAVTimeEdit::Millisecond() {
  ConvertSilently();
  return millisecond_;
}

void TQAVTimeEdit::SetMillisecond(Word value) { SetComponents(hour_, minute_, second_, value); }

void TQAVTimeEdit::SetFormatType(TQAVTimeFormatType value) {
  settings_.FormatType = value;
  // Redisplays the value in the new format.
  Display();
}

QString TQAVTimeEdit::Format() const { return QString::fromStdString(TimeEditFormat(settings_)); }

void TQAVTimeEdit::SetFormat(const QString& value) {
  settings_.Format = value.toStdString();
  Display();
}

void TQAVTimeEdit::Now() { Store(TimeOfDay(ClockNow())); }
void TQAVTimeEdit::AddHours(double amount) { Shift(amount / HoursPerDay); }
void TQAVTimeEdit::SubtractHours(double amount) { Shift(-amount / HoursPerDay); }
void TQAVTimeEdit::AddMinutes(double amount) { Shift(amount / MinutesPerDay); }
void TQAVTimeEdit::SubtractMinutes(double amount) { Shift(-amount / MinutesPerDay); }
void TQAVTimeEdit::AddSeconds(double amount) { Shift(amount / SecondsPerDay); }
void TQAVTimeEdit::SubtractSeconds(double amount) { Shift(-amount / SecondsPerDay); }

void TQAVTimeEdit::ConvertText() {
  // A null edit resets the value and components to 0.
  if (Null()) {
    // The value of a null edit is 0, so the text shown before is no longer its text.
    shownText_.reset();
    value_ = 0;
    DecodeComponents();
    return;
  }
  const QString typed = text();
  // Unchanged text keeps the value, including seconds a short format does not show.
  if (typed == shownText_)
    return;
  // Reset before parsing so a failed parse leaves no stale match.
  shownText_.reset();
  try {
    value_ = ReadTimeText(typed.toStdString(), EffectiveSettings(), CheckForErrors());
  } catch (const EConvertError&) {
    // Focus returns to the edit with the bad text before the error goes on to the caller.
    setFocus();
    throw;
  }
  DecodeComponents();
}

void TQAVTimeEdit::DoDisplay() {
  // Remembered before being put in the edit, so ConvertText can match it later.
  shownText_ = QString::fromStdString(TimeDisplayText(value_, EffectiveSettings()));
  PutText(*shownText_);
}

bool TQAVTimeEdit::IsValidChar(QChar ch) const {
  // Control characters are refused before the format check; the check uses settings_ as set, not
  // EffectiveSettings.
  return ch >= u' ' && TimeEditAcceptsChar(QString(ch).toStdString(), settings_);
}

void TQAVTimeEdit::ValidateBounds() {
  if (!BoundsEnabled())
    return;
  // Runs only with bounds enabled; any result other than evtNone is reported with its message.
  const TQAVBoundsValidationtype type = TimeBoundsCheck(value_, boundLower_, boundUpper_);
  if (type != TQAVBoundsValidationtype::evtNone)
    ReportBoundsError(QString::fromStdString(TimeBoundsMessage(type, boundLower_, boundUpper_)),
                      type);
}

TimeEditSettings TQAVTimeEdit::EffectiveSettings() const {
  TimeEditSettings settings = settings_;
  // The blank-when-zero rule comes from the base class, so a link's settings can change it per
  // call.
  settings.BlankWhenZero = EffectiveBlankWhenZero();
  return settings;
}

void TQAVTimeEdit::Store(TDateTime value) {
  value_ = value;
  DecodeComponents();
  // Cleared before Display so the value is shown rather than the null text.
  SetNull(false);
  Display();
}

// Time converts pending text first, so the shift starts from what is typed.
void TQAVTimeEdit::Shift(double days) { Store(ShiftedTimeOfDay(Time(), days)); }

void TQAVTimeEdit::DecodeComponents() {
  SafeDecodeTime(value_, hour_, minute_, second_, millisecond_);
}

void TQAVTimeEdit::SetComponents(int hour, int minute, int second, int millisecond) {
  // The four parts are encoded together, then stored as a whole.
  Store(EncodeTimeChecked(hour, minute, second, millisecond));
}
