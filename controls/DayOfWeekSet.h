#pragma once

#include <initializer_list>

enum class TQAVDayOfWeek {
  dowSunday,
  dowMonday,
  dowTuesday,
  dowWednesday,
  dowThursday,
  dowFriday,
  dowSaturday
};

// A set of weekdays, such as the week-end days of a calendar.
class TQAVDOWSet {
public:
  constexpr TQAVDOWSet() = default;
  constexpr TQAVDOWSet(std::initializer_list<TQAVDayOfWeek> days) {
    for (const TQAVDayOfWeek day : days)
      Include(day);
  }

  constexpr bool Contains(TQAVDayOfWeek day) const { return (fBits & Bit(day)) != 0; }
  // By day of week, 1 = Sunday .. 7 = Saturday; false outside that range.
  constexpr bool ContainsDOW(int dow) const {
    return dow >= 1 && dow <= 7 && Contains(static_cast<TQAVDayOfWeek>(dow - 1));
  }
  constexpr void Include(TQAVDayOfWeek day) { fBits |= Bit(day); }
  constexpr void Exclude(TQAVDayOfWeek day) { fBits &= ~Bit(day); }

  friend constexpr bool operator==(TQAVDOWSet, TQAVDOWSet) = default;

private:
  static constexpr unsigned Bit(TQAVDayOfWeek day) { return 1u << static_cast<unsigned>(day); }

  unsigned fBits = 0;
};

// Sunday and Saturday.
inline constexpr TQAVDOWSet DefaultWeekEndDays{TQAVDayOfWeek::dowSunday,
                                               TQAVDayOfWeek::dowSaturday};

static_assert(DefaultWeekEndDays.ContainsDOW(1) && DefaultWeekEndDays.ContainsDOW(7) &&
              !DefaultWeekEndDays.ContainsDOW(2));
