/*
 * Checks FormatSettingsOf and PatternFromQt against Qt's own locale data. The translated patterns,
 * separators and names are checked for chosen locales. In the round trips, FormatDateTime must
 * write Qt's text, and the strict and tolerant parsers must read Qt's short dates and times back.
 * The tests that call LoadFormatSettings change the process-wide settings and reset them to a
 * default FormatSettings at their end, so the locale they loaded does not reach later tests.
 */
#include "LocaleFormatSettings.h"

#include "DateTimeFormat.h"
#include "QAVKITDateTime.h"
#include "StrictDateParse.h"
#include "TimeParsing.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <string>

namespace {

// One locale's expected settings. The strings are compared with the UTF-8 std::string fields of
// FormatSettings.
struct LocaleRow {
  const char* name;
  const char* locale;
  const char* dateSeparator;
  const char* shortDate;
  const char* longDate;
  const char* shortTime;
  const char* longTime;
  const char* am;
  const char* shortSeptember;
  const char* longSunday;
};

class LocaleSettings : public testing::TestWithParam<LocaleRow> {};

// Index 9 is September and day index 1 is Sunday, because FormatSettingsOf fills both name arrays
// from 1.
TEST_P(LocaleSettings, TranslateQtPatternsAndNames) {
  const auto& row = GetParam();
  const FormatSettings fs = FormatSettingsOf(QLocale(QString::fromUtf8(row.locale)));
  EXPECT_EQ(fs.DateSeparator, row.dateSeparator);
  EXPECT_EQ(fs.ShortDateFormat, row.shortDate);
  EXPECT_EQ(fs.LongDateFormat, row.longDate);
  EXPECT_EQ(fs.ShortTimeFormat, row.shortTime);
  EXPECT_EQ(fs.LongTimeFormat, row.longTime);
  EXPECT_EQ(fs.TimeAMString, row.am);
  EXPECT_EQ(fs.ShortMonthNames[9], row.shortSeptember);
  EXPECT_EQ(fs.LongDayNames[1], row.longSunday);
}

// The case of the designator follows the A or a in the locale's short time format, or stays as
// Qt's amText when there is none. In the C row the short date keeps / as the separator code while
// DateSeparator is -.
INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleSettings,
    testing::Values(LocaleRow{"en_GB", "en_GB", "/", "dd/mm/yyyy", "dddd, d mmmm yyyy", "hh:nn",
                              "hh:nn:ss", "am", "Sept", "Sunday"},
                    LocaleRow{"en_US", "en_US", "/", "m/d/yy", "dddd, mmmm d, yyyy", "h:nn ampm",
                              "h:nn:ss ampm", "AM", "Sep", "Sunday"},
                    LocaleRow{"C_is_iso_with_english_names", "C", "-", "yyyy/mm/dd",
                              "dddd, d mmmm yyyy", "hh:nn", "hh:nn:ss", "AM", "Sep", "Sunday"}),
    [](const auto& info) { return std::string(info.param.name); });

// Qt's weekday 7 (Sunday) lands at index 1 and Monday at 2, and names keep non-ASCII letters as
// UTF-8 (März).
TEST(LocaleSettings, NumberSeparatorsAndWeekdayOrder) {
  const FormatSettings de = FormatSettingsOf(QLocale(QStringLiteral("de_DE")));
  EXPECT_EQ(de.DateSeparator, ".");
  EXPECT_EQ(de.DecimalSeparator, ",");
  EXPECT_EQ(de.ThousandSeparator, ".");
  EXPECT_EQ(de.LongDayNames[1], "Sonntag");
  EXPECT_EQ(de.LongDayNames[2], "Montag");
  EXPECT_EQ(de.LongDayNames[7], "Samstag");
  EXPECT_EQ(de.LongMonthNames[3], "März");
  // French groups digits with a narrow no-break space; users type a plain blank.
  EXPECT_EQ(FormatSettingsOf(QLocale(QStringLiteral("fr_FR"))).ThousandSeparator, " ");
}

// The settings are reset after the check so that the en_US patterns stay out of other tests.
TEST(LoadFormatSettings, ReplacesTheProcessWideSettings) {
  LoadFormatSettings(QLocale(QStringLiteral("en_US")));
  EXPECT_EQ(CurrentFormatSettings().ShortDateFormat, "m/d/yy");
  CurrentFormatSettings() = FormatSettings{};
}

// Our formatter with the translated patterns writes what Qt writes for the same locale.
class SameTextAsQt : public testing::TestWithParam<const char*> {};

// Each moment is built from the core's own date and time encoders, so only the formatting of the
// translated patterns is compared with Qt's toString. The long time format is not compared here.
TEST_P(SameTextAsQt, ForDatesAndTimes) {
  const QLocale locale(QString::fromUtf8(GetParam()));
  const FormatSettings fs = FormatSettingsOf(locale);
  for (const QDateTime& moment : {QDateTime(QDate(2012, 3, 9), QTime(5, 7, 3)),
                                  QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59)),
                                  QDateTime(QDate(2012, 9, 30), QTime(0, 0))}) {
    const QDate date = moment.date();
    const QTime time = moment.time();
    // Both dates lie after 30 December 1899, so the date part and the time fraction simply add.
    const TDateTime value = EncodeDateChecked(date.year(), date.month(), date.day()) +
                            EncodeTimeChecked(time.hour(), time.minute(), time.second(), 0);
    EXPECT_EQ(FormatDateTime(fs.ShortDateFormat, value, fs),
              locale.toString(date, QLocale::ShortFormat).toStdString());
    EXPECT_EQ(FormatDateTime(fs.LongDateFormat, value, fs),
              locale.toString(date, QLocale::LongFormat).toStdString());
    EXPECT_EQ(FormatDateTime(fs.ShortTimeFormat, value, fs),
              locale.toString(time, QLocale::ShortFormat).toStdString());
  }
}

INSTANTIATE_TEST_SUITE_P(Locales, SameTextAsQt,
                         testing::Values("en_GB", "en_US", "de_DE", "fr_FR", "es_ES", "it_IT",
                                         "nl_NL", "pt_BR", "ru_RU", "pl_PL", "sv_SE", "ja_JP",
                                         "hu_HU", "ko_KR", "fi_FI", "en_CA"));

// A short date that Qt writes in digits reads back through the strict parser.
class ShortDateReadsBack : public testing::TestWithParam<const char*> {};

// Only locales whose short date is written in digits are listed. The strict parser must give
// exactly 9 March 2012 from the locale's text with the translated short pattern.
TEST_P(ShortDateReadsBack, ThroughTheStrictParser) {
  const QLocale locale(QString::fromUtf8(GetParam()));
  const FormatSettings fs = FormatSettingsOf(locale);
  const QDate date(2012, 3, 9);
  const std::string text = locale.toString(date, QLocale::ShortFormat).toStdString();
  EXPECT_EQ(TryStrictStrToDate(text, fs.ShortDateFormat, fs), EncodeDateChecked(2012, 3, 9))
      << text;
}

INSTANTIATE_TEST_SUITE_P(Locales, ShortDateReadsBack,
                         testing::Values("en_GB", "fr_FR", "ja_JP", "sv_SE", "pl_PL"));

// A short time that Qt writes reads back through the tolerant time parser, designators in front
// (ko_KR), dotted (en_CA) or none (de_DE) alike.
class ShortTimeReadsBack : public testing::TestWithParam<const char*> {};

// StrToTimeFlex reads the process-wide settings, so the locale is loaded first and reset at the
// end. The expected seconds are zero because short times show none. The times include just after
// midnight, noon and the last minute of the day, where 12-hour designators change.
TEST_P(ShortTimeReadsBack, ThroughTheTolerantParser) {
  const QLocale locale(QString::fromUtf8(GetParam()));
  LoadFormatSettings(locale);
  for (const QTime& time :
       {QTime(0, 5), QTime(9, 30), QTime(12, 0), QTime(13, 45), QTime(23, 59)}) {
    const std::string text = locale.toString(time, QLocale::ShortFormat).toStdString();
    // EXPECT_DOUBLE_EQ allows for small rounding in the fractional day.
    EXPECT_DOUBLE_EQ(StrToTimeFlex(text), EncodeTimeChecked(time.hour(), time.minute(), 0, 0))
        << text;
  }
  CurrentFormatSettings() = FormatSettings{};
}

INSTANTIATE_TEST_SUITE_P(Locales, ShortTimeReadsBack,
                         testing::Values("en_GB", "en_US", "en_CA", "de_DE", "fr_FR", "ko_KR",
                                         "ja_JP", "fi_FI"));

// A Qt format and the pattern PatternFromQt must give for it when / and : are the separators.
struct PatternRow {
  const char* name;
  const char* qt;
  const char* pattern;
};

class QtPatterns : public testing::TestWithParam<PatternRow> {};

TEST_P(QtPatterns, TranslateIntoOurCodes) {
  const auto& row = GetParam();
  EXPECT_EQ(PatternFromQt(QString::fromUtf8(row.qt), QStringLiteral("/"), QStringLiteral(":")),
            row.pattern);
}

// Qt's M (month) becomes m and its m (minute) becomes n, and the hour letters lose their case. A,
// a, AP and ap all become ampm, and t runs are dropped with their leading blanks. Quoted words and
// letters Qt copies are wrapped in double quotes, with a trailing blank kept inside, and '' gives
// a literal quote. A dash is neither / nor :, so it passes through bare, and a lone y becomes yy.
INSTANTIATE_TEST_SUITE_P(
    Patterns, QtPatterns,
    testing::Values(
        PatternRow{"month_codes_and_minutes", "M MM MMM MMMM m mm", "m mm mmm mmmm n nn"},
        PatternRow{"twenty_four_hour_codes", "H:mm HH:mm:ss.zzz", "h:nn hh:nn:ss.zzz"},
        PatternRow{"am_pm_codes", "h AP h ap h A", "h ampm h ampm h ampm"},
        PatternRow{"zone_name_dropped", "HH:mm:ss t", "hh:nn:ss"},
        PatternRow{"long_zone_name_dropped", "h:mm:ss AP tttt", "h:nn:ss ampm"},
        PatternRow{"quoted_words_stay_text", "d 'de' MMMM 'de' yyyy", "d \"de \"mmmm \"de \"yyyy"},
        PatternRow{"letters_qt_copies_are_quoted", "d.M.yy 'г'. x", "d.m.yy \"г. x\""},
        PatternRow{"doubled_quote_is_a_quote", "h 'o''clock'", "h \"o'clock\""},
        PatternRow{"other_separator_is_quoted", "yyyy-MM-dd", "yyyy-mm-dd"},
        PatternRow{"single_y_is_two_digits", "d/M/y", "d/m/yy"}),
    [](const auto& info) { return std::string(info.param.name); });

// With . as the date separator the slash is not the locale separator, so it is kept as quoted
// text.
TEST(QtPatterns, SlashThatIsNotTheDateSeparatorIsQuoted) {
  EXPECT_EQ(PatternFromQt(QStringLiteral("dd/MM"), QStringLiteral("."), QStringLiteral(":")),
            "dd\"/\"mm");
}

} // namespace
