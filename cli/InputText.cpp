/*
 * Turns command-line date and date/time text into TDateTime values. Strict ISO forms are tried
 * first with hand-written digit checks, and other text falls back to the tolerant locale parsers.
 * Date/time text that is not ISO is split into a date part and a time part at the last word
 * holding a time separator. Failures surface as EConvertError carrying the resource message and
 * the text.
 */
#include "InputText.h"

#include "DateParsing.h"
#include "Errors.h"
#include "FormatSettings.h"
#include "QAVKITDateTime.h"
#include "TimeParsing.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

// Reads exactly count ASCII digits starting at from; returns nullopt if the text is too short or
// any character is not a digit, e.g. "2012" gives 2012 and "20a2" gives nullopt.
std::optional<int> Digits(std::string_view text, std::size_t from, std::size_t count) {
  if (from + count > text.size())
    return std::nullopt;
  int value = 0;
  for (std::size_t i = from; i < from + count; ++i) {
    if (text[i] < '0' || text[i] > '9')
      return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// Checks only the YYYY-MM-DD shape of the first ten characters; more text may follow, which
// ReadIsoDateTime relies on.
bool IsIsoDateShape(std::string_view text) {
  return text.size() >= 10 && Digits(text, 0, 4) && text[4] == '-' && Digits(text, 5, 2) &&
         text[7] == '-' && Digits(text, 8, 2);
}

// The ISO date at the start of text; nullopt when the day does not exist.
std::optional<TDateTime> IsoDate(std::string_view text) {
  // Dereferences without checking, so the text must already have passed IsIsoDateShape.
  const int year = *Digits(text, 0, 4);
  const int month = *Digits(text, 5, 2);
  const int day = *Digits(text, 8, 2);
  // The day is checked against the month's length, so 2011-02-29 gives nullopt instead of reaching
  // EncodeDateChecked.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonthOf(month, year))
    return std::nullopt;
  return EncodeDateChecked(year, month, day);
}

// "HH:MM" or "HH:MM:SS".
std::optional<TDateTime> IsoTime(std::string_view text) {
  if (text.size() != 5 && text.size() != 8)
    return std::nullopt;
  const auto hour = Digits(text, 0, 2);
  const auto minute = Digits(text, 3, 2);
  // Without seconds the second is taken as 0, so one check covers both lengths.
  const auto second = text.size() == 8 ? Digits(text, 6, 2) : std::optional<int>(0);
  if (!hour || !minute || !second || text[2] != ':' || (text.size() == 8 && text[5] != ':'))
    return std::nullopt;
  if (*hour > 23 || *minute > 59 || *second > 59)
    return std::nullopt;
  return EncodeTimeChecked(*hour, *minute, *second, 0);
}

[[noreturn]] void InvalidDateTime(std::string_view text) {
  throw EConvertError(ResourceText(ResText::InvalidDateTime) + " - " + std::string(text));
}

[[noreturn]] void InvalidDate(std::string_view text) {
  throw EConvertError(ResourceText(ResText::InvalidDate) + " - " + std::string(text));
}

// Date text and time text split before the last word that holds a time separator: dates and
// times both may contain blanks ("30 May 2012 2:30 pm"), and the tolerant date parser would
// read a date with a time after it as a date alone.
std::optional<DateAndTime> SplitDateTime(std::string_view text) {
  const std::string& separator = CurrentFormatSettings().TimeSeparator;
  std::size_t timeStart = std::string_view::npos;
  // Words are split at single blanks, and timeStart ends at the start of the last word after the
  // first one that holds ':' or the locale separator. For "30 May 2012 2:30 pm" it is 12, the
  // start of "2:30", since "pm" holds neither.
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    const std::string_view word = text.substr(start, end - start);
    if (start > 0 && (word.find(':') != std::string_view::npos ||
                      (!separator.empty() && word.find(separator) != std::string_view::npos)))
      timeStart = start;
    start = end + 1;
  }
  if (timeStart == std::string_view::npos)
    return std::nullopt;
  // Blanks before the time are dropped. If only blanks precede it, find_last_not_of gives npos,
  // npos + 1 wraps to 0 and the date is empty.
  const std::string_view date = text.substr(0, text.find_last_not_of(' ', timeStart - 1) + 1);
  if (date.empty())
    return std::nullopt;
  // A part that either parser rejects makes the split fail instead of raising, so the caller
  // reports the date/time message rather than the date one.
  try {
    return DateAndTime{ReadDateInput(date), StrToTimeFlex(text.substr(timeStart))};
  } catch (const EConvertError&) {
    return std::nullopt;
  }
}

} // namespace

TDateTime ReadDateInput(std::string_view text) {
  // The tolerant parser reads text without a date as the empty date 0, 30 December 1899.
  if (text.find_first_not_of(" \t") == std::string_view::npos)
    InvalidDate(text);
  // A real ISO date is taken as is. ISO-shaped text naming no real day, such as 2012-02-30, is
  // rejected here rather than passed to the tolerant parser.
  if (const auto date = ReadIsoDate(text))
    return *date;
  if (text.size() == 10 && IsIsoDateShape(text))
    InvalidDate(text);
  return StrToDateFlex(text, true);
}

std::optional<TDateTime> ReadIsoDate(std::string_view text) {
  if (text.size() != 10 || !IsIsoDateShape(text))
    return std::nullopt;
  return IsoDate(text);
}

std::optional<DateAndTime> ReadIsoDateTime(std::string_view text) {
  // The eleventh character must be 'T' or a blank, and both the time and the date must be valid.
  if (text.size() <= 10 || !IsIsoDateShape(text) || (text[10] != 'T' && text[10] != ' '))
    return std::nullopt;
  const auto time = IsoTime(text.substr(11));
  const auto date = IsoDate(text);
  if (!time || !date)
    return std::nullopt;
  return DateAndTime{*date, *time};
}

DateAndTime ReadDateTimeInput(std::string_view text) {
  // The ISO form is tried first, so "2012-05-30 14:00" never goes through the word split.
  if (const auto iso = ReadIsoDateTime(text))
    return *iso;
  if (const auto split = SplitDateTime(text))
    return *split;
  InvalidDateTime(text);
}
