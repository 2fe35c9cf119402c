/*
 * Copies the calendar preferences onto a calendar panel: ISO mode, the day, weekend, week-number
 * and special colours, and the font family.
 */
#include "ApplyCalPanelPreferences.h"

#include "GenPref.h"
#include "QAVCalPanel.h"

void ApplyCalPanelPreferences(TQAVCalPanel& panel, const TPreferences& prefs) {
  panel.SetISOMode(prefs.CalISOMode);
  // Starts from the panel's current colours, so an entry not named here keeps its value, and hands
  // them back in one SetColors call.
  TQAVCalColors colors = panel.Colors();
  colors[TCalColor::Day] = prefs.DayColour;
  colors[TCalColor::DayFont] = prefs.DayFontColour;
  colors[TCalColor::HeadingFont] = prefs.CalHeadingFontColour;
  colors[TCalColor::OtherMonth] = prefs.OtherMonthColour;
  colors[TCalColor::Selected] = prefs.SelectedDayColour;
  colors[TCalColor::SelFont] = prefs.SelectedDayFontColour;
  colors[TCalColor::Special] = prefs.SpecialDayColour;
  colors[TCalColor::SpecialFont] = prefs.SpecialDayFontColour;
  colors[TCalColor::WeekEnd] = prefs.WeekendColour;
  colors[TCalColor::WeekNo] = prefs.WeekNoColour;
  colors[TCalColor::WeekNoFont] = prefs.WeekNoFontColour;
  panel.SetColors(colors);
  // Only the family changes; the panel's font size and style stay.
  QFont font = panel.font();
  font.setFamily(QString::fromStdString(prefs.CalendarFont));
  panel.setFont(font);
}
