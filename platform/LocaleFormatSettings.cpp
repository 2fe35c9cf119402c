#include "LocaleFormatSettings.h"

namespace {

bool IsAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

qsizetype RunEnd(const QString& format, qsizetype pos) {
  qsizetype end = pos + 1;
  while (end < format.size() && format[end] == format[pos])
    ++end;
  return end;
}

// The code of a Qt run of letters in our pattern language; empty for a letter Qt copies.
QString CodeOf(QChar letter, qsizetype count) {
  const auto upTo = [&](qsizetype max) { return QString(std::min(count, max), letter.toLower()); };
  switch (letter.unicode()) {
  case u'd':
  case u'M':
    return upTo(4);
  case u'y':
    return count <= 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
  case u'h':
  case u'H':
    return upTo(2);
  case u'm':
    return QString(std::min<qsizetype>(count, 2), u'n');
  case u's':
    return upTo(2);
  case u'z':
    return count >= 3 ? QStringLiteral("zzz") : QStringLiteral("z");
  case u'A':
  case u'a':
    return QStringLiteral("ampm");
  default:
    return {};
  }
}

// Text copied as it stands, quoted so that none of it reads as a code.
void AppendText(QString& out, const QString& text) {
  if (text.isEmpty())
    return;
  const QChar quote = text.contains(u'"') ? u'\'' : u'"';
  out += quote + text + quote;
}

// The separator between the first two number fields of a Qt format; blanks around it dropped
// unless the separator is a blank ("yyyy. MM. dd." has ".").
QString SeparatorOf(const QString& qtFormat, const QString& fallback) {
  qsizetype pos = 0;
  while (pos < qtFormat.size() && !IsAsciiLetter(qtFormat[pos]))
    ++pos;
  if (pos == qtFormat.size())
    return fallback;
  pos = RunEnd(qtFormat, pos);
  QString between;
  while (pos < qtFormat.size() && !IsAsciiLetter(qtFormat[pos]) && qtFormat[pos] != u'\'')
    between += qtFormat[pos++];
  if (between.isEmpty())
    return fallback;
  const QString trimmed = between.trimmed();
  return trimmed.isEmpty() ? QStringLiteral(" ") : trimmed;
}

// Blanks of every kind read as the plain blank a user types.
QString PlainBlanks(QString text) {
  text.replace(QChar(0x00A0), u' ');
  text.replace(QChar(0x202F), u' ');
  return text;
}

std::string Utf8(const QString& text) { return text.toStdString(); }

FormatSettings IsoEnglish() {
  FormatSettings fs;
  fs.DateSeparator = "-";
  fs.TimeSeparator = ":";
  fs.DecimalSeparator = ".";
  fs.ThousandSeparator = ",";
  fs.ShortDateFormat = "yyyy/mm/dd";
  fs.LongDateFormat = "dddd, d mmmm yyyy";
  fs.ShortTimeFormat = "hh:nn";
  fs.LongTimeFormat = "hh:nn:ss";
  fs.TimeAMString = "AM";
  fs.TimePMString = "PM";
  return fs;
}

} // namespace

std::string PatternFromQt(const QString& qtFormat, const QString& dateSeparator,
                          const QString& timeSeparator) {
  QString out;
  QString text;
  qsizetype pos = 0;
  while (pos < qtFormat.size()) {
    const QChar c = qtFormat[pos];
    if (c == u'\'') {
      // Quoted text; '' is a literal quote, inside and outside quotes.
      if (pos + 1 < qtFormat.size() && qtFormat[pos + 1] == u'\'') {
        text += u'\'';
        pos += 2;
        continue;
      }
      ++pos;
      while (pos < qtFormat.size()) {
        if (qtFormat[pos] == u'\'') {
          if (pos + 1 < qtFormat.size() && qtFormat[pos + 1] == u'\'') {
            text += u'\'';
            pos += 2;
            continue;
          }
          ++pos;
          break;
        }
        text += qtFormat[pos++];
      }
      continue;
    }
    if (IsAsciiLetter(c)) {
      const qsizetype end = RunEnd(qtFormat, pos);
      if (c == u't') {
        // The zone name is not part of our time formats, nor the blanks that lead to it.
        while (text.endsWith(u' '))
          text.chop(1);
        pos = end;
        continue;
      }
      const QString code = CodeOf(c, end - pos);
      if (code.isEmpty()) {
        text += qtFormat.mid(pos, end - pos);
      } else {
        AppendText(out, text);
        text.clear();
        out += code;
      }
      // "AP" and "ap" are one code.
      pos = end;
      if ((c == u'A' || c == u'a') && pos < qtFormat.size() &&
          (qtFormat[pos] == u'P' || qtFormat[pos] == u'p'))
        ++pos;
      continue;
    }
    if (c == u'/' || c == u':') {
      const QString& separator = c == u'/' ? dateSeparator : timeSeparator;
      if (separator == QString(c)) {
        AppendText(out, text);
        text.clear();
        out += c;
        ++pos;
        continue;
      }
      text += c;
      ++pos;
      continue;
    }
    // Blanks and punctuation need no quotes.
    if (!text.isEmpty()) {
      text += c;
    } else {
      out += c;
    }
    ++pos;
  }
  AppendText(out, text.trimmed().isEmpty() ? QString() : text);
  return Utf8(out.trimmed());
}

FormatSettings FormatSettingsOf(const QLocale& locale) {
  FormatSettings fs;
  if (locale.language() == QLocale::C) {
    fs = IsoEnglish();
  } else {
    const QString shortDate = locale.dateFormat(QLocale::ShortFormat);
    const QString shortTime = locale.timeFormat(QLocale::ShortFormat);
    const QString dateSeparator = SeparatorOf(shortDate, QStringLiteral("/"));
    const QString timeSeparator = SeparatorOf(shortTime, QStringLiteral(":"));
    fs.DateSeparator = Utf8(dateSeparator);
    fs.TimeSeparator = Utf8(timeSeparator);
    fs.DecimalSeparator = Utf8(PlainBlanks(locale.decimalPoint()));
    fs.ThousandSeparator = Utf8(PlainBlanks(locale.groupSeparator()));
    fs.ShortDateFormat = PatternFromQt(shortDate, dateSeparator, timeSeparator);
    fs.LongDateFormat =
        PatternFromQt(locale.dateFormat(QLocale::LongFormat), dateSeparator, timeSeparator);
    fs.ShortTimeFormat = PatternFromQt(shortTime, dateSeparator, timeSeparator);
    fs.LongTimeFormat =
        PatternFromQt(locale.timeFormat(QLocale::LongFormat), dateSeparator, timeSeparator);
    // Qt writes the designators upper-cased for "AP" and lower-cased for "ap"; ours are written
    // as they are stored.
    QString am = locale.amText();
    QString pm = locale.pmText();
    if (shortTime.contains(u'A')) {
      am = am.toUpper();
      pm = pm.toUpper();
    } else if (shortTime.contains(u'a')) {
      am = am.toLower();
      pm = pm.toLower();
    }
    fs.TimeAMString = Utf8(am);
    fs.TimePMString = Utf8(pm);
  }
  for (int month = 1; month <= 12; ++month) {
    fs.ShortMonthNames[month] = Utf8(locale.monthName(month, QLocale::ShortFormat));
    fs.LongMonthNames[month] = Utf8(locale.monthName(month, QLocale::LongFormat));
  }
  // Qt counts weekdays from Monday = 1 to Sunday = 7, we from Sunday = 1.
  for (int dow = 1; dow <= 7; ++dow) {
    const int qtDay = dow == 1 ? 7 : dow - 1;
    fs.ShortDayNames[dow] = Utf8(locale.dayName(qtDay, QLocale::ShortFormat));
    fs.LongDayNames[dow] = Utf8(locale.dayName(qtDay, QLocale::LongFormat));
  }
  return fs;
}

void LoadFormatSettings(const QLocale& locale) {
  CurrentFormatSettings() = FormatSettingsOf(locale);
}
