/*
 * Parses dates and times strictly with a small Scanner that walks a string_view with a single
 * position. Number reads at most nine digits, Literal consumes a separator, and AtEnd accepts only
 * trailing blanks. The date parser reads three numbers joined by the date separator, orders them
 * by DateOrderOf(format) and checks ranges before EncodeDateChecked. The time parser reads hour
 * and minute, then optional seconds, milliseconds and an AM/PM designator, before
 * EncodeTimeChecked. The Try forms return no value on failure, and the others raise EConvertError
 * with the matching resource text.
 */
#include "StrictDateParse.h"

#include "DateOrder.h"
#include "Errors.h"
#include "QAVKITDateTime.h"

#include <cctype>

namespace {

// Nine digits keep every number below 2^31.
constexpr size_t MaxDigits = 9;

class Scanner {
public:
  explicit Scanner(std::string_view text) : text_(text) {}

  void SkipBlanks() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t'))
      ++pos_;
  }

  std::optional<int> Number() {
    SkipBlanks();
    const size_t start = pos_;
    int value = 0;
    while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
      // A tenth digit fails the number instead of being dropped: "1234567890" gives no value.
      if (pos_ - start == MaxDigits)
        return std::nullopt;
      value = value * 10 + (text_[pos_] - '0');
      ++pos_;
    }
    // No digits at all, which includes a leading sign, is a failure.
    if (pos_ == start)
      return std::nullopt;
    return value;
  }

  // Consumes `what`, with or without blanks before it (a separator may itself be a blank); an
  // empty separator never matches.
  bool Literal(std::string_view what, bool ignoreCase = false) {
    if (what.empty())
      return false;
    // The separator is tried at the current position first, so a blank separator matches the blank
    // itself. Only if that fails are blanks skipped.
    if (MatchesAt(pos_, what, ignoreCase)) {
      pos_ += what.size();
      return true;
    }
    SkipBlanks();
    if (!MatchesAt(pos_, what, ignoreCase))
      return false;
    pos_ += what.size();
    return true;
  }

  bool AtEnd() {
    SkipBlanks();
    return pos_ == text_.size();
  }

private:
  bool MatchesAt(size_t pos, std::string_view what, bool ignoreCase) const {
    // pos never exceeds the text size, so the subtraction cannot wrap.
    if (text_.size() - pos < what.size())
      return false;
    for (size_t i = 0; i < what.size(); ++i) {
      const auto a = static_cast<unsigned char>(text_[pos + i]);
      const auto b = static_cast<unsigned char>(what[i]);
      if (ignoreCase ? std::toupper(a) != std::toupper(b) : a != b)
        return false;
    }
    return true;
  }

  std::string_view text_;
  size_t pos_ = 0;
};

} // namespace

std::optional<TDateTime> TryStrictStrToDate(std::string_view text, std::string_view format,
                                            const FormatSettings& settings) {
  Scanner scan(text);
  int fields[3];
  for (int i = 0; i < 3; ++i) {
    // The separator is required only between fields, never before the first one. An empty
    // DateSeparator makes every date fail.
    if (i > 0 && !scan.Literal(settings.DateSeparator))
      return std::nullopt;
    const auto n = scan.Number();
    if (!n)
      return std::nullopt;
    fields[i] = *n;
  }
  if (!scan.AtEnd())
    return std::nullopt;
  int year, month, day;
  switch (DateOrderOf(format)) {
  case MonthDayYear:
    month = fields[0], day = fields[1], year = fields[2];
    break;
  case YearMonthDay:
    year = fields[0], month = fields[1], day = fields[2];
    break;
  // Every other order falls back to day, month, year.
  default:
    day = fields[0], month = fields[1], year = fields[2];
    break;
  }
  // The day is checked against DaysInMonthOf for the parsed month and year, so day 31 in a 30-day
  // month gives no value instead of rolling over.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonthOf(month, year))
    return std::nullopt;
  return EncodeDateChecked(year, month, day);
}

TDateTime StrictStrToDate(std::string_view text, std::string_view format,
                          const FormatSettings& settings) {
  if (const auto date = TryStrictStrToDate(text, format, settings))
    return *date;
  throw EConvertError(ResText::InvalidDate);
}

std::optional<TDateTime> TryStrictStrToTime(std::string_view text, const FormatSettings& settings) {
  Scanner scan(text);
  const auto hour = scan.Number();
  if (!hour || !scan.Literal(settings.TimeSeparator))
    return std::nullopt;
  const auto minute = scan.Number();
  if (!minute)
    return std::nullopt;
  int second = 0, msec = 0;
  if (scan.Literal(settings.TimeSeparator)) {
    const auto s = scan.Number();
    if (!s)
      return std::nullopt;
    second = *s;
    if (scan.Literal(settings.DecimalSeparator)) {
      const auto ms = scan.Number();
      if (!ms)
        return std::nullopt;
      msec = *ms;
    }
  }
  int h = *hour;
  // A designator makes the hour one of the 12-hour clock: 12 AM is midnight, 12 PM noon.
  const bool am = scan.Literal(settings.TimeAMString, true);
  // AM is tried first, so PM is consulted only when AM did not match.
  const bool pm = !am && scan.Literal(settings.TimePMString, true);
  if (am || pm) {
    if (h > 12)
      return std::nullopt;
    // 12 AM becomes 0, 12 PM stays 12, 7 PM becomes 19, and 0 PM becomes 12.
    h = h % 12 + (pm ? 12 : 0);
  }
  // These checks run after the designator, so without one the hour may be 0..23.
  if (!scan.AtEnd() || h > 23 || *minute > 59 || second > 59 || msec > 999)
    return std::nullopt;
  return EncodeTimeChecked(h, *minute, second, msec);
}

TDateTime StrictStrToTime(std::string_view text, const FormatSettings& settings) {
  if (const auto time = TryStrictStrToTime(text, settings))
    return *time;
  throw EConvertError(ResText::InvalidTime);
}
