/*
 * Computes four Jewish festivals for the stored year. Every call passes fYear and fSunsetDate
 * afresh to that festival's fixed-day function, so nothing cached has to be refreshed when the
 * year or the flag changes. The result is then formatted through the base's text, YMD or TDateTime
 * helper.
 */
#include "TQAVJewishYear.h"

#include "QAVKITJewishDates.h"

TQAVJewishYear::TQAVJewishYear() = default;

// Only the base state is set here, because the festivals are computed on each call.
TQAVJewishYear::TQAVJewishYear(int year) { SetYear(year); }

bool TQAVJewishYear::GetSunsetDate() const { return fSunsetDate; }
// The flag takes effect on the next festival call, with no recomputation needed.
void TQAVJewishYear::SetSunsetDate(bool value) { fSunsetDate = value; }

std::string TQAVJewishYear::Passover() const {
  return FixedDayText(PassoverFixed(fYear, fSunsetDate));
}
void TQAVJewishYear::PassoverAsYMD(int& year, int& month, int& day, int& dow) const {
  FixedDayAsYMD(PassoverFixed(fYear, fSunsetDate), year, month, day, dow);
}
TDateTime TQAVJewishYear::PassoverAsDateTime() const {
  return FixedDayAsDateTime(PassoverFixed(fYear, fSunsetDate));
}

std::string TQAVJewishYear::RoshHashanah() const {
  return FixedDayText(RoshHashanahFixed(fYear, fSunsetDate));
}
void TQAVJewishYear::RoshHashanahAsYMD(int& year, int& month, int& day, int& dow) const {
  FixedDayAsYMD(RoshHashanahFixed(fYear, fSunsetDate), year, month, day, dow);
}
TDateTime TQAVJewishYear::RoshHashanahAsDateTime() const {
  return FixedDayAsDateTime(RoshHashanahFixed(fYear, fSunsetDate));
}

std::string TQAVJewishYear::YomKippur() const {
  return FixedDayText(YomKippurFixed(fYear, fSunsetDate));
}
void TQAVJewishYear::YomKippurAsYMD(int& year, int& month, int& day, int& dow) const {
  FixedDayAsYMD(YomKippurFixed(fYear, fSunsetDate), year, month, day, dow);
}
TDateTime TQAVJewishYear::YomKippurAsDateTime() const {
  return FixedDayAsDateTime(YomKippurFixed(fYear, fSunsetDate));
}

std::string TQAVJewishYear::Hanukkah() const {
  return FixedDayText(HanukkahFixed(fYear, fSunsetDate));
}
void TQAVJewishYear::HanukkahAsYMD(int& year, int& month, int& day, int& dow) const {
  FixedDayAsYMD(HanukkahFixed(fYear, fSunsetDate), year, month, day, dow);
}
TDateTime TQAVJewishYear::HanukkahAsDateTime() const {
  return FixedDayAsDateTime(HanukkahFixed(fYear, fSunsetDate));
}
