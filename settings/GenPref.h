#pragma once

#include "CalendarHolidays.h"
#include "TColor.h"
#include "TDateTime.h"

#include <string>

class TQAVStoreCtrl;

// The preferences held by the entry controls' shared colour set (UICtrl); its change copies
// them on to GrpUICtrl.
struct TUIColorSetPrefs {
  TColor ROColor = RGBColor(240, 255, 255);
  TColor FocusColor = RGBColor(255, 255, 128);
  TColor HotColor = RGBColor(0, 255, 255); // aqua
  bool ShowFocus = true;
  bool HotTracking = true;
  TColor HeadingBkColor = RGBColor(255, 251, 240); // follows "Form Color"
};

// The preferences held by the calculator component. Loading starts from these fixed values,
// not from what the component holds.
struct TCalculatorSwitches {
  bool PrefixFunctions = true;
  bool Precedence = true;
  bool ThousandsSeparators = true;
  bool LakhFormatting = false;
};

// Every preference of the program with its default, as the values in memory at start. Names in
// the comments are the value names in the section "Defaults" of the configuration file.
struct TPreferences {
  // Hints
  TColor HintColour = SystemColor(24);     // "Hint Colour": info background
  int HintState = 1;                       // "Hint State": 0 = hints off
  int HintPause = 500;                     // "Hint Pause", ms
  int HintHidePause = 5000;                // "Hint Hide Pause", ms
  int HintShortPause = 50;                 // "Hint Short Pause", ms
  TColor HintFontColour = SystemColor(23); // "Hint Font Colour": info text
  std::string HintFont = "Verdana";        // "Hint Font"
  int HintFontSize = 12;                   // "Hint Font Size", points

  // Main window placement: the last normal placement, and whether it was maximised at exit.
  bool WinMaximized = false;
  int WinLeft = 20;
  int WinTop = 20;
  int WinWidth = 0; // 0 gives the window's minimum width
  int WinHeight = 0;

  // User interface: "Read Only Color", "On Focus Color", "Hot Color", "Show Focus",
  // "Hot Tracking" live in the colour set.
  TUIColorSetPrefs UIColors;
  TColor GridColor = RGBColor(240, 255, 255); // "Grid Color"
  TColor GridFontColor = 0;                   // "Grid Font Color"
  int GridFontSize = 8;                       // "Grid Font Size"
  std::string GridFont = "Arial";             // "Grid Font"
  TColor FormColor = RGBColor(255, 251, 240); // "Form Color": cream

  // Numbers and calculator
  int DecimalPlaces = 2;     // "Decimal Places", 0..18
  bool CalcInRadians = true; // "Calc in Radians"

  // Printing
  std::string PrinterFont = "Courier New"; // "Printer Font"
  int PrinterFontSize = 10;                // "Printer FontSize"
  int MarginTop = 50;                      // "Margin Top"
  int MarginBottom = 50;                   // "Margin Bottom"
  int MarginLeft = 50;                     // "Margin Left"

  // Display switches; "Prefix Functions", "Precedence", "Thousands Separators" and
  // "Lakh Formatting" live in the calculator.
  bool TrimTrailingZeroes = false; // "Trim Trailing Zeroes"
  bool HideMainMenu = false;       // "Hide Main Menu": kept, not used
  bool HideLog = false;            // "Hide Log"
  TCalculatorSwitches Calculator;

  // Calendar colours and font, copied into the calendar component and the calendar panels.
  bool CalISOMode = false;                           // "Cal ISOMode"
  TColor DayColour = SystemColor(5);                 // "Day Colour": window background
  TColor DayFontColour = SystemColor(8);             // "Day Font Colour": window text
  TColor WeekendColour = SystemColor(24);            // "Weekend Colour": info background
  TColor WeekNoColour = RGBColor(240, 255, 255);     // "WeekNo Colour"
  TColor WeekNoFontColour = SystemColor(8);          // "WeekNo Font Colour"
  TColor CalHeadingFontColour = SystemColor(8);      // "Cal Heading Font Colour"
  TColor OtherMonthColour = SystemColor(19);         // "Other Month Colour": inactive caption text
  TColor SelectedDayColour = SystemColor(13);        // "Selected Day Colour": highlight
  TColor SelectedDayFontColour = SystemColor(14);    // "Selected Day Font Colour"
  TColor SpecialDayColour = RGBColor(192, 220, 192); // "Special Day Colour": money green
  TColor SpecialDayFontColour = 0;                   // "Special Day Font Colour"
  std::string CalendarFont = "Verdana";              // "Calendar Font"

  // Updates
  bool UpdateCheck = false;   // "Update Check"
  TDateTime LastUpdate = 0;   // "Last Update", stored as "YYYYMMDD"
  bool BrowserDefault = true; // "Browser Default"
  bool UseProxy = false;      // "UseProxy"
  std::string ProxyName;      // "Proxy Name"
  std::string ProxyUser;      // "Proxy User"
  std::string ProxyPassword;  // "Proxy Password", stored scrambled
  int ProxyPort = 8080;       // "Proxy Port"

  // Log and navigation
  int LogLines = 4; // "Log Lines": log height in text lines, less one; 0..100
  int Module = 1;   // "Module": the calculation screen last chosen, 1..6

  // The special days of the calendar component and their holiday file.
  TQAVSpecialDays SpecialDays;
};

// The process-wide preferences every window reads.
TPreferences& Preferences();

// Loads the holiday file, then reads every preference in table order with the value in memory
// as its default (the calculator switches with their fixed defaults). A value the program
// cannot use (a "Last Update" that is no date, a "Module" outside 1..6) keeps the value in
// memory; the rest of the load goes on.
void LoadPreferences(TQAVStoreCtrl& store, TPreferences& prefs);
// Saves the holiday file, then writes every preference in table order into the store's
// buffer; the store writes its file when flushed or destroyed.
void SavePreferences(TQAVStoreCtrl& store, const TPreferences& prefs);
