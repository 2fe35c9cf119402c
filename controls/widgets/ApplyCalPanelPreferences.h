#pragma once

class TQAVCalPanel;
struct TPreferences;

// The calendar preferences into a calendar panel: "Cal ISOMode", the day, weekend, week-number,
// heading, other-month, selected-day and special-day colours and font colours, and the
// "Calendar Font" name.
void ApplyCalPanelPreferences(TQAVCalPanel& panel, const TPreferences& prefs);
