#pragma once

#include <array>
#include <string>

// The locale's format settings that the text conversions read. Date and time formats are in
// the date-time pattern language (d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn s ss z zzz).
struct FormatSettings {
  std::string DateSeparator = "/";
  std::string TimeSeparator = ":";
  std::string DecimalSeparator = ".";
  std::string ThousandSeparator = ",";
  std::string ShortDateFormat = "dd/mm/yyyy";
  std::string LongDateFormat = "dddd, d mmmm yyyy";
  std::string ShortTimeFormat = "hh:nn";
  std::string LongTimeFormat = "hh:nn:ss";
  std::string TimeAMString = "AM";
  std::string TimePMString = "PM";
  // 1..12; [0] unused.
  std::array<std::string, 13> ShortMonthNames{"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::array<std::string, 13> LongMonthNames{
      "",     "January", "February",  "March",   "April",    "May",     "June",
      "July", "August",  "September", "October", "November", "December"};
  // 1 = Sunday .. 7 = Saturday; [0] unused.
  std::array<std::string, 8> ShortDayNames{"", "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  std::array<std::string, 8> LongDayNames{"",          "Sunday",   "Monday", "Tuesday",
                                          "Wednesday", "Thursday", "Friday", "Saturday"};
};

// The process-wide settings every conversion reads; English day-month-year until replaced.
FormatSettings& CurrentFormatSettings();
