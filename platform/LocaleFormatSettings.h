#pragma once

#include "FormatSettings.h"

#include <QLocale>
#include <QString>

#include <string>

// The locale's format settings as the core's conversions read them: separators, date and time
// formats translated into the date-time pattern language, AM/PM designators, month and day
// names. The C locale gives ISO 8601 forms (yyyy-mm-dd, hh:nn:ss) with English names.
FormatSettings FormatSettingsOf(const QLocale& locale);

// Replaces the process-wide settings with those of a locale, by default the user's.
void LoadFormatSettings(const QLocale& locale = QLocale::system());

// A Qt date or time format in the date-time pattern language. The zone name (t) is left out
// with the blanks before it; letters that Qt copies as text are quoted; "/" and ":" stay the
// locale separators only where they are the given separators, otherwise they are quoted.
std::string PatternFromQt(const QString& qtFormat, const QString& dateSeparator,
                          const QString& timeSeparator);
