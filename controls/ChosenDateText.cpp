/*
 * Formats the date with FormatDateTime and appends a carriage return and the description of the
 * holiday on that date; a date FormatDateTime rejects gives an empty text.
 */
#include "ChosenDateText.h"

#include "CalHints.h"
#include "DateTimeFormat.h"
#include "Errors.h"

std::string ChosenDateText(TDateTime date, const TQAVHolidayList& holidays) {
  std::string text;
  try {
    text = FormatDateTime("dddd, d mmmm yyyy", date);
  } catch (const EConvertError&) {
    return {};
  }
  const TQAVHolidayRec* holiday = HolidayOn(holidays, date);
  return text + "\r" + (holiday != nullptr ? holiday->Desc : std::string());
}
