#pragma once

#include <array>
#include <string_view>

// The six calculation screens. The module number is the screen's navigation tag and the
// "Module" preference; the host keeps the screens in module order, so module numbers 3 and 6
// do not follow the navigation bar's order.
struct ScreenInfo {
  int Module;
  std::string_view ClassName;
  std::string_view NavigationCaption;
  std::string_view ToolbarTitle; // leading and trailing blank kept
  int HelpContext;
  bool ShowsDecimals; // the "Decimal Places" spin is visible
};

inline constexpr std::array<ScreenInfo, 6> ScreenCatalogue{{
    {1, "TYearCalcsForm", "Year Calculations", " Year Calculations ", 36000, false},
    {2, "TDateCalcsForm", "Date Calculations", " Date Calculations ", 36050, false},
    {3, "TDateTimeCalcsForm", "Date/Time Range Calcs", " Date/Time Range  Calculations ", 36150,
     true},
    {4, "TDateRangeCalcsForm", "Date Range Calculations", " Date Range Calculations ", 36100,
     false},
    {5, "TTimeZonesForm", "Time Zones", " Time Zones ", 36200, false},
    {6, "TDTCalcsForm", "Date/Time Calculations", " Date/Time Calculations ", 36050, true},
}};

// The screen of a module number; a number outside 1..6 gives the Year screen.
const ScreenInfo& ScreenOfModule(int module);
