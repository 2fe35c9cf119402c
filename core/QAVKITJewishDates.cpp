#include "QAVKITJewishDates.h"

#include "CalendarMath.h"
#include "Errors.h"

#include <algorithm>

std::array<std::array<std::string, 12>, 2> JewishMonthNameSets = {{
    {"Nisan", "Iyyar", "Siwan", "Tammuz", "Av", "Elul", "Tishri", "Marcheshvan", "Kislev", "Tevet",
     "Shevat", "Adar"},
    {"Nissan", "Iyar", "Sivan", "Tamuz", "Ab", "Elul", "Tishrei", "Marcheshvan", "Kislev", "Tevet",
     "Shvet", "Adar"},
}};
int JewishMonthNameSet = 1;

namespace {

// Fixed day of 1 Tishri of year 1.
constexpr int JewishEpoch = -1373427;

constexpr int Tishri = 7;
constexpr int Adar = 12;
constexpr int AdarII = 13;

constexpr bool IsLeap(std::int64_t year) { return FloorMod(7 * year + 1, 19) < 7; }

// The molad of Tishri: 235 months in 19 years, the molad of year 1 at 12084 parts and a mean
// month of 29 days 13753 parts (25920 parts to a day). 1 Tishri may not fall on Sunday,
// Wednesday or Friday.
constexpr std::int64_t ElapsedDays(std::int64_t year) {
  const std::int64_t months = FloorQuot(235 * year - 234, 19);
  const std::int64_t parts = 12084 + 13753 * months;
  const std::int64_t days = 29 * months + FloorQuot(parts, 25920);
  return FloorMod(3 * (days + 1), 7) < 3 ? days + 1 : days;
}

// The year-length correction from the elapsed days of the year before, the year and the next:
// a year of 356 days starts two days later, a leap year of 382 days that went before makes this
// one start a day later.
constexpr int Correction(std::int64_t before, std::int64_t year, std::int64_t next) {
  if (next - year == 356)
    return 2;
  return year - before == 382 ? 1 : 0;
}

// What one conversion needs to know about a year, computed once from four elapsed-day values.
struct YearFrame {
  std::int64_t Year;
  std::int64_t NewYear; // fixed day of 1 Tishri
  int Length;           // 353..355 or 383..385
  bool Leap;
};

// Elapsed days of years y-1 .. y+2, kept while a search steps from one year to the next.
struct ElapsedWindow {
  std::int64_t Year;
  std::int64_t E[4];

  explicit ElapsedWindow(std::int64_t year) : Year(year) {
    for (int i = 0; i < 4; ++i)
      E[i] = ElapsedDays(year - 1 + i);
  }
  void Next() {
    ++Year;
    E[0] = E[1];
    E[1] = E[2];
    E[2] = E[3];
    E[3] = ElapsedDays(Year + 2);
  }
  std::int64_t NewYear() const { return JewishEpoch + E[1] + Correction(E[0], E[1], E[2]); }
  std::int64_t NextNewYear() const { return JewishEpoch + E[2] + Correction(E[1], E[2], E[3]); }
  YearFrame Frame() const {
    const std::int64_t start = NewYear();
    return {Year, start, static_cast<int>(NextNewYear() - start), IsLeap(Year)};
  }
};

YearFrame FrameOf(std::int64_t year) { return ElapsedWindow(year).Frame(); }

// Nisan, Siwan, Av, Tishri, Shevat and Adar I have 30 days; Marcheshvan 30 only in a year of
// 355 or 385 days, Kislev 29 only in a year of 353 or 383 days.
int MonthLength(const YearFrame& frame, std::int64_t month) {
  if (month == AdarII && !frame.Leap)
    throw EConvertError(ResText::InvalidMonth);
  const bool short29 = month == 2 || month == 4 || month == 6 || month == 10 || month == AdarII ||
                       (month == Adar && !frame.Leap) || (month == 8 && frame.Length % 10 != 5) ||
                       (month == 9 && frame.Length % 10 == 3);
  return short29 ? 29 : 30;
}

int LastMonth(const YearFrame& frame) { return frame.Leap ? AdarII : Adar; }

// Days from 1 Tishri to the first of `month`, counting Tishri .. the last month, then Nisan on.
std::int64_t MonthOffset(const YearFrame& frame, std::int64_t month) {
  std::int64_t offset = 0;
  if (month >= Tishri) {
    const std::int64_t last = std::min<std::int64_t>(month - 1, AdarII);
    for (std::int64_t m = Tishri; m <= last; ++m)
      offset += MonthLength(frame, m);
    // Month numbers past Adar II are not rejected: each counts as 30 days.
    if (month - 1 > AdarII)
      offset += 30 * (month - 1 - AdarII);
    return offset;
  }
  for (int m = Tishri; m <= LastMonth(frame); ++m)
    offset += MonthLength(frame, m);
  for (std::int64_t m = 1; m < month; ++m)
    offset += MonthLength(frame, m);
  return offset;
}

// The year holding `fixed`, searched upward from the mean-year estimate 35975351 / 98496 days,
// which never overshoots; the window carries the elapsed days from one step to the next.
ElapsedWindow WindowOf(std::int64_t fixed) {
  ElapsedWindow window(FloorQuot((fixed - JewishEpoch) * 98496, 35975351));
  while (fixed >= window.NextNewYear())
    window.Next();
  return window;
}

} // namespace

bool IsJewishLeapYear(int year) { return IsLeap(year); }

int JewishElapsedDays(int year) { return static_cast<int>(ElapsedDays(year)); }

int JewishYearLengthCorrection(int year) {
  return Correction(ElapsedDays(std::int64_t{year} - 1), ElapsedDays(year),
                    ElapsedDays(std::int64_t{year} + 1));
}

int JewishNewYear(int year, bool sunsetDate) {
  return static_cast<int>(ElapsedWindow(year).NewYear() - (sunsetDate ? 1 : 0));
}

int DaysInJewishYear(int year) { return FrameOf(year).Length; }

int DaysInJewishMonth(int year, int month) { return MonthLength(FrameOf(year), month); }

int JewishToFixed(int year, int month, int day) {
  const YearFrame frame = FrameOf(year);
  return static_cast<int>(frame.NewYear + MonthOffset(frame, month) + day - 1);
}

int JewishYearFromFixed(int fixed) { return static_cast<int>(WindowOf(fixed).Year); }

CalendarDate FixedToJewish(int fixed) {
  const YearFrame frame = WindowOf(fixed).Frame();
  int dayOfYear = static_cast<int>(fixed - frame.NewYear);
  const int last = LastMonth(frame);
  for (int m = Tishri;; m = m == last ? 1 : m + 1) {
    const int length = MonthLength(frame, m);
    if (dayOfYear < length)
      return {static_cast<int>(frame.Year), m, dayOfYear + 1};
    dayOfYear -= length;
  }
}

CalendarDate DateToJewish(int year, int month, int day) {
  return FixedToJewish(GregorianToFixed(year, month, day));
}

std::string JewishMonthName(int month) {
  if (month < 1 || month > AdarII)
    throw EConvertError(ResText::InvalidMonth);
  if (JewishMonthNameSet != 1 && JewishMonthNameSet != 2)
    return {};
  const auto& names = JewishMonthNameSets[JewishMonthNameSet - 1];
  return month == AdarII ? names[Adar - 1] + " II" : names[month - 1];
}

std::string JewishDateStr(int year, int month, int day) {
  std::string name = JewishMonthName(month);
  if (month == AdarII && !IsLeap(year))
    throw EConvertError(ResText::InvalidMonth);
  return std::to_string(day) + " " + name + " " + std::to_string(year);
}

// Rosh Hashanah begins the Jewish year after the one current on 1 July.
int RoshHashanahFixed(int gregorianYear, bool sunsetDate) {
  const int current = JewishYearFromFixed(GregorianToFixed(gregorianYear, 7, 1));
  return JewishNewYear(current + 1, sunsetDate);
}

// 10 Tishri.
int YomKippurFixed(int gregorianYear, bool sunsetDate) {
  return RoshHashanahFixed(gregorianYear, sunsetDate) + 9;
}

// 15 Nisan of the Jewish year current on 1 January.
int PassoverFixed(int gregorianYear, bool sunsetDate) {
  const int current = JewishYearFromFixed(GregorianToFixed(gregorianYear, 1, 1));
  return JewishToFixed(current, 1, 15) - (sunsetDate ? 1 : 0);
}

// 25 Kislev of the Jewish year that begins in the autumn.
int HanukkahFixed(int gregorianYear, bool sunsetDate) {
  const int current = JewishYearFromFixed(GregorianToFixed(gregorianYear, 1, 1));
  return JewishToFixed(current + 1, 9, 25) - (sunsetDate ? 1 : 0);
}
