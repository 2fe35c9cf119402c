#include "JulianDay.h"

#include "Errors.h"
#include "QAVKITDateTime.h"

#include <climits>
#include <cmath>

namespace {

constexpr double ModifiedJulianOffset = 2400000.5;
// Day number of 31 December 1600, ANSI day 0.
constexpr int ANSIDayZero = -109206;

// Int: truncation toward zero, saturating where a wild value would not fit.
int IntOf(double x) {
  if (!(x > INT_MIN) || !(x < INT_MAX))
    return x > 0 ? INT_MAX : INT_MIN;
  return static_cast<int>(x);
}

// The pocket-calculator method (Meeus) with the constant 1720994.5; B is the Gregorian
// correction, left out for Julian-calendar dates.
double JulianDayOf(int year, int month, double day, bool gregorian) {
  double y = year;
  double m = month;
  if (month < 3) {
    y -= 1;
    m += 12;
  }
  double b = 0;
  if (gregorian) {
    const double a = std::trunc(y / 100);
    b = std::trunc(a / 4) + 2 - a;
  }
  const double c = y < 0 ? std::trunc(365.25 * y - 0.75) : std::trunc(365.25 * y);
  const double e = std::trunc(30.6001 * (m + 1));
  return b + c + e + day + 1720994.5;
}

// The Gregorian reform: 15 October 1582 followed 4 October 1582 (Julian).
bool OnOrAfterReform(int year, int month, double day) {
  return year > 1582 || (year == 1582 && (month > 10 || (month == 10 && day >= 15)));
}

} // namespace

double YMDToJulianDay(int year, int month, double day, bool gregorian) {
  return JulianDayOf(year, month, day, gregorian);
}

double DateToJulianDay(bool gregorian, TDateTime date) {
  int y, m, d;
  DecodeDateInt(date, y, m, d);
  return JulianDayOf(y, m, d + TimeOfDay(date), gregorian);
}

double YMDToJulianDayAuto(int year, int month, double day) {
  return JulianDayOf(year, month, day, OnOrAfterReform(year, month, day));
}

double DateToJulianDayAuto(TDateTime date) {
  int y, m, d;
  DecodeDateInt(date, y, m, d);
  return YMDToJulianDayAuto(y, m, d + TimeOfDay(date));
}

double JulianDayToModified(double jd) { return jd - ModifiedJulianOffset; }

double DateToModifiedJulian(TDateTime date) {
  return DateToJulianDayAuto(date) - ModifiedJulianOffset;
}

// Meeus, Astronomical Algorithms, chapter 7: the Julian calendar below JD 2299161.
JulianDayYMD JulianDayToYMD(double jd) {
  const double z = std::trunc(jd + 0.5);
  const double f = (jd + 0.5) - z;
  double a = z;
  if (z > 2299160) {
    const double alpha = std::trunc((z - 1867216.25) / 36524.25);
    a = z + 1 + alpha - std::trunc(alpha / 4);
  }
  const double b = a + 1524;
  const double c = std::trunc((b - 122.1) / 365.25);
  const double d = std::trunc(365.25 * c);
  const double e = std::trunc((b - d) / 30.6001);
  JulianDayYMD r;
  r.Day = b - d - std::trunc(30.6001 * e) + f;
  r.Month = IntOf(e >= 13.5 ? e - 13 : e - 1);
  r.Year = IntOf(r.Month < 3 ? c - 4715 : c - 4716);
  return r;
}

TDateTime JulianDayToDate(double jd) {
  const JulianDayYMD ymd = JulianDayToYMD(jd);
  if (ymd.Year < 1)
    throw EConvertError(ResText::InvalidDate);
  if (ymd.Year > 9999)
    throw EConvertError(ResText::InvalidDateEncode);
  const double day = std::trunc(ymd.Day);
  const TDateTime date = EncodeDateChecked(ymd.Year, ymd.Month, IntOf(day));
  // The time of day joins by the sign rule, so a JD before 30 December 1899 keeps its day.
  return ComposeDateTime(DayNumber(date), ymd.Day - day);
}

int DateToANSIDate(TDateTime date) { return DayNumber(date) - ANSIDayZero; }

TDateTime ANSIDateToDate(int ansiDate) { return ANSIDayZero + ansiDate; }
