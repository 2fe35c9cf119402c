/*
 * Writes dates in fixed layouts after decoding them into year, month and day. The digit and ISO
 * week texts let the decoder's EConvertError out, while the Access, SQL and zodiac texts catch it
 * in TryDecode and return an empty text.
 */
#include "FixedDateFormats.h"

#include "Errors.h"
#include "QAVKITDateTime.h"

#include <array>
#include <cstdio>

namespace {

struct Ymd {
  Word year, month, day;
};

Ymd Decode(TDateTime date) {
  Ymd d{};
  SafeDecodeDate(date, d.year, d.month, d.day);
  return d;
}

bool TryDecode(TDateTime date, Ymd& d) {
  try {
    d = Decode(date);
    return true;
  } catch (const EConvertError&) {
    return false;
  }
}

struct Sign {
  int first; // month * 100 + day of its first day
  const char* name;
};

// Each sign runs from its first day to the day before the next sign's first day.
constexpr std::array<Sign, 13> Signs{{{101, "Capricorn"},
                                      {120, "Aquarius"},
                                      {219, "Pisces"},
                                      {321, "Aries"},
                                      {420, "Taurus"},
                                      {521, "Gemini"},
                                      {622, "Cancer"},
                                      {723, "Leo"},
                                      {823, "Virgo"},
                                      {923, "Libra"},
                                      {1023, "Scorpio"},
                                      {1122, "Sagittarius"},
                                      {1222, "Capricorn"}}};

} // namespace

std::string DateToDigitStr(TDateTime date) {
  const Ymd d = Decode(date);
  char text[32];
  std::snprintf(text, sizeof text, "%04u%02u%02u", d.year, d.month, d.day);
  return text;
}

std::string ISOWeekStr(TDateTime date) {
  // Decoded only so that a date outside the calendar raises before the ISO week is worked out.
  Decode(date);
  int week, isoYear;
  DateToISOWeek(date, week, isoYear);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-W%02d-%d", isoYear, week, ISODayOfWeek(date));
  return text;
}

std::string DateToAccessStr(TDateTime date) {
  Ymd d;
  if (!TryDecode(date, d))
    return {};
  char text[32];
  std::snprintf(text, sizeof text, "#%02u/%02u/%04u#", d.month, d.day, d.year);
  return text;
}

std::string DateToSQLStr(TDateTime date) {
  Ymd d;
  if (!TryDecode(date, d))
    return {};
  char text[32];
  std::snprintf(text, sizeof text, "{ d '%04u-%02u-%02u' }", d.year, d.month, d.day);
  return text;
}

std::string StarSignStr(TDateTime date) {
  Ymd d;
  if (!TryDecode(date, d))
    return {};
  // Month and day fold into one comparable key, so 30 May is 530. The loop keeps the last sign
  // whose first day is not after the key: 530 passes Gemini at 521 and stops short of Cancer at
  // 622.
  const int key = d.month * 100 + d.day;
  // 1 January is key 101 and 25 December is 1225, so both ends of the year reach Capricorn through
  // the first and last entries.
  const char* name = "";
  for (const auto& sign : Signs)
    if (key >= sign.first)
      name = sign.name;
  return name;
}
