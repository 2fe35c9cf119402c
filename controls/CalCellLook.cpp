/*
 * Chooses a calendar cell's background and font roles from the facts about it. Background and font
 * each follow their own order of precedence.
 */
#include "CalCellLook.h"

TCalCellLook DayCellLook(const TCalDayFacts& facts, bool alwaysShowCurrent) {
  // Navigation cells ignore every other fact and take only the week-end shading.
  if (facts.Navigation)
    return {facts.WeekEnd ? TCalColor::WeekEnd : TCalColor::Day, TCalColor::DayFont};
  const bool marked = facts.Special || facts.Unavailable || facts.InDateList;
  // A current day that is also in the date list shows the DateList colours unless
  // alwaysShowCurrent is set.
  if (facts.Current && (alwaysShowCurrent || !marked))
    return {TCalColor::Selected, TCalColor::SelFont};
  TCalCellLook look{TCalColor::Day, TCalColor::DayFont};
  if (facts.Special)
    look.Background = TCalColor::Special;
  else if (facts.Unavailable)
    look.Background = TCalColor::Unavailable;
  else if (facts.InDateList)
    look.Background = TCalColor::DateList;
  else if (facts.WeekEnd)
    look.Background = TCalColor::WeekEnd;
  // The other-month font outranks every mark, while the background still shows the mark.
  if (facts.OtherMonth)
    look.Font = TCalColor::OtherMonth;
  else if (facts.Special)
    look.Font = TCalColor::SpecialFont;
  else if (facts.Unavailable)
    look.Font = TCalColor::UnavailableFont;
  else if (facts.InDateList)
    look.Font = TCalColor::DateListFont;
  return look;
}

TCalCellLook HeadingCellLook(bool weekEnd) {
  return {weekEnd ? TCalColor::WeekEnd : TCalColor::Day, TCalColor::HeadingFont};
}
