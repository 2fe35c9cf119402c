/*
 * Reads the special days from a line-based XML store and writes them back, and locates the
 * per-user file that holds them. ReadHolidays walks the "Holiday" elements inside the
 * "QAVHolidays" block. WriteHolidays rebuilds that block from the list and splices it in place of
 * the old one, leaving the other lines as they were. Dates are stored as eight-digit texts.
 */
#include "HolidayFile.h"

#include "DateParsing.h"
#include "Errors.h"
#include "FixedDateFormats.h"
#include "FolderMacros.h"
#include "QAVKITDateTime.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr std::string_view HolidaysElement = "QAVHolidays";
constexpr std::string_view HolidayElement = "Holiday";
constexpr std::string_view DescriptionElement = "Description";
constexpr std::string_view DateElement = "Date";
constexpr std::string_view NonWorkingElement = "Non-Working";

// "YYYYMMDD"; a text that makes no date gives today.
TDateTime DateOfDigits(const std::string& text) {
  try {
    return DigitStrToDate(text);
  } catch (const EConvertError&) {
    // A missing or unreadable Date value lands here, so such a record reads back with today's
    // date.
    return CurrentDate();
  }
}

// Day 0 stands for "no date". Every other day of the calendar is written, those before 1900
// (negative day numbers) included, so that no special day comes back on the wrong date.
bool HasCalendarDate(TDateTime date) {
  // The range test also rejects NaN and infinities before DayNumber is asked for a day.
  return std::isfinite(date) && date > MinDateDay - 1 && date < MaxDateDay + 1 &&
         DayNumber(date) != 0;
}

} // namespace

std::string DefaultHolidayFile() {
  const char* configured = std::getenv("XDG_DATA_HOME");
  // Only an absolute XDG_DATA_HOME counts; a relative or empty one falls back to HOME. For
  // example, HOME "/home/u" gives "/home/u/.local/share/qavkit/qavholiday.xml". Without an
  // absolute HOME the result is empty.
  std::string folder = configured != nullptr && configured[0] == '/' ? configured : "";
  if (folder.empty()) {
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/')
      return {};
    folder = std::string(home) + "/.local/share";
  }
  if (folder.back() != '/')
    folder += '/';
  return folder + "qavkit/qavholiday.xml";
}

std::string ResolveHolidayFileName(const std::string& specialFile) {
  std::string upper = specialFile;
  // Only ASCII letters are upper-cased, so "%default%" and "%Default%" both match.
  for (char& c : upper)
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - ('a' - 'A'));
  return upper == "%DEFAULT%" ? DefaultHolidayFile() : ExpandPathMacros(specialFile);
}

TQAVHolidayList ReadHolidays(const TQAVXML& xml) {
  TQAVHolidayList list;
  const TQAVXML::TElementLines block = xml.FindElement(HolidaysElement, 0);
  if (!block.Found())
    return list;
  int from = block.Start;
  // Each search restarts after the previous holiday's last line, so the loop always moves forward.
  // A holiday that ends past the block's end line ends the list.
  while (true) {
    const TQAVXML::TElementLines holiday = xml.FindElement(HolidayElement, from);
    if (!holiday.Found() || holiday.End > block.End)
      break;
    from = holiday.End + 1;
    TQAVHolidayRec rec;
    rec.Desc = xml.ReadValue(DescriptionElement, holiday.Start, holiday.End);
    rec.HolDate = DateOfDigits(xml.ReadValue(DateElement, holiday.Start, holiday.End));
    // Any value that starts with an upper-case "Y" marks a non-working day.
    rec.NonWorkingDay =
        xml.ReadValue(NonWorkingElement, holiday.Start, holiday.End).starts_with('Y');
    list.push_back(std::move(rec));
  }
  return list;
}

void WriteHolidays(TQAVXML& xml, const TQAVHolidayList& list) {
  std::vector<std::string>& lines = xml.Lines();
  std::vector<std::string> block;
  block.push_back("   " + TQAVXML::StartTag(HolidaysElement));
  for (const TQAVHolidayRec& rec : list) {
    if (rec.Deleted)
      continue;
    block.push_back("      " + TQAVXML::StartTag(HolidayElement));
    if (!rec.Desc.empty())
      block.push_back(TQAVXML::ValueLine(3, DescriptionElement, rec.Desc));
    // Without a date (zero, or outside the calendar) the record reads back as today.
    if (HasCalendarDate(rec.HolDate))
      block.push_back(TQAVXML::ValueLine(3, DateElement, DateToDigitStr(rec.HolDate)));
    if (rec.NonWorkingDay)
      block.push_back(TQAVXML::ValueLine(3, NonWorkingElement, "Y"));
    block.push_back("      " + TQAVXML::EndTag(HolidayElement));
  }
  block.push_back("   " + TQAVXML::EndTag(HolidaysElement));

  // On an empty store, index 3 puts the block just before "</Root_Element>". An old block is
  // replaced in place, its end line included. When there is neither, at stays 0 and the block goes
  // before the first line.
  int at = 0;
  if (lines.empty()) {
    lines = {"<?xml version=\"1.0\"?>", "", "<Root_Element>", "</Root_Element>"};
    at = 3;
  } else if (const TQAVXML::TElementLines old = xml.FindElement(HolidaysElement, 0); old.Found()) {
    lines.erase(lines.begin() + old.Start, lines.begin() + old.End + 1);
    at = old.Start;
  }
  lines.insert(lines.begin() + at, block.begin(), block.end());
}
