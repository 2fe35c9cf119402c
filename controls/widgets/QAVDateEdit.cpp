/*
 * Date edit over TQAVYearEdit. value_ holds the TDateTime, and year_, month_ and day_ are decoded
 * again after each change of it. Readers call ConvertSilently first so typed text becomes the
 * value, while setters and the date arithmetic go through Store, which clears Null and redisplays.
 * ConvertText skips parsing while the text still equals shownText_, the text DoDisplay last put.
 * The bounds check merges this edit's date bounds with the year bounds of the base edit.
 */
#include "QAVDateEdit.h"

#include "Errors.h"
#include "FormatSettings.h"
#include "QAVKITDateTime.h"

#include <cmath>

namespace {

// A locale name by its number; empty for a value outside the calendar, which has none.
template <std::size_t Size> QString NameAt(const std::array<std::string, Size>& names, int index) {
  // Index 0 and out-of-range numbers give an empty name. For example, Month() is 0 for a value
  // outside the calendar, so GetLongMonth returns an empty text.
  return index >= 1 && index < static_cast<int>(Size)
             ? QString::fromStdString(names[static_cast<std::size_t>(index)])
             : QString();
}

} // namespace

TQAVDateEdit::TQAVDateEdit(QWidget* parent) : TQAVYearEdit(parent) {
  // Both bounds start at today, so enabling the date bounds without setting them admits only
  // today.
  value_ = CurrentDate();
  bounds_.BoundLower = value_;
  bounds_.BoundUpper = value_;
  DecodeComponents();
  Display();
}

TDateTime TQAVDateEdit::Date() {
  ConvertSilently();
  return value_;
}

void TQAVDateEdit::SetDate(TDateTime value) { Store(value); }

// std::trunc drops the time of day: 45000.75 is stored as 45000.
void TQAVDateEdit::SetAsDateTime(TDateTime value) { Store(std::trunc(value)); }

FileTime TQAVDateEdit::AsFileTime() { return DateTimeToFileTime(std::trunc(Date())); }

void TQAVDateEdit::SetAsFileTime(FileTime value) { SetAsDateTime(FileTimeToDateTime(value)); }

Word TQAVDateEdit::Year() {
  ConvertSilently();
  return year_;
}

// The other two components are the ones last decoded; the text is not read first.
void TQAVDateEdit::SetYear(Word value) { SetComponents(value, month_, day_); }

Word TQAVDateEdit::Month() {
  ConvertSilently();
  return month_;
}

void TQAVDateEdit::SetMonth(Word value) { SetComponents(year_, value, day_); }

Word TQAVDateEdit::Day() {
  ConvertSilently();
  return day_;
}

void TQAVDateEdit::SetDay(Word value) { SetComponents(year_, month_, value); }

void TQAVDateEdit::SetFormatType(TQAVDateFormatType value) {
  settings_.FormatType = value;
  Display();
}

QString TQAVDateEdit::Format() const { return QString::fromStdString(DateEditFormat(settings_)); }

void TQAVDateEdit::SetFormat(const QString& value) {
  settings_.Format = value.toStdString();
  Display();
}

void TQAVDateEdit::SetBoundsEnabled(bool value) {
  // Enabling date bounds turns year bounds off, while disabling them leaves year bounds as they
  // were: true gives (true, false), false gives (false, BoundsYearEnable).
  SetBoundSwitches(value, value ? false : bounds_.BoundsYearEnable);
}

void TQAVDateEdit::SetBoundsYearEnable(bool value) {
  SetBoundSwitches(value ? false : bounds_.BoundsEnabled, value);
}

void TQAVDateEdit::SetBlankWhenFileTimeIsZero(bool value) {
  if (value)
    TQAVYearEdit::SetBlankWhenZero(false);
  settings_.BlankWhenFileTimeIsZero = value;
  Display();
}

void TQAVDateEdit::SetBlankWhenZero(bool value) {
  if (value)
    settings_.BlankWhenFileTimeIsZero = false;
  TQAVYearEdit::SetBlankWhenZero(value);
}

void TQAVDateEdit::Today() { Store(CurrentDate()); }
// Date() converts the typed text first, so the arithmetic starts from what the user sees.
void TQAVDateEdit::AddDays(int amount) { Store(::AddDays(amount, Date())); }
void TQAVDateEdit::SubtractDays(int amount) { Store(::SubtractDays(amount, Date())); }
void TQAVDateEdit::AddWeeks(int amount) { Store(::AddWeeks(amount, Date())); }
void TQAVDateEdit::SubtractWeeks(int amount) { Store(::SubtractWeeks(amount, Date())); }
void TQAVDateEdit::AddMonths(int amount) { Store(::AddMonths(amount, Date())); }
void TQAVDateEdit::SubtractMonths(int amount) { Store(::SubtractMonths(amount, Date())); }
void TQAVDateEdit::AddQuarters(int amount) { Store(::AddQuarters(amount, Date())); }
void TQAVDateEdit::SubtractQuarters(int amount) { Store(::SubtractQuarters(amount, Date())); }
void TQAVDateEdit::AddSemesters(int amount) { Store(::AddSemesters(amount, Date())); }
void TQAVDateEdit::SubtractSemesters(int amount) { Store(::SubtractSemesters(amount, Date())); }
void TQAVDateEdit::AddYears(int amount) { Store(::AddYears(amount, Date())); }
void TQAVDateEdit::SubtractYears(int amount) { Store(::SubtractYears(amount, Date())); }

int TQAVDateEdit::GetDOW() { return DayOfWeek(Date()); }
int TQAVDateEdit::GetISO_DOW() { return ISODayOfWeek(Date()); }

QString TQAVDateEdit::GetShortMonth() {
  return NameAt(CurrentFormatSettings().ShortMonthNames, Month());
}

QString TQAVDateEdit::GetLongMonth() {
  return NameAt(CurrentFormatSettings().LongMonthNames, Month());
}

QString TQAVDateEdit::GetShortDOW() {
  return NameAt(CurrentFormatSettings().ShortDayNames, GetDOW());
}

QString TQAVDateEdit::GetLongDOW() {
  return NameAt(CurrentFormatSettings().LongDayNames, GetDOW());
}

void TQAVDateEdit::ConvertText() {
  // A null edit skips the text and decodes the value 0.
  if (Null()) {
    // The value of a null edit is 0, so the text shown before is no longer its text.
    shownText_.reset();
    value_ = 0;
    DecodeComponents();
    return;
  }
  const QString typed = text();
  if (typed == shownText_)
    return;
  shownText_.reset();
  QString source = typed;
  // A handler may rewrite source; the unrewritten typed text is also passed to ReadDateText.
  emit OnBeforeConvert(source);
  try {
    value_ = ReadDateText(source.toStdString(), EffectiveSettings(), CheckForErrors(),
                          typed.toStdString());
  } catch (const EConvertError&) {
    // On a conversion error the focus returns to the edit and the error goes on to the caller.
    // value_ and its components keep their old values, but shownText_ is already cleared.
    setFocus();
    throw;
  }
  DecodeComponents();
}

void TQAVDateEdit::DoDisplay() {
  // shownText_ is recorded before the put, so the next ConvertText recognises this text as
  // unchanged.
  shownText_ = QString::fromStdString(DateDisplayText(value_, EffectiveSettings()));
  PutText(*shownText_);
}

void TQAVDateEdit::ValidateBounds() {
  // The year bounds are the base edit's; only a result other than evtNone is reported.
  DateEditBounds bounds = bounds_;
  bounds.BoundLowerYear = BoundLowerYear();
  bounds.BoundUpperYear = BoundUpperYear();
  const TQAVBoundsValidationtype type = DateBoundsCheck(value_, bounds);
  if (type != TQAVBoundsValidationtype::evtNone)
    ReportBoundsError(QString::fromStdString(DateBoundsMessage(type, bounds)), type);
}

DateEditSettings TQAVDateEdit::EffectiveSettings() const {
  DateEditSettings settings = settings_;
  settings.YearCutOff = YearCutOff();
  settings.YearDigitType = YearDigitType();
  settings.BlankWhenZero = EffectiveBlankWhenZero();
  return settings;
}

void TQAVDateEdit::Store(TDateTime value) {
  value_ = value;
  DecodeComponents();
  // SetNull(false) comes before Display, so the value is written rather than the null display.
  SetNull(false);
  Display();
}

void TQAVDateEdit::DecodeComponents() {
  // A value outside the calendar (a blank file time, a stray number) has no components.
  SafeDecodeDate(value_, year_, month_, day_);
}

void TQAVDateEdit::SetBoundSwitches(bool dates, bool years) {
  bounds_.BoundsEnabled = dates;
  bounds_.BoundsYearEnable = years;
  // The base edit's bounds switch stays on while either kind is enabled.
  TQAVYearEdit::SetBoundsEnabled(dates || years);
}

void TQAVDateEdit::SetComponents(int year, int month, int day) {
  Store(DateOfComponents(year, month, day));
}
