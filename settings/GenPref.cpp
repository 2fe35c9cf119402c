/*
 * Reads and writes the program's preferences through a configuration store, with one list,
 * VisitPreferences, driving both directions. LoadPreferences passes a Reader that fetches each
 * value using the value in memory as its default, and SavePreferences passes a Writer that stores
 * each value. Each kind of value has a method of the same name in both visitors. Dates travel as
 * "YYYYMMDD" text and the proxy password scrambled and escaped. Both directions first handle the
 * special days' holiday file, and Preferences() holds the single process-wide instance.
 */
#include "GenPref.h"

#include "DateParsing.h"
#include "Errors.h"
#include "FixedDateFormats.h"
#include "LineSafeText.h"
#include "QAVStoreCtrl.h"
#include "ScrambleText.h"

#include <optional>

namespace {

// "YYYYMMDD"; nothing when the text makes no date.
std::optional<TDateTime> DateOfDigitStr(const std::string& text) {
  // DigitStrToDate reports bad text with EConvertError; turning that into an empty result means a
  // bad date never stops the load.
  try {
    return DigitStrToDate(text);
  } catch (const EConvertError&) {
    return std::nullopt;
  }
}

// A date that DateToDigitStr cannot write gives empty text instead of an exception.
std::string DigitStrOrEmpty(TDateTime date) {
  try {
    return DateToDigitStr(date);
  } catch (const EConvertError&) {
    return {};
  }
}

// Every preference in the order in which the configuration file holds them. The visitor
// reads or writes each one; the same table serves both directions.
template <class Prefs, class Visitor> void VisitPreferences(Prefs& p, Visitor& v) {
  // Prefs is TPreferences when loading and const TPreferences when saving. A preference added here
  // needs a visitor method of that kind in both Reader and Writer.
  v.Color("Hint Colour", p.HintColour);
  v.Integer("Hint State", p.HintState);
  v.Integer("Hint Pause", p.HintPause);
  v.Integer("Hint Hide Pause", p.HintHidePause);
  v.Integer("Hint Short Pause", p.HintShortPause);
  v.Color("Hint Font Colour", p.HintFontColour);
  v.Text("Hint Font", p.HintFont);
  v.Integer("Hint Font Size", p.HintFontSize);

  v.Bool("WinMaximized", p.WinMaximized);
  v.Integer("WinLeft", p.WinLeft);
  v.Integer("WinTop", p.WinTop);
  v.Integer("WinWidth", p.WinWidth);
  v.Integer("WinHeight", p.WinHeight);

  v.Color("Read Only Color", p.UIColors.ROColor);
  v.Color("On Focus Color", p.UIColors.FocusColor);
  v.Color("Hot Color", p.UIColors.HotColor);
  v.Bool("Show Focus", p.UIColors.ShowFocus);
  v.Bool("Hot Tracking", p.UIColors.HotTracking);
  v.Color("Grid Color", p.GridColor);
  v.Color("Grid Font Color", p.GridFontColor);
  v.Integer("Grid Font Size", p.GridFontSize);
  v.Text("Grid Font", p.GridFont);
  v.Color("Form Color", p.FormColor);

  // A stored 25 lies outside 0..18 and is ignored, so the value in memory stays; names given
  // without a range accept any number.
  v.Integer("Decimal Places", p.DecimalPlaces, 0, 18);
  v.Bool("Calc in Radians", p.CalcInRadians);

  v.Text("Printer Font", p.PrinterFont);
  v.Integer("Printer FontSize", p.PrinterFontSize);
  v.Integer("Margin Top", p.MarginTop);
  v.Integer("Margin Bottom", p.MarginBottom);
  v.Integer("Margin Left", p.MarginLeft);

  v.Bool("Trim Trailing Zeroes", p.TrimTrailingZeroes);
  v.Bool("Hide Main Menu", p.HideMainMenu);
  v.Bool("Hide Log", p.HideLog);
  // These four read with the fixed default given here, not with the value in memory.
  v.FixedBool("Prefix Functions", p.Calculator.PrefixFunctions, true);
  v.FixedBool("Precedence", p.Calculator.Precedence, true);
  v.FixedBool("Thousands Separators", p.Calculator.ThousandsSeparators, true);
  v.FixedBool("Lakh Formatting", p.Calculator.LakhFormatting, false);

  v.Bool("Cal ISOMode", p.CalISOMode);
  v.Color("Day Colour", p.DayColour);
  v.Color("Day Font Colour", p.DayFontColour);
  v.Color("Weekend Colour", p.WeekendColour);
  v.Color("WeekNo Colour", p.WeekNoColour);
  v.Color("WeekNo Font Colour", p.WeekNoFontColour);
  v.Color("Cal Heading Font Colour", p.CalHeadingFontColour);
  v.Color("Other Month Colour", p.OtherMonthColour);
  v.Color("Selected Day Colour", p.SelectedDayColour);
  v.Color("Selected Day Font Colour", p.SelectedDayFontColour);
  v.Color("Special Day Colour", p.SpecialDayColour);
  v.Color("Special Day Font Colour", p.SpecialDayFontColour);
  v.Text("Calendar Font", p.CalendarFont);

  v.Bool("Update Check", p.UpdateCheck);
  v.DigitDate("Last Update", p.LastUpdate);
  v.Bool("Browser Default", p.BrowserDefault);
  v.Bool("UseProxy", p.UseProxy);
  v.Text("Proxy Name", p.ProxyName);
  v.Text("Proxy User", p.ProxyUser);
  v.Password("Proxy Password", p.ProxyPassword);
  v.Integer("Proxy Port", p.ProxyPort);

  v.Integer("Log Lines", p.LogLines, 0, 100);
  v.Integer("Module", p.Module, 1, 6);
}

// Passed as both bounds it means no range, because Integer treats equal bounds as no limit; a
// range of one single value therefore cannot be expressed.
constexpr int NoLimit = 0;

struct Reader {
  TQAVStoreCtrl& store;

  void Color(const char* name, TColor& value) { value = store.ReadColor(name, value); }
  void Text(const char* name, std::string& value) { value = store.ReadString(name, value); }
  void Bool(const char* name, bool& value) { value = store.ReadBool(name, value); }
  void FixedBool(const char* name, bool& value, bool fixedDefault) {
    value = store.ReadBool(name, fixedDefault);
  }
  // A number outside the range the program can use keeps the value in memory.
  void Integer(const char* name, int& value, int low = NoLimit, int high = NoLimit) {
    const int read = store.ReadInteger(name, value);
    // For "Log Lines" (0..100) a stored 150 keeps the 4 in memory, while a stored 100 is taken.
    if (low == high || (read >= low && read <= high))
      value = read;
  }
  void DigitDate(const char* name, TDateTime& value) {
    // When the name is missing, the default is the current date's digits, so the value stays.
    // Stored text that makes no date leads to value_or, which also keeps the value.
    value = DateOfDigitStr(store.ReadString(name, DigitStrOrEmpty(value))).value_or(value);
  }
  // Stored scrambled, in the line-safe form, since scrambling can produce a line break.
  void Password(const char* name, std::string& value) {
    // The key is fetched once, so scrambling the default and turning the stored text back use the
    // same key.
    const std::string key = PasswordScrambleKey();
    // The default is the current value in its stored form. The same ScrambleText call with the
    // same key turns stored text back, so a missing entry yields the value already in memory.
    const std::string stored = store.ReadString(name, ToLineSafe(ScrambleText(value, key)));
    value = ScrambleText(FromLineSafe(stored), key);
  }
};

struct Writer {
  TQAVStoreCtrl& store;

  void Color(const char* name, TColor value) { store.WriteColor(name, value); }
  void Text(const char* name, const std::string& value) { store.WriteString(name, value); }
  void Bool(const char* name, bool value) { store.WriteBool(name, value); }
  // The fixed default matters only when reading; writing stores the value in memory.
  void FixedBool(const char* name, bool value, bool) { store.WriteBool(name, value); }
  // The range applies only when reading; any number is written.
  void Integer(const char* name, int value, int = NoLimit, int = NoLimit) {
    store.WriteInteger(name, value);
  }
  void DigitDate(const char* name, TDateTime value) {
    const std::string digits = DigitStrOrEmpty(value);
    // A date that cannot be written as digits is stored as the digits of date 0 instead of empty
    // text.
    store.WriteString(name, digits.empty() ? DateToDigitStr(0) : digits);
  }
  void Password(const char* name, const std::string& value) {
    store.WriteString(name, ToLineSafe(ScrambleText(value, PasswordScrambleKey())));
  }
};

} // namespace

TPreferences& Preferences() {
  // Constructed with TPreferences' defaults on the first call; every caller gets the same object.
  static TPreferences preferences;
  return preferences;
}

void LoadPreferences(TQAVStoreCtrl& store, TPreferences& prefs) {
  // The holiday file is loaded before any value is read from the store.
  prefs.SpecialDays.LoadSpecialDays();
  Reader reader{store};
  VisitPreferences(prefs, reader);
  // The heading background has no entry of its own; it takes "Form Color" after every load.
  prefs.UIColors.HeadingBkColor = prefs.FormColor;
}

void SavePreferences(TQAVStoreCtrl& store, const TPreferences& prefs) {
  // The special days go to their holiday file, not through the store.
  prefs.SpecialDays.SaveSpecialDays();
  Writer writer{store};
  VisitPreferences(prefs, writer);
}
