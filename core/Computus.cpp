#include "Computus.h"

#include "CalendarMath.h"
#include "Errors.h"
#include "FixedDays.h"
#include "JulianCalendar.h"
#include "QAVKITDateTime.h"

namespace {

struct MonthDay {
  int Month;
  int Day;
};

// Gregorian computus (the Meeus/Jones/Butcher form); every quotient is of non-negative values
// for years 1..9999, where 32-bit arithmetic suffices. Other years are computed in 64 bits so
// that nothing overflows.
template <class Int> constexpr MonthDay GregorianEaster(Int year) {
  const Int g = year % 19;
  const Int c = year / 100;
  const Int h = (c - c / 4 - (8 * c + 13) / 25 + 19 * g + 15) % 30;
  const Int i = h - (h / 28) * (1 - (29 / (h + 1)) * ((21 - g) / 11));
  const Int j = (year + year / 4 + i + 2 - c + c / 4) % 7;
  const Int l = i - j;
  const Int month = 3 + (l + 40) / 44;
  return {static_cast<int>(month), static_cast<int>(l + 28 - 31 * (month / 4))};
}
static_assert(GregorianEaster(2012).Month == 4 && GregorianEaster(2012).Day == 8);
static_assert(GregorianEaster(1818).Month == 3 && GregorianEaster(1818).Day == 22);
static_assert(GregorianEaster(std::int64_t{1818}).Day == 22);

// Julian computus (Meeus): the Orthodox Easter in the Julian calendar.
constexpr MonthDay JulianEaster(std::int64_t year) {
  const std::int64_t a = year % 4;
  const std::int64_t b = year % 7;
  const std::int64_t c = year % 19;
  const std::int64_t d = (19 * c + 15) % 30;
  const std::int64_t e = (2 * a + 4 * b - d + 34) % 7;
  return {static_cast<int>((d + e + 114) / 31), static_cast<int>((d + e + 114) % 31 + 1)};
}
static_assert(JulianEaster(2012).Month == 4 && JulianEaster(2012).Day == 2);

} // namespace

int GoldenNumber(int year) { return static_cast<int>(FloorMod(year, 19)) + 1; }

int Epact(int year) {
  const std::int64_t century = FloorQuot(year, 100) + 1;
  const std::int64_t epact = FloorMod(11 * (GoldenNumber(year) - 1), 30) +
                             FloorQuot(8 * century + 5, 25) - FloorQuot(3 * century, 4) + 8;
  return static_cast<int>(FloorMod(epact - 1, 30)) + 1;
}

int GregorianEasterFixed(int year) {
  const MonthDay easter = GregorianEaster(std::int64_t{year});
  return GregorianToFixed(year, easter.Month, easter.Day);
}

int JulianEasterFixed(int year) {
  const MonthDay easter = JulianEaster(year);
  return JulianToFixed(year, easter.Month, easter.Day);
}

// Easter falls between 22 March and 25 April, so it is counted from 1 March, whose fixed day
// in a positive year y is 365 y + y/4 - y/100 + y/400 - 305 (the leap day before it included).
TDateTime EasterSundayOf(int year) {
  if (year < 1 || year > 9999)
    throw EConvertError(ResText::InvalidDateEncode);
  const MonthDay easter = GregorianEaster(year);
  const int march1 = 365 * year + year / 4 - year / 100 + year / 400 - 305;
  const int dayOfMarch = easter.Month == 3 ? easter.Day : 31 + easter.Day;
  return march1 + dayOfMarch - 1 - FixedOfDayZero;
}

TDateTime EasterSundayOfDate(TDateTime date) { return EasterSundayOf(YearOfDateInt(date)); }

TDateTime GoodFridayOf(int year) { return EasterSundayOf(year) - 2; }
