/*
 * Computes the Christian feasts for the year held by TQAVYear. SetYear stores the year through the
 * base class and then caches both Easter fixed days, so each Easter-based feast costs one
 * addition. Fixed-date feasts go through the base's month-day helpers, and movable ones through
 * its fixed-day helpers. The text and YMD forms follow fGregorian, while the AsDateTime forms use
 * the Gregorian Easter or Advent.
 */
#include "TQAVChristianYear.h"

#include "Computus.h"
#include "FixedDays.h"
#include "JulianCalendar.h"

namespace {

// Offsets are in days from Easter Sunday. Pentecost, for example, falls seven weeks (49 days)
// after it.
constexpr int GoodFridayOffset = -2;
constexpr int MaundyThursdayOffset = -3;
constexpr int AshWednesdayOffset = -46;
constexpr int AscensionDayOffset = 39;
constexpr int PentecostOffset = 49;

} // namespace

// The cached Easter days stay 0 until SetYear is called.
TQAVChristianYear::TQAVChristianYear() = default;

// Inside the constructor, this call resolves to this class's SetYear, so the Easter days are
// filled in.
TQAVChristianYear::TQAVChristianYear(int year) { SetYear(year); }

void TQAVChristianYear::SetYear(int value) {
  TQAVYear::SetYear(value);
  // The base stores the year first, so both computus calls read fYear as the base left it.
  fEasterSundayG = GregorianEasterFixed(fYear);
  fEasterSundayJ = JulianEasterFixed(fYear);
}

int TQAVChristianYear::EasterBased(int offset) const {
  // The cache matching the object's calendar is chosen here, so every text and YMD feast follows
  // fGregorian.
  return (fGregorian ? fEasterSundayG : fEasterSundayJ) + offset;
}

// With A = 30 November and w its weekday: Sunday to Wednesday look back, Thursday to Saturday
// forward.
int TQAVChristianYear::AdventFixed(bool gregorian) const {
  // The anchor is 30 November, counted in the calendar given rather than in fGregorian.
  const int a = gregorian ? GregorianToFixed(fYear, 11, 30) : JulianToFixed(fYear, 11, 30);
  const int w = DayOfWeekFromFixed(a);
  // The two candidates lie seven days apart: w = 4 gives a - 3, and w = 5 gives a + 3.
  return w <= 4 ? a - w + 1 : a - w + 8;
}

std::string TQAVChristianYear::ChristmasDay() const { return ProcessDate2Str(12, 25); }
void TQAVChristianYear::ChristmasDayAsYMD(int& year, int& month, int& day, int& dow) const {
  MonthDayAsYMD(12, 25, year, month, day, dow);
}
TDateTime TQAVChristianYear::ChristmasDayAsDateTime() const { return ProcessDate2DateTime(12, 25); }

std::string TQAVChristianYear::Epiphany() const { return ProcessDate2Str(1, 6); }
void TQAVChristianYear::EpiphanyAsYMD(int& year, int& month, int& day, int& dow) const {
  MonthDayAsYMD(1, 6, year, month, day, dow);
}
TDateTime TQAVChristianYear::EpiphanyAsDateTime() const { return ProcessDate2DateTime(1, 6); }

std::string TQAVChristianYear::EasterSunday() const { return FixedDayText(EasterBased(0)); }
void TQAVChristianYear::EasterSundayAsYMD(int& year, int& month, int& day, int& dow) const {
  FixedDayAsYMD(EasterBased(0), year, month, day, dow);
}
TDateTime TQAVChristianYear::EasterSundayAsDateTime() const {
  // This uses the Gregorian Easter whatever fGregorian says, as do the other AsDateTime forms
  // below.
  return FixedDayAsDateTime(fEasterSundayG);
}

std::string TQAVChristianYear::GoodFriday() const {
  return FixedDayText(EasterBased(GoodFridayOffset));
}
void TQAVChristianYear::GoodFridayAsYMD(int& year, int& month, int& day, int& dow) const {
  FixedDayAsYMD(EasterBased(GoodFridayOffset), year, month, day, dow);
}
TDateTime TQAVChristianYear::GoodFridayAsDateTime() const {
  return FixedDayAsDateTime(fEasterSundayG + GoodFridayOffset);
}

std::string TQAVChristianYear::MaundyThursday() const {
  return FixedDayText(EasterBased(MaundyThursdayOffset));
}
void TQAVChristianYear::MaundyThursdayAsYMD(int& year, int& month, int& day, int& dow) const {
  FixedDayAsYMD(EasterBased(MaundyThursdayOffset), year, month, day, dow);
}
TDateTime TQAVChristianYear::MaundyThursdayAsDateTime() const {
  return FixedDayAsDateTime(fEasterSundayG + MaundyThursdayOffset);
}

std::string TQAVChristianYear::AshWednesday() const {
  return FixedDayText(EasterBased(AshWednesdayOffset));
}
void TQAVChristianYear::AshWednesdayAsYMD(int& year, int& month, int& day, int& dow) const {
  FixedDayAsYMD(EasterBased(AshWednesdayOffset), year, month, day, dow);
}
TDateTime TQAVChristianYear::AshWednesdayAsDateTime() const {
  return FixedDayAsDateTime(fEasterSundayG + AshWednesdayOffset);
}

std::string TQAVChristianYear::AscensionDay() const {
  return FixedDayText(EasterBased(AscensionDayOffset));
}
void TQAVChristianYear::AscensionDayAsYMD(int& year, int& month, int& day, int& dow) const {
  FixedDayAsYMD(EasterBased(AscensionDayOffset), year, month, day, dow);
}
TDateTime TQAVChristianYear::AscensionDayAsDateTime() const {
  return FixedDayAsDateTime(fEasterSundayG + AscensionDayOffset);
}

std::string TQAVChristianYear::Pentecost() const {
  return FixedDayText(EasterBased(PentecostOffset));
}
void TQAVChristianYear::PentecostAsYMD(int& year, int& month, int& day, int& dow) const {
  FixedDayAsYMD(EasterBased(PentecostOffset), year, month, day, dow);
}
TDateTime TQAVChristianYear::PentecostAsDateTime() const {
  return FixedDayAsDateTime(fEasterSundayG + PentecostOffset);
}

std::string TQAVChristianYear::AdventStart() const { return FixedDayText(AdventFixed(fGregorian)); }
void TQAVChristianYear::AdventStartAsYMD(int& year, int& month, int& day, int& dow) const {
  FixedDayAsYMD(AdventFixed(fGregorian), year, month, day, dow);
}
TDateTime TQAVChristianYear::AdventStartAsDateTime() const {
  // AdventFixed(true) forces the Gregorian calendar here, while the text and YMD forms pass
  // fGregorian.
  return FixedDayAsDateTime(AdventFixed(true));
}

std::string TQAVChristianYear::ReformationDay() const { return ProcessDate2Str(10, 31); }
void TQAVChristianYear::ReformationDayAsYMD(int& year, int& month, int& day, int& dow) const {
  MonthDayAsYMD(10, 31, year, month, day, dow);
}
TDateTime TQAVChristianYear::ReformationDayAsDateTime() const {
  return ProcessDate2DateTime(10, 31);
}

std::string TQAVChristianYear::AllSaintsDay() const { return ProcessDate2Str(11, 1); }
void TQAVChristianYear::AllSaintsDayAsYMD(int& year, int& month, int& day, int& dow) const {
  MonthDayAsYMD(11, 1, year, month, day, dow);
}
TDateTime TQAVChristianYear::AllSaintsDayAsDateTime() const { return ProcessDate2DateTime(11, 1); }
