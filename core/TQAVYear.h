#pragma once

#include "EraDates.h"
#include "EraYears.h"
#include "TDateTime.h"

#include <functional>
#include <string>

// A year that knows its days: one year number (astronomical, so BC years are 0 and below) read
// in the Gregorian or the Julian calendar. Every named day comes in three forms: the display
// text, AsYMD (year, month, day and weekday 1 = Sunday .. 7) and AsDateTime (a Gregorian date
// value, "Invalid argument to date encode" outside years 1..9999).
class TQAVYear {
public:
  using TNotifyEvent = std::function<void(TQAVYear& sender)>;

  // The value Year reads while the object is null.
  static constexpr int NullYear = -999999;

  TQAVYear();
  explicit TQAVYear(int year);
  virtual ~TQAVYear() = default;

  virtual int GetYear() const;
  virtual void SetYear(int value);
  virtual bool GetUseGregorian() const;
  virtual void SetUseGregorian(bool value);
  virtual std::string GetAsString() const;
  virtual void SetAsString(const std::string& value);
  virtual bool GetNull() const;
  virtual void SetNull(bool value);
  virtual std::string GetNullStr() const;
  virtual void SetNullStr(const std::string& value);
  virtual void SetEraAbbrev(TEraAbbrev value);
  virtual TEraAbbrev GetEraAbbrev() const;
  virtual void SetCustomBCE(const std::string& value);
  virtual std::string GetCustomBCE() const;
  virtual void SetCustomCE(const std::string& value);
  virtual std::string GetCustomCE() const;
  virtual bool GetLongMonth() const;
  virtual void SetLongMonth(bool value);
  virtual bool GetLongDOW() const;
  virtual void SetLongDOW(bool value);
  virtual bool GetInclDOW() const;
  virtual void SetInclDOW(bool value);

  TQAVUniDateOrder GetDateOrder() const;
  void SetDateOrder(TQAVUniDateOrder value);
  // Raised with the object as sender when the null state changes; becoming non-null by setting
  // the year does not raise it.
  void SetOnNullChange(TNotifyEvent handler);

  bool IsLeapYear() const;
  int DaysInYear() const;
  virtual void Now();
  virtual void AddYears(int years);

  int Date2DOW(int month, int day) const;
  std::string ProcessDate2Str(int month, int day) const;
  TDateTime ProcessDate2DateTime(int month, int day) const;

  // 1 January.
  std::string FirstDay() const;
  void FirstDayAsYMD(int& year, int& month, int& day, int& dow) const;
  TDateTime FirstDayAsDateTime() const;
  // 31 December.
  std::string LastDay() const;
  void LastDayAsYMD(int& year, int& month, int& day, int& dow) const;
  TDateTime LastDayAsDateTime() const;
  // The first Monday of January; its text takes the locale's date order.
  int FirstMondayDate() const;
  std::string FirstMonday() const;
  void FirstMondayAsYMD(int& year, int& month, int& day, int& dow) const;
  TDateTime FirstMondayAsDateTime() const;

protected:
  virtual void TextToYear();
  virtual void YearToText();
  virtual void YearChanged();
  virtual void TextChanged();
  virtual std::string DateText(int year, int month, int day) const;
  virtual void InitDefaults();

  // The three forms of a day of the object's year given by month and day.
  void MonthDayAsYMD(int month, int day, int& y, int& m, int& d, int& dow) const;
  // The forms of a day given as a fixed day, written in the object's calendar with the year,
  // month, day and weekday of that day, whichever year it falls in.
  std::string FixedDayText(int fixed) const;
  void FixedDayAsYMD(int fixed, int& y, int& m, int& d, int& dow) const;
  static TDateTime FixedDayAsDateTime(int fixed);

  // Set by InitDefaults.
  int fYear;
  std::string fText;
  bool fNull;
  std::string fNullStr;
  TEraAbbrev fEraAbbrev;
  std::string fCustomBCE;
  std::string fCustomCE;
  bool fLongMonth;
  bool fLongDOW;
  bool fInclDOW;
  bool fGregorian;
  TQAVUniDateOrder fDateOrder;
  TNotifyEvent fOnNullChange;
};
