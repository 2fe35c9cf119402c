/*
 * Tests PrintLog by printing lines into an A4 PDF and reading the result back with the pdftotext
 * command, whose -bbox output gives every word with its box in points. ReadPdf parses that output
 * into pages and words, PrintedPage::lines groups words into printed lines, and PrintedLines
 * flattens them into text for comparison. print overwrites one file in the shared temporary folder
 * on each call, and init resets prefs before each case so margins and fonts start from the
 * defaults. Preference margins are hundredths of an inch, turned into points with
 * PointsPerHundredth.
 */
#include "Errors.h"
#include "GenPref.h"
#include "LogPrint.h"

#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// One word as pdftotext places it, in points from the page's top left corner.
struct PrintedWord {
  // Text as pdftotext writes it and the word's box, in points with y growing downwards.
  QString text;
  double xMin, yMin, xMax, yMax;
};

struct PrintedPage {
  // Page size in points, from the page tag.
  double width = 0;
  double height = 0;
  QList<PrintedWord> words;
  // The words of each printed line, top to bottom; a line is the words of one baseline.
  QList<QList<PrintedWord>> lines() const {
    QList<QList<PrintedWord>> result;
    for (const PrintedWord& word : words) {
      if (result.isEmpty() || std::abs(result.last().first().yMin - word.yMin) > 0.5)
        result.append(QList<PrintedWord>());
      result.last().append(word);
    }
    return result;
  }
};

// Waits at most 30 seconds and returns only standard output; a program that cannot start gives an
// empty string, and so no pages.
QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

QList<PrintedPage> ReadPdf(const QString& file) {
  // The dash sends the bbox output to standard output instead of a file.
  const QString html = Run(QStringLiteral("pdftotext"), {"-bbox", file, "-"});
  static const QRegularExpression page(
      QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">"));
  static const QRegularExpression word(
      QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                     "yMax=\"([\\d.]+)\">(.*)</word>"));
  QList<PrintedPage> pages;
  // One tag per line of output: a page tag opens a new page and each word tag is added to the page
  // opened last.
  for (const QString& line : html.split('\n')) {
    if (const QRegularExpressionMatch m = page.match(line); m.hasMatch()) {
      // Width and height in points; the word list starts empty.
      pages.append({m.captured(1).toDouble(), m.captured(2).toDouble(), {}});
    } else if (const QRegularExpressionMatch w = word.match(line); w.hasMatch()) {
      // Capture 5 is the text, captures 1 to 4 the box corners.
      pages.last().words.append({w.captured(5), w.captured(1).toDouble(), w.captured(2).toDouble(),
                                 w.captured(3).toDouble(), w.captured(4).toDouble()});
    }
  }
  return pages;
}

// The printed text of every page, line by line, words joined by one blank.
QStringList PrintedLines(const QList<PrintedPage>& pages) {
  QStringList printed;
  for (const PrintedPage& page : pages) {
    for (const QList<PrintedWord>& line : page.lines()) {
      QStringList words;
      for (const PrintedWord& word : line)
        words << word.text;
      printed << words.join(' ');
    }
  }
  return printed;
}

// Three-digit zero padding: 7 gives "entry 007", so every line has the same width.
QStringList Numbered(int count) {
  QStringList lines;
  for (int i = 1; i <= count; ++i)
    lines << QStringLiteral("entry %1").arg(i, 3, 10, QLatin1Char('0'));
  return lines;
}

// 72 points per inch divided by 100: a margin of 50 is 36 points.
constexpr double PointsPerHundredth = 0.72;

} // namespace

class LogPrintTest : public QObject {
  Q_OBJECT

private slots:
  void init();

  void linesInOrder();
  void longLinesWrap_data();
  void longLinesWrap();
  void pageBreaks_data();
  void pageBreaks();
  void margins_data();
  void margins();
  void emptyLineKeepsItsSpace();
  void printerFont_data();
  void printerFont();
  void printerThatCannotStart();

private:
  // Prints into a PDF file of an A4 page and reads it back.
  QList<PrintedPage> print(const QStringList& lines);

  // Created once for the test object and shared by every case.
  QTemporaryDir dir;
  TPreferences prefs;
};

void LogPrintTest::init() { prefs = TPreferences(); }

QList<PrintedPage> LogPrintTest::print(const QStringList& lines) {
  const QString file = dir.filePath(QStringLiteral("log.pdf"));
  // Removes the previous file so a print that writes nothing cannot leave old pages to be read
  // back.
  QFile::remove(file);
  // A high-resolution PDF printer on A4, so page sizes and positions come back in A4 points.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(file);
  printer.setPageSize(QPageSize(QPageSize::A4));
  PrintLog(lines, printer, prefs);
  return ReadPdf(file);
}

void LogPrintTest::linesInOrder() {
  // Lines with digits, slashes and several words, printed and read back unchanged and in order.
  const QStringList lines{"M1 2024 is a leap year", "M2 07/03/2024 Thursday", "Trip"};
  const QList<PrintedPage> pages = print(lines);
  QCOMPARE(pages.size(), 1);
  QCOMPARE(PrintedLines(pages), lines);
}

void LogPrintTest::longLinesWrap_data() {
  QTest::addColumn<QString>("line");
  QStringList words;
  // Sixty short words make one line too wide for the page, and 400 letters with no blank must be
  // broken inside the word.
  for (int i = 1; i <= 60; ++i)
    words << QStringLiteral("word%1").arg(i);
  QTest::newRow("sentence-wraps-between-words") << words.join(' ');
  QTest::newRow("one-long-word-breaks-inside") << QString(400, QLatin1Char('x'));
}

// A line wider than the text area goes on over several printed lines, nothing lost and nothing
// beyond the right margin.
void LogPrintTest::longLinesWrap() {
  QFETCH(QString, line);
  // The short line after the long one shows that wrapping moves later lines down instead of
  // overwriting them.
  const QList<PrintedPage> pages = print({line, "after"});
  const QStringList printed = PrintedLines(pages);
  // More than two printed lines proves the long line was split; the failure message shows all
  // lines joined by bars.
  QVERIFY2(printed.size() > 2, qPrintable(printed.join('|')));
  QCOMPARE(printed.last(), QStringLiteral("after"));
  // With every blank removed, the wrapped parts joined together must equal the input, whatever the
  // break points: nothing lost and nothing doubled.
  QString joined = printed.mid(0, printed.size() - 1).join(' ');
  QCOMPARE(joined.remove(' '), QString(line).remove(' '));
  // For the sentence only, no part may start with "ord", the tail of a word split just after its
  // first letter.
  if (line.contains(' ')) {
    for (const QString& part : printed)
      QVERIFY2(!part.startsWith("ord"), qPrintable(part));
  }
  // The right edge is taken as the page width minus the left margin; with the default 50 that is
  // 36 points in from the right side.
  const double rightEdge = pages[0].width - prefs.MarginLeft * PointsPerHundredth;
  for (const PrintedWord& word : pages[0].words)
    QVERIFY2(word.xMax <= rightEdge + 0.5, qPrintable(word.text));
}

void LogPrintTest::pageBreaks_data() {
  QTest::addColumn<int>("fontSize");
  QTest::addColumn<int>("top");
  QTest::addColumn<int>("bottom");
  // Rows vary the line height with the font size and shrink the text area from below or from
  // above, each changing where pages must break.
  QTest::newRow("default-10pt") << 10 << 50 << 50;
  QTest::newRow("large-20pt") << 20 << 50 << 50;
  QTest::newRow("deep-bottom-margin") << 10 << 50 << 400;
  QTest::newRow("deep-top-margin") << 10 << 500 << 50;
}

// Every line is printed once, in order; each page holds what fits between the margins and the
// next line starts a new page.
void LogPrintTest::pageBreaks() {
  QFETCH(int, fontSize);
  QFETCH(int, top);
  QFETCH(int, bottom);
  prefs.PrinterFontSize = fontSize;
  prefs.MarginTop = top;
  prefs.MarginBottom = bottom;
  // 150 lines is more than one page holds in any of these rows.
  const QStringList lines = Numbered(150);
  const QList<PrintedPage> pages = print(lines);
  QVERIFY(pages.size() > 1);
  QCOMPARE(PrintedLines(pages), lines);
  for (int p = 0; p < pages.size(); ++p) {
    const QList<QList<PrintedWord>> printed = pages[p].lines();
    // Text area of the page in points; a top margin of 500 puts it 360 points down.
    const double textTop = top * PointsPerHundredth;
    const double textBottom = pages[p].height - bottom * PointsPerHundredth;
    // Half a point of tolerance on both edges for the rounding in the bbox output.
    QVERIFY2(printed.first().first().yMin >= textTop - 0.5, qPrintable(QString::number(p)));
    QVERIFY2(printed.last().first().yMax <= textBottom + 0.5, qPrintable(QString::number(p)));
    // Every page but the last must be full: the space left under its last line is less than one
    // line step.
    if (p + 1 < pages.size()) {
      // One line step, measured between the first two lines of the page.
      const double spacing = printed[1].first().yMin - printed[0].first().yMin;
      QVERIFY2(textBottom - printed.last().first().yMax < spacing,
               qPrintable(QStringLiteral("page %1 has room for another line").arg(p + 1)));
    }
  }
}

void LogPrintTest::margins_data() {
  QTest::addColumn<int>("left");
  QTest::addColumn<int>("top");
  // 50 is 36 points, 100 is 72, 200 is 144, and 0 puts text against the paper's edge.
  QTest::newRow("default-half-inch") << 50 << 50;
  QTest::newRow("one-inch-left") << 100 << 50;
  QTest::newRow("two-inches-top") << 50 << 200;
  QTest::newRow("no-margins") << 0 << 0;
}

// Margins are hundredths of an inch from the paper's edge: 50 is 36 points.
void LogPrintTest::margins() {
  QFETCH(int, left);
  QFETCH(int, top);
  prefs.MarginLeft = left;
  prefs.MarginTop = top;
  const QList<PrintedPage> pages = print({"First", "Second"});
  const QList<QList<PrintedWord>> printed = pages[0].lines();
  const double spacing = printed[1].first().yMin - printed[0].first().yMin;
  // 1.5 points of slack for the blank the first glyph leaves beside itself.
  QVERIFY2(std::abs(printed[0].first().xMin - left * PointsPerHundredth) < 1.5,
           qPrintable(QString::number(printed[0].first().xMin)));
  // The first line starts at or below the top margin, but less than one line step below it.
  QVERIFY(printed[0].first().yMin >= top * PointsPerHundredth - 0.5);
  QVERIFY(printed[0].first().yMin < top * PointsPerHundredth + spacing);
}

void LogPrintTest::emptyLineKeepsItsSpace() {
  // An empty third line prints no words, so only three lines come back, and the gap from "two" to
  // "four" is two steps.
  const QList<PrintedPage> pages = print({"one", "two", "", "four"});
  const QList<QList<PrintedWord>> printed = pages[0].lines();
  QCOMPARE(printed.size(), 3);
  const double spacing = printed[1].first().yMin - printed[0].first().yMin;
  QVERIFY(std::abs((printed[2].first().yMin - printed[1].first().yMin) - 2 * spacing) < 0.5);
}

void LogPrintTest::printerFont_data() {
  QTest::addColumn<QString>("font");
  QTest::addColumn<QString>("embedded");
  // The family name set in the preferences, and the name the PDF stores for it, with no blanks.
  QTest::newRow("serif") << "DejaVu Serif"
                         << "DejaVuSerif";
  QTest::newRow("monospaced") << "DejaVu Sans Mono"
                              << "DejaVuSansMono";
}

void LogPrintTest::printerFont() {
  QFETCH(QString, font);
  QFETCH(QString, embedded);
  prefs.PrinterFont = font.toStdString();
  print({"Font sample"});
  const QString fonts = Run(QStringLiteral("pdffonts"), {dir.filePath(QStringLiteral("log.pdf"))});
  // The name in the pdffonts listing may be followed by a blank or a line end, or may carry a
  // subset prefix ending in a plus sign.
  QVERIFY2(fonts.contains(embedded + QLatin1Char(' ')) ||
               fonts.contains(embedded + QLatin1Char('\n')) ||
               fonts.contains(QRegularExpression("\\+" + embedded + "\\s")),
           qPrintable(fonts));
}

void LogPrintTest::printerThatCannotStart() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  // A folder that does not exist, so the printer cannot open its output and PrintLog is expected
  // to throw EQAVError.
  printer.setOutputFileName(dir.filePath(QStringLiteral("no-such-folder/log.pdf")));
  QVERIFY_THROWS_EXCEPTION(EQAVError, PrintLog({"line"}, printer, prefs));
}

QTEST_MAIN(LogPrintTest)
#include "log_print_qtest.moc"
