/*
 * Gives the dates of ten named days in the object's year by routing each one to a TQAVYear helper.
 * Fixed-date days pass a month and day to ProcessDate2Str, MonthDayAsYMD and ProcessDate2DateTime,
 * which combine them with fYear. Weekday-ruled days first get a TDateTime from the HolidayDates
 * functions for fYear, and their text and YMD forms are then decoded from that value, so every
 * form depends on it being encodable. The calendar is pinned to Gregorian so the fixed dates agree
 * with those Gregorian values.
 */
#include "TQAVNationalYear.h"

#include "HolidayDates.h"
#include "QAVKITDateTime.h"

// Keeps the base defaults: year 0, null and Gregorian.
TQAVNationalYear::TQAVNationalYear() = default;

// The base default constructor runs InitDefaults first; SetYear then stores the year and clears
// the null flag.
TQAVNationalYear::TQAVNationalYear(int year) { SetYear(year); }

// Any argument ends in true, so Date2DOW and the fixed-date forms always use Gregorian day
// numbers.
void TQAVNationalYear::SetUseGregorian(bool) { fGregorian = true; }

// DateText takes the weekday from fYear with the decoded month and day; callers pass dates of
// fYear, so the two years agree.
std::string TQAVNationalYear::WeekdayRuledText(TDateTime date) const {
  int y, m, d;
  DecodeDateInt(date, y, m, d);
  return DateText(y, m, d);
}

// Unlike the fixed-date path, the weekday here comes from the TDateTime itself rather than from
// Date2DOW.
void TQAVNationalYear::WeekdayRuledAsYMD(TDateTime date, int& year, int& month, int& day,
                                         int& dow) const {
  DecodeDateInt(date, year, month, day);
  dow = DayOfWeek(date);
}

// Fixed-date days need no range check for their text and YMD forms; only the AsDateTime form goes
// through EncodeDateChecked.
std::string TQAVNationalYear::AustraliaDay() const { return ProcessDate2Str(1, 26); }
void TQAVNationalYear::AustraliaDayAsYMD(int& year, int& month, int& day, int& dow) const {
  MonthDayAsYMD(1, 26, year, month, day, dow);
}
TDateTime TQAVNationalYear::AustraliaDayAsDateTime() const { return ProcessDate2DateTime(1, 26); }

std::string TQAVNationalYear::ANZACDay() const { return ProcessDate2Str(4, 25); }
void TQAVNationalYear::ANZACDayAsYMD(int& year, int& month, int& day, int& dow) const {
  MonthDayAsYMD(4, 25, year, month, day, dow);
}
TDateTime TQAVNationalYear::ANZACDayAsDateTime() const { return ProcessDate2DateTime(4, 25); }

std::string TQAVNationalYear::CanadaDay() const { return ProcessDate2Str(7, 1); }
void TQAVNationalYear::CanadaDayAsYMD(int& year, int& month, int& day, int& dow) const {
  MonthDayAsYMD(7, 1, year, month, day, dow);
}
TDateTime TQAVNationalYear::CanadaDayAsDateTime() const { return ProcessDate2DateTime(7, 1); }

std::string TQAVNationalYear::IndependenceDayUS() const { return ProcessDate2Str(7, 4); }
void TQAVNationalYear::IndependenceDayUSAsYMD(int& year, int& month, int& day, int& dow) const {
  MonthDayAsYMD(7, 4, year, month, day, dow);
}
TDateTime TQAVNationalYear::IndependenceDayUSAsDateTime() const {
  return ProcessDate2DateTime(7, 4);
}

std::string TQAVNationalYear::Halloween() const { return ProcessDate2Str(10, 31); }
void TQAVNationalYear::HalloweenAsYMD(int& year, int& month, int& day, int& dow) const {
  MonthDayAsYMD(10, 31, year, month, day, dow);
}
TDateTime TQAVNationalYear::HalloweenAsDateTime() const { return ProcessDate2DateTime(10, 31); }

std::string TQAVNationalYear::RemembranceDay() const { return ProcessDate2Str(11, 11); }
void TQAVNationalYear::RemembranceDayAsYMD(int& year, int& month, int& day, int& dow) const {
  MonthDayAsYMD(11, 11, year, month, day, dow);
}
TDateTime TQAVNationalYear::RemembranceDayAsDateTime() const {
  return ProcessDate2DateTime(11, 11);
}

// LaborDayUSOf runs for every form, so the text and YMD forms fail outside years 1..9999 just as
// the AsDateTime form does.
std::string TQAVNationalYear::LaborDayUS() const { return WeekdayRuledText(LaborDayUSOf(fYear)); }
void TQAVNationalYear::LaborDayUSAsYMD(int& year, int& month, int& day, int& dow) const {
  WeekdayRuledAsYMD(LaborDayUSOf(fYear), year, month, day, dow);
}
TDateTime TQAVNationalYear::LaborDayUSAsDateTime() const { return LaborDayUSOf(fYear); }

std::string TQAVNationalYear::MemorialDayUS() const {
  return WeekdayRuledText(MemorialDayUSOf(fYear));
}
void TQAVNationalYear::MemorialDayUSAsYMD(int& year, int& month, int& day, int& dow) const {
  WeekdayRuledAsYMD(MemorialDayUSOf(fYear), year, month, day, dow);
}
TDateTime TQAVNationalYear::MemorialDayUSAsDateTime() const { return MemorialDayUSOf(fYear); }

std::string TQAVNationalYear::ThanksgivingDayUS() const {
  return WeekdayRuledText(ThanksgivingUSOf(fYear));
}
void TQAVNationalYear::ThanksgivingDayUSAsYMD(int& year, int& month, int& day, int& dow) const {
  WeekdayRuledAsYMD(ThanksgivingUSOf(fYear), year, month, day, dow);
}
TDateTime TQAVNationalYear::ThanksgivingDayUSAsDateTime() const { return ThanksgivingUSOf(fYear); }

std::string TQAVNationalYear::ThanksgivingDayCan() const {
  return WeekdayRuledText(ThanksgivingCanOf(fYear));
}
void TQAVNationalYear::ThanksgivingDayCanAsYMD(int& year, int& month, int& day, int& dow) const {
  WeekdayRuledAsYMD(ThanksgivingCanOf(fYear), year, month, day, dow);
}
TDateTime TQAVNationalYear::ThanksgivingDayCanAsDateTime() const {
  return ThanksgivingCanOf(fYear);
}
