#pragma once

class TNavigationBar;

// Tags of the main window's navigation items: 1..6 are module numbers of the calculation
// screens, 101 the Durations tool, 201..205 the preference screens, 302..305 the information
// items.
namespace NavTag {
inline constexpr int CalculationsPanel = 100;
inline constexpr int YearCalcs = 1;
inline constexpr int DateCalcs = 2;
inline constexpr int DateTimeRangeCalcs = 3;
inline constexpr int DateRangeCalcs = 4;
inline constexpr int TimeZones = 5;
inline constexpr int DateTimeCalcs = 6;
inline constexpr int Durations = 101;
inline constexpr int OptionsUI = 201;
inline constexpr int OptionsPrinting = 202;
inline constexpr int OptionsHints = 203;
inline constexpr int OptionsUpdates = 204;
inline constexpr int OptionsCalendar = 205;
inline constexpr int Readme = 302;
inline constexpr int Whatsnew = 303;
inline constexpr int Help = 304;
inline constexpr int About = 305;
} // namespace NavTag

// Fills the bar with the Calculations, Tools, Setup and Info panels and their items.
void BuildMainNavigation(TNavigationBar& bar);
