/*
 * Turns a date-time into text by decoding the value once into its parts, then walking the pattern
 * code by code and appending each code's text to one output string. Letter codes match in either
 * case and are told apart by the length of their run of one letter. Codes that stand for a locale
 * format run the same walker on that format one level deeper, until MaxNesting stops it. An hour
 * code makes a following "m" mean minutes.
 */
#include "DateTimeFormat.h"

#include "Errors.h"
#include "QAVKITDateTime.h"

#include <cmath>

namespace {

// A pattern may name the locale's own formats (c, ddddd, t...); those are expanded once only, so
// a locale format that names itself cannot recurse without end.
constexpr int MaxNesting = 2;

struct Parts {
  Word year, month, day, hour, minute, second, msec;
  int dow;
};

// Codes are ASCII letters; bytes of UTF-8 text never match one, whatever the C locale.
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The prefix must already be in lower case, since only the text side is folded.
bool StartsWithNoCase(std::string_view text, size_t pos, std::string_view prefix) {
  if (text.size() - pos < prefix.size())
    return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (Lower(text[pos + i]) != prefix[i])
      return false;
  return true;
}

// Left-pads with zeros up to `width` and never truncates: 7 at width 2 is "07", and 2012 at width
// 2 stays "2012".
void AppendNumber(std::string& out, unsigned value, int width) {
  const std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width)
    out.append(width - digits.size(), '0');
  out += digits;
}

// The length of the am/pm code at pos, 0 when there is none.
size_t AmPmCodeLength(std::string_view format, size_t pos) {
  if (StartsWithNoCase(format, pos, "am/pm"))
    return 5;
  if (StartsWithNoCase(format, pos, "ampm"))
    return 4;
  if (StartsWithNoCase(format, pos, "a/p"))
    return 3;
  return 0;
}

// Whether the pattern has an am/pm code outside quoted text: then hours use the 12-hour clock,
// also where the designator comes first ("ampm h:nn").
bool HasAmPmCode(std::string_view format) {
  size_t pos = 0;
  while (pos < format.size()) {
    const char c = format[pos];
    if (c == '\'' || c == '"') {
      const size_t close = format.find(c, pos + 1);
      pos = close == std::string_view::npos ? format.size() : close + 1;
    } else if (AmPmCodeLength(format, pos) > 0) {
      return true;
    } else {
      ++pos;
    }
  }
  return false;
}

size_t RunLength(std::string_view format, size_t pos) {
  const char c = Lower(format[pos]);
  size_t end = pos + 1;
  while (end < format.size() && Lower(format[end]) == c)
    ++end;
  return end - pos;
}

void Render(std::string& out, std::string_view format, const Parts& p, const FormatSettings& fs,
            int depth) {
  bool afterHour = false;
  size_t pos = 0;
  while (pos < format.size()) {
    const char c = format[pos];
    const char lc = Lower(c);
    size_t count = 1;
    bool hourCode = false;
    switch (lc) {
    case '\'':
    case '"': {
      const size_t close = format.find(c, pos + 1);
      const size_t end = close == std::string_view::npos ? format.size() : close;
      out.append(format.substr(pos + 1, end - pos - 1));
      // With no closing quote the rest of the pattern is copied, and `count` steps past its end,
      // which ends the loop.
      count = end + 1 - pos;
      break;
    }
    case 'd':
      count = RunLength(format, pos);
      // Five d's expand the short date format and six or more the long one; at the nesting limit
      // they write nothing.
      if (count == 1 || count == 2)
        AppendNumber(out, p.day, static_cast<int>(count));
      else if (count == 3)
        out += fs.ShortDayNames[p.dow];
      else if (count == 4)
        out += fs.LongDayNames[p.dow];
      else if (depth < MaxNesting)
        Render(out, count == 5 ? fs.ShortDateFormat : fs.LongDateFormat, p, fs, depth + 1);
      break;
    case 'm':
      count = RunLength(format, pos);
      // An "m" or "mm" right after an hour code is minutes. In "hh:mm" the colon is no letter, so
      // afterHour still holds when "mm" is reached; "mmm" stays a month name.
      if (afterHour && count <= 2)
        AppendNumber(out, p.minute, static_cast<int>(count));
      else if (count <= 2)
        AppendNumber(out, p.month, static_cast<int>(count));
      else if (count == 3)
        out += fs.ShortMonthNames[p.month];
      else
        out += fs.LongMonthNames[p.month];
      break;
    case 'y':
      count = RunLength(format, pos);
      // A run of 1 or 2 gives the last two digits, padded, so 2005 as "yy" is "05"; 3 or more give
      // 4 digits.
      if (count <= 2)
        AppendNumber(out, p.year % 100, 2);
      else
        AppendNumber(out, p.year, 4);
      break;
    case 'h': {
      count = RunLength(format, pos);
      unsigned hour = p.hour;
      // When the pattern has an am/pm code anywhere outside quotes, 13:00 becomes 1 and both 0:00
      // and 12:00 become 12.
      if (HasAmPmCode(format)) {
        hour %= 12;
        if (hour == 0)
          hour = 12;
      }
      AppendNumber(out, hour, count == 1 ? 1 : 2);
      hourCode = true;
      break;
    }
    case 'n':
      count = RunLength(format, pos);
      AppendNumber(out, p.minute, count == 1 ? 1 : 2);
      break;
    case 's':
      count = RunLength(format, pos);
      AppendNumber(out, p.second, count == 1 ? 1 : 2);
      break;
    case 'z':
      count = RunLength(format, pos);
      AppendNumber(out, p.msec, count <= 2 ? 1 : 3);
      break;
    case 't':
      count = RunLength(format, pos);
      if (depth < MaxNesting)
        Render(out, count == 1 ? fs.ShortTimeFormat : fs.LongTimeFormat, p, fs, depth + 1);
      break;
    case 'c':
      if (depth < MaxNesting) {
        Render(out, fs.ShortDateFormat, p, fs, depth + 1);
        // The long time is added only when some time part is nonzero, so midnight shows the date
        // alone.
        if (p.hour != 0 || p.minute != 0 || p.second != 0 || p.msec != 0) {
          out += ' ';
          Render(out, fs.LongTimeFormat, p, fs, depth + 1);
        }
      }
      break;
    case 'a': {
      count = AmPmCodeLength(format, pos);
      const bool pm = p.hour >= 12;
      // am/pm and a/p copy the pattern's own letters for the half of the day, keeping their case:
      // "AM/PM" at 15:00 gives "PM".
      if (count == 5)
        out.append(format.substr(pos + (pm ? 3 : 0), 2));
      else if (count == 4)
        out += pm ? fs.TimePMString : fs.TimeAMString;
      else if (count == 3)
        out += format[pos + (pm ? 2 : 0)];
      else {
        // An "a" that starts no am/pm code is copied as a plain character.
        count = 1;
        out += c;
      }
      break;
    }
    case '/':
      out += fs.DateSeparator;
      break;
    case ':':
      out += fs.TimeSeparator;
      break;
    default:
      out += c;
      break;
    }
    // "m" means minutes when the letter code before it, separators aside, was an hour.
    if (IsAsciiLetter(c))
      afterHour = hourCode;
    pos += count;
  }
}

} // namespace

std::string FormatDateTime(std::string_view format, TDateTime value,
                           const FormatSettings& settings) {
  Parts p{};
  SafeDecodeDate(value, p.year, p.month, p.day);
  SafeDecodeTime(value, p.hour, p.minute, p.second, p.msec);
  p.dow = DayOfWeek(value);
  std::string out;
  out.reserve(format.size() + 16);
  Render(out, format, p, settings, 0);
  return out;
}
