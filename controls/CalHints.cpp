/*
 * Finds the special day on a date and builds the hover hint for a calendar cell. HolidayOn
 * binary-searches the date-sorted list by whole day number and skips records marked deleted.
 * SpecialDayOn filters that result by its working-day flag. CalCellHint adds the description to
 * the short date text.
 */
#include "CalHints.h"

#include "DateTimeFormat.h"
#include "Errors.h"
#include "QAVKITDateTime.h"

#include <algorithm>

namespace {

std::string EscapeHTML(const std::string& text) {
  std::string escaped;
  escaped.reserve(text.size());
  // Only <, > and & are replaced; quotes and every other character pass through unchanged.
  for (const char c : text) {
    switch (c) {
    case '<':
      escaped += "&lt;";
      break;
    case '>':
      escaped += "&gt;";
      break;
    case '&':
      escaped += "&amp;";
      break;
    default:
      escaped += c;
    }
  }
  return escaped;
}

std::string ShortDateText(TDateTime date) {
  try {
    return FormatDateTime(CurrentFormatSettings().ShortDateFormat, date);
  } catch (const EConvertError&) {
    return {};
  }
}

} // namespace

const TQAVHolidayRec* HolidayOn(const TQAVHolidayList& list, TDateTime date) {
  const int day = DayNumber(date);
  // lower_bound needs the list sorted by day and lands on the first record of the day. Several
  // records on one day are then walked in order, so a deleted first record gives way to the next.
  auto it = std::lower_bound(list.begin(), list.end(), day, [](const TQAVHolidayRec& rec, int d) {
    return DayNumber(rec.HolDate) < d;
  });
  for (; it != list.end() && DayNumber(it->HolDate) == day; ++it)
    if (!it->Deleted)
      return &*it;
  return nullptr;
}

const TQAVHolidayRec* SpecialDayOn(const TQAVHolidayList& list, TDateTime date, bool onlyWorkDays,
                                   bool onlyNonWorkDays) {
  const TQAVHolidayRec* rec = HolidayOn(list, date);
  if (rec == nullptr || (onlyWorkDays && !rec->NonWorkingDay) ||
      (onlyNonWorkDays && rec->NonWorkingDay))
    return nullptr;
  return rec;
}

std::string CalCellHint(TCalHitKind kind, TDateTime date, const TQAVHolidayList& holidays,
                        bool useHTML, bool inclWork) {
  switch (kind) {
  case TCalHitKind::None:
    return {};
  case TCalHitKind::Heading:
    return "Day of Week";
  case TCalHitKind::WeekNumber:
    return "Week Number";
  case TCalHitKind::PrevMonth:
    return "Previous Month";
  case TCalHitKind::NextMonth:
    return "Next Month";
  case TCalHitKind::Day:
    break;
  }
  std::string hint = ShortDateText(date);
  const TQAVHolidayRec* holiday = HolidayOn(holidays, date);
  if (holiday == nullptr)
    return hint;
  const char* lineBreak = useHTML ? "<br>" : "\r";
  hint += lineBreak;
  hint += useHTML ? EscapeHTML(holiday->Desc) : holiday->Desc;
  if (inclWork) {
    hint += lineBreak;
    hint += holiday->NonWorkingDay ? "Non-Work Day" : "Work Day";
  }
  return hint;
}
