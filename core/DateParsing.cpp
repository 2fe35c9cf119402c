/*
 * Reads loosely typed dates. ParseDate upper-cases and trims the text, turns a leading sign into a
 * day offset from today, splits bare digit runs, replaces month names with numbers and may drop a
 * weekday name. It then unifies and collapses separators, fills a missing month or year from
 * today, expands a short year and hands the result to the strict parser in the fixed format for
 * the order. FlexWithOrder and FlexDefWithOrder turn the outcome into a date, a default or an
 * exception under RaiseConvertErrors. The public functions take the order from the locale's short
 * date format or from a given format.
 */
#include "DateParsing.h"

#include "ConversionSettings.h"
#include "DateOrder.h"
#include "Errors.h"
#include "FormatSettings.h"
#include "QAVKITConvert.h"
#include "QAVKITDateTime.h"
#include "StrictDateParse.h"
#include "StringHelpers.h"

#include <cmath>
#include <optional>
#include <string>

namespace {

// The outcomes are kept apart because the two callers treat them differently: the Def variant
// returns its default for empty and unreadable text and raises only on a bad offset.
enum class Outcome { Date, Empty, Unreadable, BadOffset };

struct Parsed {
  Outcome outcome;
  TDateTime date = 0;
};

struct Rules {
  int order;
  bool implyHistoric;
  bool removeWeekdays;
  bool stripAllSeparators; // else only one trailing separator goes and leading ones stay
};

// Only ASCII letters change; any other byte is compared as it is.
char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Position of `name` in the upper-cased text, comparing the name's ASCII letters upper-cased.
size_t FindName(std::string_view upperText, std::string_view name) {
  // An empty name would match anywhere, and a name longer than the text cannot fit; the second
  // check also keeps `last` below from wrapping around.
  if (name.empty() || name.size() > upperText.size())
    return std::string::npos;
  const char first = UpperAscii(name[0]);
  const size_t last = upperText.size() - name.size();
  // Candidate positions are those of the name's first letter; the loop ends when find returns npos
  // (larger than `last`) or the name would run past the end.
  for (size_t at = upperText.find(first); at <= last; at = upperText.find(first, at + 1)) {
    size_t i = 1;
    while (i < name.size() && upperText[at + i] == UpperAscii(name[i]))
      ++i;
    if (i == name.size())
      return at;
  }
  return std::string::npos;
}

// Replaces the first of the names found (in table order, index 1 first) and tells whether one was.
template <typename Names>
bool ReplaceFirstName(std::string& s, const Names& names, auto&& replacement) {
  // Entry 0 is skipped because the tables are indexed from 1, and replacement receives that index:
  // for the months, "MARCH" becomes "3".
  for (size_t i = 1; i < names.size(); ++i) {
    const size_t at = FindName(s, names[i]);
    if (at != std::string::npos) {
      s.replace(at, names[i].size(), replacement(i));
      return true;
    }
  }
  return false;
}

bool IsSeparatorChar(char c) {
  return c == '-' || c == '/' || c == '\\' || c == ' ' || c == '.' || c == ',';
}

// Every separator character as the locale's separator.
std::string UnifySeparators(std::string_view s, std::string_view sep) {
  std::string out;
  out.reserve(s.size() + 8);
  // Each of the six separator characters becomes the locale separator: with "/", "1.2-2020"
  // becomes "1/2/2020".
  for (const char c : s) {
    if (IsSeparatorChar(c))
      out += sep;
    else
      out += c;
  }
  return out;
}

// Runs of separators as one.
std::string CollapseSeparators(std::string_view s, std::string_view sep) {
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    // The whole separator is compared, so multi-character separators also collapse: "1//2" becomes
    // "1/2".
    if (s.substr(i, sep.size()) == sep) {
      if (!out.ends_with(sep))
        out += sep;
      i += sep.size();
    } else {
      out += s[i++];
    }
  }
  return out;
}

size_t CountOf(std::string_view s, std::string_view sep) {
  size_t count = 0;
  for (size_t at = s.find(sep); at != std::string_view::npos; at = s.find(sep, at + sep.size()))
    ++count;
  return count;
}

std::string_view FieldAt(std::string_view s, std::string_view sep, size_t index) {
  size_t start = 0;
  // Each step moves past the next separator: in "12/5", index 1 gives "5".
  for (size_t i = 0; i < index; ++i)
    start = s.find(sep, start) + sep.size();
  const size_t end = s.find(sep, start);
  return s.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

// The array is indexed by the order code 0..2, so each entry matches DateOrderCode.
constexpr const char* OrderFormats[] = {"dd/mm/yyyy", "mm/dd/yyyy", "yyyy/mm/dd"};

Parsed ParseDate(std::string_view text, const Rules& rules) {
  const FormatSettings& fs = CurrentFormatSettings();
  std::string s = UpperCaseASCII(TrimStr(text));
  if (s.empty())
    return {Outcome::Empty};

  // A leading sign means days from today, with the fraction dropped: "+10" is ten days ahead and
  // "-1.7" is yesterday. A result that is not finite or falls outside MinDateDay..MaxDateDay is a
  // bad offset.
  if (s.front() == '+' || s.front() == '-') {
    const Extended days = StrToFloatFlex(std::string_view(s).substr(1));
    const Extended date = CurrentDate() + (s.front() == '+' ? 1 : -1) * std::trunc(days);
    if (!std::isfinite(date) || date < MinDateDay || date > MaxDateDay)
      return {Outcome::BadOffset};
    return {Outcome::Date, static_cast<TDateTime>(date)};
  }

  // An empty separator could not split anything: "/" stands in for it.
  const std::string_view sep =
      fs.DateSeparator.empty() ? std::string_view("/") : std::string_view(fs.DateSeparator);
  const bool yearFirst = rules.order == YearMonthDay;
  if (IsDigitStr(s)) {
    const std::string digits = s;
    const std::string sepText(sep);
    // Four digits give two fields ("0503" becomes "05/03"; the year is added later), six give
    // three two-digit fields, and eight give 4-2-2 when the year comes first, otherwise 2-2-4. Any
    // other length is left unsplit.
    if (digits.size() == 4)
      s = digits.substr(0, 2) + sepText + digits.substr(2, 2);
    else if (digits.size() == 6)
      s = digits.substr(0, 2) + sepText + digits.substr(2, 2) + sepText + digits.substr(4, 2);
    else if (digits.size() == 8 && yearFirst)
      s = digits.substr(0, 4) + sepText + digits.substr(4, 2) + sepText + digits.substr(6, 2);
    else if (digits.size() == 8)
      s = digits.substr(0, 2) + sepText + digits.substr(2, 2) + sepText + digits.substr(4, 4);
  } else {
    const auto number = [](size_t month) { return std::to_string(month); };
    // Long names are tried first, because replacing a short name inside a long one would leave its
    // tail behind: "MARCH" would become "3CH".
    if (!ReplaceFirstName(s, fs.LongMonthNames, number))
      ReplaceFirstName(s, fs.ShortMonthNames, number);
    if (rules.removeWeekdays) {
      // A weekday becomes a space, which the separator step below turns into a separator and then
      // collapses.
      const auto blank = [](size_t) { return std::string(" "); };
      if (!ReplaceFirstName(s, fs.LongDayNames, blank))
        ReplaceFirstName(s, fs.ShortDayNames, blank);
    }
    s = std::string(TrimStr(s));
  }

  s = UnifySeparators(s, sep);
  // Separators are stripped from both ends here; otherwise only one trailing separator goes. Text
  // made only of separators ends up empty.
  if (rules.stripAllSeparators) {
    size_t end = s.size();
    while (end >= sep.size() && std::string_view(s).substr(end - sep.size(), sep.size()) == sep)
      end -= sep.size();
    size_t start = 0;
    while (start + sep.size() <= end && std::string_view(s).substr(start, sep.size()) == sep)
      start += sep.size();
    s = s.substr(start, end - start);
  } else if (s.ends_with(sep)) {
    s.resize(s.size() - sep.size());
  }
  if (s.empty())
    return {Outcome::Empty};
  s = CollapseSeparators(s, sep);

  const std::string sepText(sep);
  const size_t separators = CountOf(s, sep);
  Word thisYear = 0, thisMonth = 0, thisDay = 0;
  // Today is decoded only when a field has to be supplied from it.
  if (separators < 2)
    DecodeDateFast(CurrentDate(), thisYear, thisMonth, thisDay);
  // A single field is the day; today's month and year are placed around it by the order, so "15"
  // in day-month-year becomes "15/<month>/<year>".
  if (separators == 0) {
    const std::string month = std::to_string(thisMonth);
    const std::string year = std::to_string(thisYear);
    if (rules.order == DayMonthYear)
      s = s + sepText + month + sepText + year;
    else if (rules.order == MonthDayYear)
      s = month + sepText + s + sepText + year;
    else
      s = year + sepText + month + sepText + s;
  } else if (separators == 1) {
    int year = thisYear;
    // With today in month 6, "25/12" read day-first has month 12 > 6, so it is taken as last
    // year's date.
    if (rules.implyHistoric) {
      const bool dayFirst = rules.order == DayMonthYear;
      const int month = StrToIntSafe(FieldAt(s, sep, dayFirst ? 1 : 0));
      const int day = StrToIntSafe(FieldAt(s, sep, dayFirst ? 0 : 1));
      // A date without a year that is still to come this year is meant as last year's.
      if (month > thisMonth || (month == thisMonth && day > thisDay))
        --year;
    }
    if (yearFirst)
      s = std::to_string(year) + sepText + s;
    else
      s = s + sepText + std::to_string(year);
  } else {
    // The year is the first field, or everything after the second separator read as far as a
    // number goes (so a time after the date is passed over).
    const size_t start = yearFirst ? 0 : s.find(sep, s.find(sep) + sep.size()) + sep.size();
    const size_t end = yearFirst ? s.find(sep) : s.size();
    const std::string_view yearField = std::string_view(s).substr(start, end - start);
    int year = StrToWordSafe(FieldAt(yearField, sep, 0));
    // Under the default cut-off, "98" becomes 1998.
    year = ExpandTwoDigitYear(year);
    // The whole year field is replaced, dropping anything after the year: "1/2/3/4" becomes
    // "1/2/2003".
    s.replace(start, end - start, std::to_string(year));
  }

  if (const auto date = TryStrictStrToDate(s, OrderFormats[rules.order], fs))
    return {Outcome::Date, *date};
  // The strict parser reads the separator from the settings; an empty one was replaced above.
  if (fs.DateSeparator.empty()) {
    FormatSettings withSlash = fs;
    withSlash.DateSeparator = "/";
    if (const auto date = TryStrictStrToDate(s, OrderFormats[rules.order], withSlash))
      return {Outcome::Date, *date};
  }
  return {Outcome::Unreadable};
}

// The message is the resource text, " - ", and then the text exactly as it was given, untrimmed.
[[noreturn]] void RaiseInvalidDate(std::string_view text) {
  throw EConvertError(ResourceText(ResText::InvalidDate) + " - " + std::string(text));
}

TDateTime FlexWithOrder(std::string_view text, int order, bool implyHistoric) {
  // This path removes weekday names and strips all outer separators. Empty text is 0, and both
  // failure outcomes raise only when RaiseConvertErrors is on.
  const Parsed parsed = ParseDate(text, {order, implyHistoric, true, true});
  switch (parsed.outcome) {
  case Outcome::Date:
    return parsed.date;
  case Outcome::Empty:
    return 0;
  case Outcome::Unreadable:
  case Outcome::BadOffset:
    break;
  }
  if (RaiseConvertErrors)
    RaiseInvalidDate(text);
  return 0;
}

TDateTime FlexDefWithOrder(std::string_view text, int order, TDateTime def) {
  // This path keeps weekday names and drops only one trailing separator.
  const Parsed parsed = ParseDate(text, {order, false, false, false});
  switch (parsed.outcome) {
  case Outcome::Date:
    return parsed.date;
  case Outcome::Empty:
  case Outcome::Unreadable:
    return def;
  case Outcome::BadOffset:
    break;
  }
  if (RaiseConvertErrors)
    RaiseInvalidDate(text);
  return def;
}

} // namespace

TDateTime StrToDateFlex(std::string_view text, bool implyHistoric) {
  // The order comes from the current locale's short date format.
  return FlexWithOrder(text, DateOrderOf(CurrentFormatSettings().ShortDateFormat), implyHistoric);
}

TDateTime StrToDateFlexDef(std::string_view text, TDateTime def) {
  return FlexDefWithOrder(text, DateOrderOf(CurrentFormatSettings().ShortDateFormat), def);
}

TDateTime StrToDateFmt(std::string_view text, std::string_view format) {
  return FlexWithOrder(text, DateOrderOf(format), false);
}

TDateTime StrToDateFmtDef(std::string_view text, std::string_view format, TDateTime def) {
  return FlexDefWithOrder(text, DateOrderOf(format), def);
}

TDateTime DigitStrToDate(std::string_view text) {
  // The length is checked before trimming, so padded shorter text passes, and fields beyond its
  // end count as 0.
  if (text.size() < 8)
    throw EConvertError(ResText::InvalidDate);
  const std::string_view digits = TrimStr(text);
  const auto part = [&](size_t from, size_t count) {
    return from < digits.size() ? StrToIntSafe(digits.substr(from, count)) : 0;
  };
  // The fields are read as yyyymmdd: "20120305" gives 2012, 3, 5.
  return EncodeDateChecked(part(0, 4), part(4, 2), part(6, 2));
}

int MonthNameToMonth(std::string_view text) {
  if (text.empty())
    return 0;
  const FormatSettings& fs = CurrentFormatSettings();
  const std::string upper = UpperCaseASCII(text);
  // The text may be a prefix of a name, so with English names "SEP" matches September; text longer
  // than a name never matches it.
  const auto startsWithText = [&](std::string_view name) {
    if (name.size() < upper.size())
      return false;
    for (size_t i = 0; i < upper.size(); ++i)
      if (UpperAscii(name[i]) != upper[i])
        return false;
    return true;
  };
  // Short names are checked before long ones, months 1..12 in order, and the first prefix match
  // wins: with English names, "J" gives 1. No match gives 0.
  for (const auto* names : {&fs.ShortMonthNames, &fs.LongMonthNames})
    for (int month = 1; month <= 12; ++month)
      if (startsWithText((*names)[month]))
        return month;
  return 0;
}
