#include "DateDifferences.h"

#include "QAVKITDateTime.h"

#include <algorithm>
#include <initializer_list>

namespace {

struct Civil {
  int year, month, day;
};

Civil CivilOf(int dayNumber) {
  Word y, m, d;
  DecodeDateFast(dayNumber, y, m, d);
  return {y, m, d};
}

// Years, months and days from the earlier date a to the later date b. A short final month
// borrows the length of a's month.
void CalendarSpan(Civil a, Civil b, int& years, int& months, int& days) {
  years = b.year - a.year;
  int laterMonth = b.month;
  if (laterMonth < a.month) {
    --years;
    laterMonth += 12;
  }
  months = laterMonth - a.month;
  if (b.day >= a.day) {
    days = b.day - a.day;
    return;
  }
  if (months <= 0) {
    --years;
    months = 11;
  } else {
    --months;
  }
  days = DaysInMonthOf(a.month, a.year) + b.day - a.day;
}

// Minutes since midnight, from the hour and minute fields only.
int MinuteOfDay(TDateTime date) {
  Word h, m, s, ms;
  SafeDecodeTime(date, h, m, s, ms);
  return h * 60 + m;
}

// A backward span shows its sign on its first non-zero component.
void NegateFirstNonZero(std::initializer_list<int*> components) {
  for (int* c : components) {
    if (*c != 0) {
      *c = -*c;
      return;
    }
  }
}

} // namespace

int DaysApart(TDateTime endDate, TDateTime startDate) {
  return DayNumber(endDate) - DayNumber(startDate);
}

int WeeksApart(TDateTime endDate, TDateTime startDate) { return DaysApart(endDate, startDate) / 7; }

double ExactDaysApart(TDateTime endDate, TDateTime startDate) {
  if (SameDateTime(endDate, startDate))
    return 0;
  return DateTimeToLinear(endDate) - DateTimeToLinear(startDate);
}

double ExactWeeksApart(TDateTime endDate, TDateTime startDate) {
  return ExactDaysApart(endDate, startDate) / 7;
}

double ExactHoursApart(TDateTime endDate, TDateTime startDate) {
  return ExactDaysApart(endDate, startDate) * 24;
}

double ExactMinutesApart(TDateTime endDate, TDateTime startDate) {
  return ExactDaysApart(endDate, startDate) * 24 * 60;
}

void YMDApart(TDateTime endDate, TDateTime startDate, int& years, int& months, int& days) {
  const int endDay = DayNumber(endDate);
  const int startDay = DayNumber(startDate);
  CalendarSpan(CivilOf(std::min(endDay, startDay)), CivilOf(std::max(endDay, startDay)), years,
               months, days);
}

void YMDHMApart(TDateTime endDate, TDateTime startDate, int& years, int& months, int& days,
                int& hours, int& minutes) {
  const bool backward = DateTimeToLinear(startDate) > DateTimeToLinear(endDate);
  const TDateTime earlier = backward ? endDate : startDate;
  const TDateTime later = backward ? startDate : endDate;
  const Civil from = CivilOf(DayNumber(earlier));
  CalendarSpan(from, CivilOf(DayNumber(later)), years, months, days);
  int span = MinuteOfDay(later) - MinuteOfDay(earlier);
  if (span < 0) {
    // The later time of day is earlier: one day goes into the hours. With no whole day to
    // take, the later date steps back a day and the calendar span is counted from there.
    span += 24 * 60;
    if (days > 0)
      --days;
    else
      CalendarSpan(from, CivilOf(DayNumber(later) - 1), years, months, days);
  }
  hours = span / 60;
  minutes = span % 60;
  if (backward)
    NegateFirstNonZero({&years, &months, &days, &hours, &minutes});
}

void DHMApart(TDateTime endDate, TDateTime startDate, int& days, int& hours, int& minutes) {
  const double span = DateTimeToLinear(endDate) - DateTimeToLinear(startDate);
  days = DayNumber(span);
  Word h, m, s, ms;
  SafeDecodeTime(span, h, m, s, ms);
  hours = h;
  minutes = m;
  if (s + ms / 1000.0 > 30)
    ++minutes;
  if (minutes == 60) {
    minutes = 0;
    ++hours;
  }
  if (hours == 24) {
    // A full day rounded up moves Days one further from zero, in the direction of the span.
    hours = 0;
    days += span < 0 ? -1 : 1;
  }
}

int Days360Apart(bool european, TDateTime endDate, TDateTime startDate) {
  const int endDay = DayNumber(endDate);
  const int startDay = DayNumber(startDate);
  Civil a = CivilOf(std::min(endDay, startDay));
  Civil b = CivilOf(std::max(endDay, startDay));
  if (european) {
    a.day = std::min(a.day, 30);
    b.day = std::min(b.day, 30);
  } else {
    if (a.day == 31 || (a.month == 2 && a.day == DaysInMonthOf(2, a.year)))
      a.day = 30;
    if (b.day == 31) {
      if (a.day >= 30) {
        b.day = 30;
      } else {
        // The end moves to the first day of the following month.
        b.day = 1;
        if (++b.month > 12) {
          b.month = 1;
          ++b.year;
        }
      }
    }
  }
  const int count = (b.year - a.year) * 360 + (b.month - a.month) * 30 + (b.day - a.day);
  return startDay <= endDay ? count : -count;
}
