#pragma once

#include "TQAVYear.h"

// A year with the Christian feasts. Easter and the days counted from it, and Advent, follow the
// Gregorian computus in the Gregorian calendar, or with UseGregorian off the Julian computus in
// the Julian calendar (the Orthodox dates); their AsDateTime forms are always the Gregorian
// feasts.
class TQAVChristianYear : public TQAVYear {
public:
  TQAVChristianYear();
  explicit TQAVChristianYear(int year);

  void SetYear(int value) override;

  std::string ChristmasDay() const;
  void ChristmasDayAsYMD(int& year, int& month, int& day, int& dow) const;
  TDateTime ChristmasDayAsDateTime() const;
  std::string Epiphany() const;
  void EpiphanyAsYMD(int& year, int& month, int& day, int& dow) const;
  TDateTime EpiphanyAsDateTime() const;
  std::string EasterSunday() const;
  void EasterSundayAsYMD(int& year, int& month, int& day, int& dow) const;
  TDateTime EasterSundayAsDateTime() const;
  std::string GoodFriday() const;
  void GoodFridayAsYMD(int& year, int& month, int& day, int& dow) const;
  TDateTime GoodFridayAsDateTime() const;
  std::string MaundyThursday() const;
  void MaundyThursdayAsYMD(int& year, int& month, int& day, int& dow) const;
  TDateTime MaundyThursdayAsDateTime() const;
  std::string AshWednesday() const;
  void AshWednesdayAsYMD(int& year, int& month, int& day, int& dow) const;
  TDateTime AshWednesdayAsDateTime() const;
  std::string AscensionDay() const;
  void AscensionDayAsYMD(int& year, int& month, int& day, int& dow) const;
  TDateTime AscensionDayAsDateTime() const;
  std::string Pentecost() const;
  void PentecostAsYMD(int& year, int& month, int& day, int& dow) const;
  TDateTime PentecostAsDateTime() const;
  // The Sunday nearest 30 November.
  std::string AdventStart() const;
  void AdventStartAsYMD(int& year, int& month, int& day, int& dow) const;
  TDateTime AdventStartAsDateTime() const;
  std::string ReformationDay() const;
  void ReformationDayAsYMD(int& year, int& month, int& day, int& dow) const;
  TDateTime ReformationDayAsDateTime() const;
  std::string AllSaintsDay() const;
  void AllSaintsDayAsYMD(int& year, int& month, int& day, int& dow) const;
  TDateTime AllSaintsDayAsDateTime() const;

private:
  // Fixed days of Easter Sunday by the Gregorian and by the Julian computus.
  int fEasterSundayG = 0;
  int fEasterSundayJ = 0;

  // The fixed day of a feast `offset` days from Easter, in the object's calendar.
  int EasterBased(int offset) const;
  // The fixed day of the first Sunday of Advent in the calendar given.
  int AdventFixed(bool gregorian) const;
};
