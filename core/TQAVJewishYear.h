#pragma once

#include "TQAVYear.h"

// A Gregorian year with the four Jewish festivals that begin in it, shown in the Gregorian or
// (UseGregorian off) the Julian calendar. With SunsetDate each is the civil day on whose
// evening the festival begins.
class TQAVJewishYear : public TQAVYear {
public:
  TQAVJewishYear();
  explicit TQAVJewishYear(int year);

  bool GetSunsetDate() const;
  void SetSunsetDate(bool value);

  std::string Passover() const;
  void PassoverAsYMD(int& year, int& month, int& day, int& dow) const;
  TDateTime PassoverAsDateTime() const;
  std::string RoshHashanah() const;
  void RoshHashanahAsYMD(int& year, int& month, int& day, int& dow) const;
  TDateTime RoshHashanahAsDateTime() const;
  std::string YomKippur() const;
  void YomKippurAsYMD(int& year, int& month, int& day, int& dow) const;
  TDateTime YomKippurAsDateTime() const;
  // Hanukkah of a late year can begin in January of the next (from 3032 on).
  std::string Hanukkah() const;
  void HanukkahAsYMD(int& year, int& month, int& day, int& dow) const;
  TDateTime HanukkahAsDateTime() const;

private:
  bool fSunsetDate = false;
};
