/*
 * Builds a readable era date from numbers. The month-first or day-first layout is chosen from the
 * order argument or from the locale's short date format, then the weekday, month name, day and
 * EraYearToStr's year text are joined.
 */
#include "EraDates.h"

#include "DateOrder.h"
#include "FormatSettings.h"

std::string EraDateToStr(int year, int month, int day, TEraAbbrev era, TQAVUniDateOrder order,
                         bool longDOW, int dow, bool longMonth, std::string_view customCE,
                         std::string_view customBCE) {
  const FormatSettings& fs = CurrentFormatSettings();
  int dateOrder = DayMonthYear;
  // Every order but month-first, year-first included, gets the day-first layout. A month outside
  // 1..12 gives an empty name rather than raising.
  if (order == TQAVUniDateOrder::eudSystem) {
    const auto systemOrder = EraDateOrderOf(fs.ShortDateFormat);
    if (!systemOrder)
      return {};
    dateOrder = *systemOrder;
  } else if (order == TQAVUniDateOrder::eudMDY) {
    dateOrder = MonthDayYear;
  }
  std::string weekday;
  if (dow >= 1 && dow <= 7)
    weekday = (longDOW ? fs.LongDayNames[dow] : fs.ShortDayNames[dow]) + " ";
  const std::string monthName =
      month >= 1 && month <= 12 ? (longMonth ? fs.LongMonthNames[month] : fs.ShortMonthNames[month])
                                : std::string();
  const std::string yearText = EraYearToStr(year, era, customBCE, customCE);
  if (dateOrder == MonthDayYear)
    return weekday + monthName + " " + std::to_string(day) + ", " + yearText;
  return weekday + std::to_string(day) + " " + monthName + " " + yearText;
}
