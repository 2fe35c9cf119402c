/*
 * Wraps a TQAVUniYearEdit in a spin edit over -9999..9999 and keeps a typed pointer to it. The
 * spin edit reaches the year through EditorValue and SetEditorValue, which go through the edit's
 * Year and SetYear. Each era setter copies the edit's whole settings, changes one field and writes
 * them back with SetSettings, which shows the year anew. The calendar queries read the clamped
 * Year() first. They then either pass it with the edit's settings to the era-year text helpers, or
 * build a TQAVYear in the matching calendar.
 */
#include "QAVUniYearSpinEdit.h"

#include "QAVKITDateTime.h"
#include "QAVUniYearEdit.h"
#include "TQAVYear.h"

namespace {

// The spin range, and a page step of one century per page up or down.
constexpr std::int64_t MinEraYear = -9999;
constexpr std::int64_t MaxEraYear = 9999;
constexpr std::int64_t CenturyStep = 100;

} // namespace

TQAVUniYearSpinEdit::TQAVUniYearSpinEdit(QWidget* parent)
    // The buttons step the year without taking the focus from another field.
    : TQAVBaseSpinEdit(new TQAVUniYearEdit, MinEraYear, MaxEraYear, false, parent) {
  // The base keeps the editor as a general pointer; this cast holds because the constructor passed
  // a TQAVUniYearEdit.
  yearEdit_ = static_cast<TQAVUniYearEdit*>(editor());
  SetPageStep(CenturyStep);
}

// The global ThisYear is qualified because this member of the same name hides it.
void TQAVUniYearSpinEdit::ThisYear() { SetYear(::ThisYear()); }

// Year() clamps and converts typed text before the sum; for example, AddYears(-5) at year 3 sets
// -2, which is 3 BC in astronomical numbering.
void TQAVUniYearSpinEdit::AddYears(int years) { SetYear(Year() + years); }

bool TQAVUniYearSpinEdit::UseGregorian() const { return yearEdit_->Settings().UseGregorian; }

void TQAVUniYearSpinEdit::SetUseGregorian(bool value) {
  // Copying the whole settings keeps the other fields. SetSettings converts pending text under the
  // old settings, then shows the year in the new form.
  EraYearSettings settings = yearEdit_->Settings();
  settings.UseGregorian = value;
  yearEdit_->SetSettings(settings);
}

TEraAbbrev TQAVUniYearSpinEdit::EraAbbrev() const { return yearEdit_->Settings().EraAbbrev; }

void TQAVUniYearSpinEdit::SetEraAbbrev(TEraAbbrev value) {
  EraYearSettings settings = yearEdit_->Settings();
  settings.EraAbbrev = value;
  yearEdit_->SetSettings(settings);
}

QString TQAVUniYearSpinEdit::CustomBCE() const {
  return QString::fromStdString(yearEdit_->Settings().CustomBCE);
}

void TQAVUniYearSpinEdit::SetCustomBCE(const QString& value) {
  EraYearSettings settings = yearEdit_->Settings();
  settings.CustomBCE = value.toStdString();
  yearEdit_->SetSettings(settings);
}

QString TQAVUniYearSpinEdit::CustomCE() const {
  return QString::fromStdString(yearEdit_->Settings().CustomCE);
}

void TQAVUniYearSpinEdit::SetCustomCE(const QString& value) {
  EraYearSettings settings = yearEdit_->Settings();
  settings.CustomCE = value.toStdString();
  yearEdit_->SetSettings(settings);
}

bool TQAVUniYearSpinEdit::LongMonth() const { return yearEdit_->Settings().LongMonth; }

void TQAVUniYearSpinEdit::SetLongMonth(bool value) {
  EraYearSettings settings = yearEdit_->Settings();
  settings.LongMonth = value;
  yearEdit_->SetSettings(settings);
}

bool TQAVUniYearSpinEdit::LongDOW() const { return yearEdit_->Settings().LongDOW; }

void TQAVUniYearSpinEdit::SetLongDOW(bool value) {
  EraYearSettings settings = yearEdit_->Settings();
  settings.LongDOW = value;
  yearEdit_->SetSettings(settings);
}

bool TQAVUniYearSpinEdit::InclDOW() const { return yearEdit_->Settings().InclDOW; }

void TQAVUniYearSpinEdit::SetInclDOW(bool value) {
  EraYearSettings settings = yearEdit_->Settings();
  settings.InclDOW = value;
  yearEdit_->SetSettings(settings);
}

// YearObject reads Year() on each call, so every query first converts pending text and clamps.
bool TQAVUniYearSpinEdit::IsLeapYear() { return YearObject().IsLeapYear(); }
int TQAVUniYearSpinEdit::DaysInYear() { return YearObject().DaysInYear(); }

QString TQAVUniYearSpinEdit::FirstDay() {
  return QString::fromStdString(FirstDayText(Year(), yearEdit_->Settings()));
}

QString TQAVUniYearSpinEdit::LastDay() {
  return QString::fromStdString(LastDayText(Year(), yearEdit_->Settings()));
}

QString TQAVUniYearSpinEdit::FirstMonday() {
  return QString::fromStdString(FirstMondayText(Year(), yearEdit_->Settings()));
}

TDateTime TQAVUniYearSpinEdit::FirstDayAsDateTime() { return YearObject().FirstDayAsDateTime(); }
TDateTime TQAVUniYearSpinEdit::LastDayAsDateTime() { return YearObject().LastDayAsDateTime(); }

TDateTime TQAVUniYearSpinEdit::FirstMondayAsDateTime() {
  return YearObject().FirstMondayAsDateTime();
}

void TQAVUniYearSpinEdit::FirstDayAsYMD(int& year, int& month, int& day, int& dow) {
  YearObject().FirstDayAsYMD(year, month, day, dow);
}

void TQAVUniYearSpinEdit::LastDayAsYMD(int& year, int& month, int& day, int& dow) {
  YearObject().LastDayAsYMD(year, month, day, dow);
}

void TQAVUniYearSpinEdit::FirstMondayAsYMD(int& year, int& month, int& day, int& dow) {
  YearObject().FirstMondayAsYMD(year, month, day, dow);
}

int TQAVUniYearSpinEdit::FirstMondayDate() {
  return ::FirstMondayDate(Year(), yearEdit_->Settings());
}

TDateTime TQAVUniYearSpinEdit::ProcessDate2DateTime(int month, int day) {
  return YearObject().ProcessDate2DateTime(month, day);
}

int TQAVUniYearSpinEdit::Date2DOW(int month, int day) {
  return EraYearDOW(Year(), month, day, yearEdit_->Settings());
}

QString TQAVUniYearSpinEdit::ProcessDate2Str(int month, int day) {
  return QString::fromStdString(EraYearDayText(Year(), month, day, yearEdit_->Settings()));
}

// Reading the edit converts its text first, so stepping starts from what is typed.
std::int64_t TQAVUniYearSpinEdit::EditorValue() { return yearEdit_->Year(); }

void TQAVUniYearSpinEdit::SetEditorValue(std::int64_t value) {
  yearEdit_->SetYear(static_cast<int>(value));
}

// The year object is built on the clamped year and then told the calendar, so leap years and first
// days follow UseGregorian.
TQAVYear TQAVUniYearSpinEdit::YearObject() {
  TQAVYear year(Year());
  year.SetUseGregorian(yearEdit_->Settings().UseGregorian);
  return year;
}
