/*
 * Formats dates through FormatDateTime. A value near 0 gives an empty text when BlankZeroResults
 * is set, and an EConvertError is caught and turned into an empty text unless RaiseConvertErrors
 * lets it through.
 */
#include "DateText.h"

#include "ConversionSettings.h"
#include "DateTimeFormat.h"
#include "Errors.h"
#include "FormatSettings.h"

#include <cmath>

namespace {

constexpr double OneMSec = 1.0 / 86400000.0;
constexpr double DateTimeZero = 0.000001;

// The zero test runs before any formatting, so a blanked value is never decoded; `zero` is the
// half-width of the band around 0.
std::string FormatOrBlank(std::string_view format, TDateTime date, double zero) {
  if (BlankZeroResults && std::fabs(date) < zero)
    return {};
  try {
    return FormatDateTime(format, date);
  } catch (const EConvertError&) {
    if (RaiseConvertErrors)
      throw;
    return {};
  }
}

} // namespace

std::string DateToStrBlank(TDateTime date) {
  return FormatOrBlank(CurrentFormatSettings().ShortDateFormat, date, OneMSec);
}

std::string DateToFormatStr(std::string_view format, TDateTime date) {
  return FormatOrBlank(format, date, OneMSec);
}

std::string DateTimeToFormatStr(std::string_view format, TDateTime date) {
  return FormatOrBlank(format, date, DateTimeZero);
}

std::string TimeToStrHM(TDateTime date) {
  try {
    return FormatDateTime("h:nn", date);
  } catch (const EConvertError&) {
    if (RaiseConvertErrors)
      throw;
    return {};
  }
}

// When the date text is blank, whether for nearness to 0 or for a swallowed error, the time is
// left out too.
std::string DateTimeToStrBlank(TDateTime date) {
  const std::string dateText = DateToStrBlank(date);
  if (dateText.empty())
    return {};
  return dateText + " " + TimeToStrHM(date);
}
