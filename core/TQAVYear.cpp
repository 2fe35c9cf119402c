/*
 * Keeps one year number alongside its display text and null flag, and answers questions about
 * dates within that year. Setting the year rewrites the text through YearChanged and YearToText.
 * Setting the text parses it back through TextChanged, TextToYear and SetYear, so the two stay
 * paired as long as those virtuals are not overridden. Weekdays come from fixed day numbers in the
 * Gregorian or Julian calendar chosen by fGregorian, while every AsDateTime form encodes a
 * Gregorian value. InitDefaults must run before any setter, because the setters compare against
 * the current fields.
 */
#include "TQAVYear.h"

#include "FixedDays.h"
#include "JulianCalendar.h"
#include "QAVKITDateTime.h"

#include <climits>
#include <cstdint>

namespace {

// Weekday number of Monday in the 1 = Sunday numbering that the AsYMD forms use.
constexpr int Monday = 2;

} // namespace

TQAVYear::TQAVYear() { InitDefaults(); }

TQAVYear::TQAVYear(int year) : TQAVYear() { SetYear(year); }

void TQAVYear::InitDefaults() {
  fYear = 0;
  fText.clear();
  fNull = true;
  fNullStr.clear();
  fEraAbbrev = TEraAbbrev::ea_BC;
  fCustomBCE = " BCE";
  fCustomCE = " CE";
  fLongMonth = false;
  fLongDOW = false;
  fInclDOW = true;
  fGregorian = true;
  fDateOrder = TQAVUniDateOrder::eudSystem;
}

int TQAVYear::GetYear() const { return fNull ? NullYear : fYear; }

// Returns early only when the year is unchanged and already non-null; assigning a year to a null
// object clears fNull without raising fOnNullChange.
void TQAVYear::SetYear(int value) {
  if (value == fYear && !fNull)
    return;
  fYear = value;
  fNull = false;
  YearChanged();
}

bool TQAVYear::GetUseGregorian() const { return fGregorian; }
void TQAVYear::SetUseGregorian(bool value) { fGregorian = value; }

std::string TQAVYear::GetAsString() const { return fNull ? fNullStr : fText; }

// A null object takes the text even when it equals the text it had before it was nulled.
void TQAVYear::SetAsString(const std::string& value) {
  // When the parsed year differs, YearToText overwrites the typed text with the canonical form;
  // when it equals fYear on a non-null object, SetYear returns early and the typed text stays.
  if (value == fText && !fNull)
    return;
  fText = value;
  TextChanged();
}

bool TQAVYear::GetNull() const { return fNull; }

void TQAVYear::SetNull(bool value) {
  if (value == fNull)
    return;
  fNull = value;
  if (fOnNullChange)
    fOnNullChange(*this);
}

std::string TQAVYear::GetNullStr() const { return fNullStr; }
void TQAVYear::SetNullStr(const std::string& value) { fNullStr = value; }

void TQAVYear::SetEraAbbrev(TEraAbbrev value) {
  if (value == fEraAbbrev)
    return;
  fEraAbbrev = value;
  YearChanged();
}

TEraAbbrev TQAVYear::GetEraAbbrev() const { return fEraAbbrev; }

// Custom era strings appear in fText only under eaCustom, so the other styles skip the rewrite.
void TQAVYear::SetCustomBCE(const std::string& value) {
  if (value == fCustomBCE)
    return;
  fCustomBCE = value;
  if (fEraAbbrev == TEraAbbrev::eaCustom)
    YearChanged();
}

std::string TQAVYear::GetCustomBCE() const { return fCustomBCE; }

void TQAVYear::SetCustomCE(const std::string& value) {
  if (value == fCustomCE)
    return;
  fCustomCE = value;
  if (fEraAbbrev == TEraAbbrev::eaCustom)
    YearChanged();
}

std::string TQAVYear::GetCustomCE() const { return fCustomCE; }

bool TQAVYear::GetLongMonth() const { return fLongMonth; }
void TQAVYear::SetLongMonth(bool value) { fLongMonth = value; }
bool TQAVYear::GetLongDOW() const { return fLongDOW; }
void TQAVYear::SetLongDOW(bool value) { fLongDOW = value; }
bool TQAVYear::GetInclDOW() const { return fInclDOW; }
void TQAVYear::SetInclDOW(bool value) { fInclDOW = value; }

TQAVUniDateOrder TQAVYear::GetDateOrder() const { return fDateOrder; }

void TQAVYear::SetDateOrder(TQAVUniDateOrder value) {
  if (value == fDateOrder)
    return;
  fDateOrder = value;
  YearChanged();
}

void TQAVYear::SetOnNullChange(TNotifyEvent handler) { fOnNullChange = std::move(handler); }

void TQAVYear::TextToYear() { SetYear(StrToEraYear(fText)); }

void TQAVYear::YearToText() { fText = EraYearToStr(fYear, fEraAbbrev, fCustomBCE, fCustomCE); }

void TQAVYear::YearChanged() { YearToText(); }

void TQAVYear::TextChanged() { TextToYear(); }

bool TQAVYear::IsLeapYear() const {
  return fGregorian ? IsGregorianLeapYear(fYear) : IsJulianLeapYear(fYear);
}

int TQAVYear::DaysInYear() const { return IsLeapYear() ? 366 : 365; }

void TQAVYear::Now() { SetYear(ThisYear()); }

// Saturates instead of overflowing at the ends of the year range.
void TQAVYear::AddYears(int years) {
  // Summing in 64 bits cannot overflow; for example, fYear INT_MAX plus 1 gives 2^31, which clamps
  // back to INT_MAX.
  const std::int64_t year = std::int64_t{fYear} + years;
  SetYear(static_cast<int>(year > INT_MAX ? INT_MAX : (year < INT_MIN ? INT_MIN : year)));
}

// Reads the month and day in year fYear under the selected calendar, so the same date can fall on
// different weekdays under Gregorian and Julian.
int TQAVYear::Date2DOW(int month, int day) const {
  return DayOfWeekFromFixed(fGregorian ? GregorianToFixed(fYear, month, day)
                                       : JulianToFixed(fYear, month, day));
}

// Passes weekday 0 instead of computing one when fInclDOW is off.
std::string TQAVYear::DateText(int year, int month, int day) const {
  return EraDateToStr(year, month, day, fEraAbbrev, fDateOrder, fLongDOW,
                      fInclDOW ? Date2DOW(month, day) : 0, fLongMonth, fCustomCE, fCustomBCE);
}

std::string TQAVYear::ProcessDate2Str(int month, int day) const {
  return DateText(fYear, month, day);
}

TDateTime TQAVYear::ProcessDate2DateTime(int month, int day) const {
  // Ignores fGregorian: the month and day are encoded as a Gregorian date and fail outside years
  // 1..9999.
  return EncodeDateChecked(fYear, month, day);
}

void TQAVYear::MonthDayAsYMD(int month, int day, int& y, int& m, int& d, int& dow) const {
  y = fYear;
  m = month;
  d = day;
  dow = Date2DOW(month, day);
}

// The fixed day decides the year shown, which may differ from fYear.
std::string TQAVYear::FixedDayText(int fixed) const {
  const CalendarDate date = fGregorian ? FixedToGregorian(fixed) : FixedToJulian(fixed);
  return EraDateToStr(date.Year, date.Month, date.Day, fEraAbbrev, fDateOrder, fLongDOW,
                      fInclDOW ? DayOfWeekFromFixed(fixed) : 0, fLongMonth, fCustomCE, fCustomBCE);
}

void TQAVYear::FixedDayAsYMD(int fixed, int& y, int& m, int& d, int& dow) const {
  const CalendarDate date = fGregorian ? FixedToGregorian(fixed) : FixedToJulian(fixed);
  y = date.Year;
  m = date.Month;
  d = date.Day;
  dow = DayOfWeekFromFixed(fixed);
}

// Static and always Gregorian, since TDateTime values are Gregorian whatever the object's
// calendar.
TDateTime TQAVYear::FixedDayAsDateTime(int fixed) {
  const CalendarDate date = FixedToGregorian(fixed);
  return EncodeDateChecked(date.Year, date.Month, date.Day);
}

std::string TQAVYear::FirstDay() const { return ProcessDate2Str(1, 1); }
void TQAVYear::FirstDayAsYMD(int& year, int& month, int& day, int& dow) const {
  MonthDayAsYMD(1, 1, year, month, day, dow);
}
TDateTime TQAVYear::FirstDayAsDateTime() const { return ProcessDate2DateTime(1, 1); }

std::string TQAVYear::LastDay() const { return ProcessDate2Str(12, 31); }
void TQAVYear::LastDayAsYMD(int& year, int& month, int& day, int& dow) const {
  MonthDayAsYMD(12, 31, year, month, day, dow);
}
TDateTime TQAVYear::LastDayAsDateTime() const { return ProcessDate2DateTime(12, 31); }

// Counts forward from the weekday of 1 January; for example, a Sunday (1) gives (9 - 1) % 7 + 1 =
// 2, a Monday (2) gives 1, and a Saturday (7) gives 3.
int TQAVYear::FirstMondayDate() const { return (9 - Date2DOW(1, 1)) % 7 + 1; }

std::string TQAVYear::FirstMonday() const {
  return EraDateToStr(fYear, 1, FirstMondayDate(), fEraAbbrev, TQAVUniDateOrder::eudSystem,
                      fLongDOW, fInclDOW ? Monday : 0, fLongMonth, fCustomCE, fCustomBCE);
}

void TQAVYear::FirstMondayAsYMD(int& year, int& month, int& day, int& dow) const {
  year = fYear;
  month = 1;
  day = FirstMondayDate();
  // No lookup is needed, because FirstMondayDate is a Monday by construction.
  dow = Monday;
}

TDateTime TQAVYear::FirstMondayAsDateTime() const {
  return ProcessDate2DateTime(1, FirstMondayDate());
}
