#pragma once

#include "CalColors.h"

// What a calendar panel knows about one day cell when it chooses the cell's colours.
struct TCalDayFacts {
  bool Navigation = false; // the "<<<" or ">>>" cell
  bool OtherMonth = false;
  bool Special = false; // a special day of the shown month (SpecialDayOn)
  bool Unavailable = false;
  bool InDateList = false;
  bool WeekEnd = false; // the column's weekday is a week-end day
  bool Current = false;
};

struct TCalCellLook {
  TCalColor Background;
  TCalColor Font;

  friend bool operator==(const TCalCellLook&, const TCalCellLook&) = default;
};

// The colours of a day cell by the panel's order of precedence. The current day takes the
// selected colours when alwaysShowCurrent holds or no other mark would be hidden by them.
TCalCellLook DayCellLook(const TCalDayFacts& facts, bool alwaysShowCurrent);
// A heading cell over a day column.
TCalCellLook HeadingCellLook(bool weekEnd);
