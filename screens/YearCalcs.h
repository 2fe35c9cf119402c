#pragma once

#include "EraYears.h"
#include "NumberPreferences.h"
#include "ResultRow.h"
#include "ScreenOutput.h"

#include <array>
#include <string>
#include <string_view>

// The Year Calculations screen: the length, first and last days and Roman numeral of one year,
// and the dates of its Christian, Jewish and national feasts and holidays. Rows in screen order:
// the year facts, then the "National", "Christian" and "Jewish" tabs.

inline constexpr std::array<ResultRow, 32> YearCalcsRows{{
    {"NoDays", "No. of Days:", "LogNoDays", " No. Days: ", 1, "Number of Days in the Year.",
     RowKind::Integer, false, true},
    {"RomanYear", "Year in Roman:", "LogRomanYear", " Year in Roman: ", 2,
     "Displays the Year in Roman Numerals.", RowKind::Text, true},
    {"FirstDay", "First Day of Year:", "LogFirstDay", " First Day: ", 3,
     "The First Day of the Year.<br>Includes Day of Week.", RowKind::Text},
    {"LastDay", "Last Day of Year:", "LogLastDay", " Last Day: ", 4,
     "The Last Day of the Year.<br>Includes Day of Week.", RowKind::Text},
    {"FirstMonday", "First  Monday of Year:", "LogFirstMonday", " First Monday: ", 5,
     "First Monday of the Year.", RowKind::Text},

    {"AustraliaDay", "Australia Day:", "LogAustraliaDay", " Australia Day: ", 23,
     "The Date of Australia Day.<br>Includes Day of Week.", RowKind::Text},
    {"ANZACDay", "ANZAC Day:", "LogANZACDay", " ANZAC Day: ", 24,
     "The Date of ANZAC Day.<br>Includes Day of Week.", RowKind::Text},
    {"RemembranceDay", "Remembrance Day:", "LogRemembranceDay", " Remembrance Day: ", 25,
     "The Date of Remembranc Day.<br>Also known as Armistice Day, Veterans Day or Poppy "
     "Day.<br>Includes Day of Week.",
     RowKind::Text},
    {"LaborDayUS", "Labor Day (US):", "LogLaborDayUS", " Labor Day (US): ", 26,
     "The Date of Labor Day in US.<br>Includes Day of Week.", RowKind::Text},
    {"IndependenceDayUS", "Independence Day (US):", "LogIndependenceDayUS",
     " Independence Day (US): ", 27, "The Date of Independence Day in US.<br>Includes Day of Week.",
     RowKind::Text},
    {"CanadaDay", "Canada Day:", "LogCanadaDay", " Canada Day: ", 28,
     "The Date of Canada Day.<br>Includes Day of Week.", RowKind::Text},
    {"ThanksgivingUS", "Thanksgiving (US):", "LogThanksgivingUS", " Thanksgiving (US): ", 29,
     "The Date of Thanksgiving Day in US.<br>Includes Day of Week.", RowKind::Text},
    {"ThanksgivingCan", "Thanksgiving (Can):", "LogThanksgivingCan", " Thanksgiving (Can): ", 30,
     "The Date of Thanksgiving Day in Canada.<br>Includes Day of Week.", RowKind::Text},
    {"Halloween", "Halloween:", "LogHalloween", " Halloween: ", 31,
     "The Date of Halloween.<br>Includes Day of Week.", RowKind::Text},
    {"MemorialDayUS", "Memorial Day (US):", "LogMemorialDayUS", " Memorial Day (US): ", 32,
     "The Date of Memorial Day (US).<br>Includes Day of Week.", RowKind::Text},

    {"Epiphany", "Feast of the Epiphany:", "LogEpiphany", " Epiphany: ", 8,
     "The Date of Feast of the Epiphany.<br>Includes Day of Week.", RowKind::Text},
    {"AshWednesday", "Ash Wednesday:", "LogAshWednesday", " Ash Wednesday: ", 9,
     "The Date of Ash Wednesday.", RowKind::Text},
    {"MaundyThursday", "Maundy Thursday:", "LogMaundyThursday", " Maundy Thursday: ", 10,
     "The Date of Maundy Thursday.<br>Also known as Holy Thursday or Thursday of Mysteries.",
     RowKind::Text},
    {"GoodFriday", "Good Friday:", "LogGoodFriday", " Good Friday: ", 11,
     "The Date of Good Friday.", RowKind::Text},
    {"EasterSunday", "Easter Sunday:", "LogEasterSunday", " Easter Sunday: ", 12,
     "The Date of Easter Sunday.", RowKind::Text},
    {"AscensionDay", "Ascension Day:", "LogAscensionDay", " AscensionDay: ", 13,
     "The Date the Day of Ascension.", RowKind::Text},
    {"Pentecost", "Pentecost Sunday:", "LogPentecost", " Pentecost: ", 14,
     "The Date of Pentecost Sunday.", RowKind::Text},
    {"ReformationDay", "Reformation Day:", "LogReformationDay", " Reformation Day: ", 15,
     "The Date of Reformation Day.<br>Includes Day of Week.", RowKind::Text},
    {"AllSaintsDay", "All Saints Day:", "LogAllSaintsDay", " All Saints Day: ", 16,
     "The Date of All Saints Day.<br>Includes Day of Week.", RowKind::Text},
    {"Advent", "First Sunday of Advent:", "LogAdvent", " Advent: ", 17,
     "The Date of First Sunday of Advent.", RowKind::Date},
    {"Christmas", "Christmas Day:", "LogChristmasDay", " Christmas Day: ", 18,
     "The Date of Christmas Day.<br>Includes Day of Week.", RowKind::Text},
    {"GoldenNumber", "Golden Number:", "LogGoldenNumber", " Golden Number: ", 6,
     "The Golden Number of a Year<br>is its position in a 19 year cycle.<br>Used to compute the "
     "Date of Easter.",
     RowKind::Integer, false, false, true},
    {"Epact", "Epact:", "LogEpact", " Epact: ", 7,
     "The Epact is a measure of<br>the age of the moon on the<br>First Day of the "
     "Year.<br>Related to the Golden Number.<br>Used to calculate Easter.",
     RowKind::Integer, false, false, true},

    {"Passover", "Passover:", "LogPassover", " Passover: ", 19,
     "The Date of Passover<br>also known as Pesah or Pesakh.<br>Includes Day of Week.",
     RowKind::Text},
    {"RoshHashanah", "Rosh Hashanah:", "LogRoshHashanah", " Rosh Hashanah: ", 20,
     "The Date of Rosh Hashanah, the Jewish New Year.<br>Includes Day of Week.", RowKind::Text},
    {"YomKippur", "Yom Kippur:", "LogYomKippur", " Yom Kippur: ", 21,
     "The Date of Yom Kippu, also known as the Day of Atonement.<br>Includes Day of Week.",
     RowKind::Text},
    {"Hanukkah", "Hanukkah:", "LogHanukkah", " Hanukkah: ", 22,
     "The Date of Hanukkah.<br>Includes Day of Week.", RowKind::Text},
}};

// The year the screen works on, as its era year spin edit holds it (astronomical numbering).
struct YearCalcsInput {
  int DesiredYear = 1;
};

// The bounds of the era year spin edit: the computus and the weekday-ruled holidays are defined
// for the years of the Common Era up to 9999 only.
inline constexpr int DesiredYearMin = 1;
inline constexpr int DesiredYearMax = 9999;

// The era style of the year spin edit and of the year objects: the default, so that every year
// the edit can hold shows as its plain number.
inline constexpr TEraAbbrev DesiredYearEra = TEraAbbrev::ea_BC;

// The screen as it opens, after Clear and after its this-year button: the current year.
YearCalcsInput YearCalcsInputThisYear();

// Leaving the year spin edit with `typed` in it: the era year text read ("44 BC" is -43), then
// clamped to the edit's bounds, so a year before the Common Era gives 1.
YearCalcsInput EnterDesiredYear(std::string_view typed);

// Every result text, "LeapYearCB", and the subject: the year as its spin edit shows it, then
// ":  ". The year is clamped to the spin edit's bounds first, as reading the edit does. The
// screen's integer fields take no number preferences; `prefs` is accepted so that every screen
// is called alike.
ScreenOutput ProcessYearCalcs(const YearCalcsInput& input, const NumberPreferences& prefs);

// Leaving a typed-in field with `typed` in it: "RomanYear" reads the Roman numeral without
// validation and sets the year within the spin edit's bounds. A field that takes no input
// leaves the input as it is.
YearCalcsInput EnterYearCalcsField(std::string_view field, std::string_view typed,
                                   const YearCalcsInput& current);
