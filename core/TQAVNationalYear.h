/*
 * Declares a year class that adds named days to TQAVYear without adding any state. Six of the days
 * are pinned to a month and day, and four are weekday-ruled values computed from the year. Each
 * day has a text, an AsYMD and an AsDateTime member, following the base class's FirstDay and
 * LastDay pattern.
 */
#pragma once

#include "TQAVYear.h"

// A Gregorian year with ten national and popular days. The weekday-ruled ones are defined for
// years 1..9999 only; every form of them raises "Invalid argument to date encode" elsewhere.
class TQAVNationalYear : public TQAVYear {
public:
  TQAVNationalYear();
  // Explicit, so an int is never turned into a year object implicitly; the object is non-null
  // after construction.
  explicit TQAVNationalYear(int year);

  // Always Gregorian: the value is ignored.
  void SetUseGregorian(bool value) override;

  std::string AustraliaDay() const;
  void AustraliaDayAsYMD(int& year, int& month, int& day, int& dow) const;
  TDateTime AustraliaDayAsDateTime() const;
  std::string ANZACDay() const;
  void ANZACDayAsYMD(int& year, int& month, int& day, int& dow) const;
  TDateTime ANZACDayAsDateTime() const;
  std::string CanadaDay() const;
  void CanadaDayAsYMD(int& year, int& month, int& day, int& dow) const;
  TDateTime CanadaDayAsDateTime() const;
  std::string IndependenceDayUS() const;
  void IndependenceDayUSAsYMD(int& year, int& month, int& day, int& dow) const;
  TDateTime IndependenceDayUSAsDateTime() const;
  std::string Halloween() const;
  void HalloweenAsYMD(int& year, int& month, int& day, int& dow) const;
  TDateTime HalloweenAsDateTime() const;
  std::string RemembranceDay() const;
  void RemembranceDayAsYMD(int& year, int& month, int& day, int& dow) const;
  TDateTime RemembranceDayAsDateTime() const;
  std::string LaborDayUS() const;
  void LaborDayUSAsYMD(int& year, int& month, int& day, int& dow) const;
  TDateTime LaborDayUSAsDateTime() const;
  std::string MemorialDayUS() const;
  void MemorialDayUSAsYMD(int& year, int& month, int& day, int& dow) const;
  TDateTime MemorialDayUSAsDateTime() const;
  std::string ThanksgivingDayUS() const;
  void ThanksgivingDayUSAsYMD(int& year, int& month, int& day, int& dow) const;
  TDateTime ThanksgivingDayUSAsDateTime() const;
  std::string ThanksgivingDayCan() const;
  void ThanksgivingDayCanAsYMD(int& year, int& month, int& day, int& dow) const;
  TDateTime ThanksgivingDayCanAsDateTime() const;

private:
  // Turns a weekday-ruled TDateTime into display text using the object's era, order and name
  // settings.
  std::string WeekdayRuledText(TDateTime date) const;
  // Fills the four out-values from a weekday-ruled TDateTime.
  void WeekdayRuledAsYMD(TDateTime date, int& year, int& month, int& day, int& dow) const;
};
