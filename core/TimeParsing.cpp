#include "TimeParsing.h"

#include "ConversionSettings.h"
#include "Errors.h"
#include "FormatSettings.h"
#include "StrictDateParse.h"
#include "StringHelpers.h"

#include <initializer_list>
#include <optional>
#include <string>

namespace {

enum class Outcome { Time, Empty, Unreadable };

struct Parsed {
  Outcome outcome;
  TDateTime time = 0;
};

struct Rules {
  bool allowFirstLetter;
  bool ignoreCase;   // designators in any letter case
  bool literalForms; // "am", "a.m.", "a.m", "pm", "p.m.", "p.m"
};

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

size_t Find(std::string_view s, std::string_view what, bool ignoreCase) {
  if (what.empty() || what.size() > s.size())
    return std::string::npos;
  if (!ignoreCase)
    return s.find(what);
  for (size_t at = 0; at + what.size() <= s.size(); ++at) {
    size_t i = 0;
    while (i < what.size() && UpperAscii(s[at + i]) == UpperAscii(what[i]))
      ++i;
    if (i == what.size())
      return at;
  }
  return std::string::npos;
}

bool EraseFirst(std::string& s, std::string_view what, bool ignoreCase) {
  const size_t at = Find(s, what, ignoreCase);
  if (at == std::string::npos)
    return false;
  s.erase(at, what.size());
  return true;
}

// The first character of a UTF-8 text, with its continuation bytes.
std::string_view FirstLetter(std::string_view text) {
  size_t end = text.empty() ? 0 : 1;
  while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
    ++end;
  return text.substr(0, end);
}

// Takes the designator, or one of its literal forms, out of the text and tells whether it was
// there. The first letter alone counts only when no full form is found, so that "a.m." is not
// read as "a" followed by ".m.".
bool TakeDesignator(std::string& s, std::string_view designator,
                    std::initializer_list<std::string_view> literals, const Rules& rules) {
  bool noted = EraseFirst(s, designator, rules.ignoreCase);
  if (rules.literalForms) {
    for (const std::string_view literal : literals) {
      if (EraseFirst(s, literal, true)) {
        noted = true;
        break;
      }
    }
  }
  if (!noted && rules.allowFirstLetter)
    noted = EraseFirst(s, FirstLetter(designator), rules.ignoreCase);
  return noted;
}

Parsed ParseTime(std::string_view text, const Rules& rules) {
  const FormatSettings& fs = CurrentFormatSettings();
  std::string s(TrimStr(text));
  if (s.empty())
    return {Outcome::Empty};
  const std::string& tsep = fs.TimeSeparator;
  const std::string& dsep = fs.DecimalSeparator;

  if (IsDigitStr(s) && s.size() == 4)
    s = s.substr(0, 2) + tsep + s.substr(2, 2);
  else if (IsDigitStr(s) && s.size() == 6)
    s = s.substr(0, 2) + tsep + s.substr(2, 2) + tsep + s.substr(4, 2);

  const bool am = TakeDesignator(s, fs.TimeAMString, {"am", "a.m.", "a.m"}, rules);
  const bool pm = TakeDesignator(s, fs.TimePMString, {"pm", "p.m.", "p.m"}, rules);

  std::string unified;
  unified.reserve(s.size() + 8);
  size_t separators = 0;
  for (const char c : s) {
    if (c == '.' || c == ',' || c == ':') {
      // Hours, minutes, seconds, then milliseconds after the third separator.
      unified += ++separators == 3 ? dsep : tsep;
    } else {
      unified += c;
    }
  }
  s = std::string(TrimStr(unified));
  if (!tsep.empty() && s.ends_with(tsep))
    s.resize(s.size() - tsep.size());
  else if (!dsep.empty() && s.ends_with(dsep))
    s.resize(s.size() - dsep.size());
  if (TrimStr(s).empty())
    return {Outcome::Empty};

  // Hour 24 is midnight at the start of the day: "24:30" is 00:30 (but "245" stays unreadable).
  if (s.starts_with("24") && (s.size() == 2 || std::string_view(s).substr(2).starts_with(tsep)))
    s.replace(0, 2, "0");

  if (pm || am) {
    const std::string& designator = pm ? fs.TimePMString : fs.TimeAMString;
    if (designator.empty()) {
      // A locale without designators still reads a typed "pm".
      FormatSettings english = fs;
      english.TimeAMString = "AM";
      english.TimePMString = "PM";
      s += pm ? " PM" : " AM";
      if (const auto time = TryStrictStrToTime(s, english))
        return {Outcome::Time, *time};
      return {Outcome::Unreadable};
    }
    s += " " + designator;
  }
  if (const auto time = TryStrictStrToTime(s, fs))
    return {Outcome::Time, *time};
  return {Outcome::Unreadable};
}

} // namespace

TDateTime StrToTimeFlex(std::string_view text, bool allowFirstLetter) {
  const Parsed parsed = ParseTime(text, {allowFirstLetter, true, true});
  if (parsed.outcome == Outcome::Time)
    return parsed.time;
  if (parsed.outcome == Outcome::Unreadable && RaiseConvertErrors)
    throw EConvertError(ResText::InvalidTime);
  return 0;
}

TDateTime StrToTimeFlexDef(std::string_view text, bool allowFirstLetter, TDateTime def) {
  const Parsed parsed = ParseTime(text, {allowFirstLetter, false, false});
  if (parsed.outcome == Outcome::Time)
    return parsed.time;
  if (parsed.outcome == Outcome::Unreadable && RaiseConvertErrors)
    throw EConvertError(ResText::InvalidTime);
  return def;
}
