/*
 * Prints log lines as plain text. PrintLog derives the font, margins, text width and lines per
 * page from the preferences and the printer. It then draws each line, split by WrappedLines into
 * visual lines, one row at a time, and starts a new page when the row count reaches the page's
 * capacity.
 */
#include "LogPrint.h"

#include "Errors.h"
#include "GenPref.h"
#include "ResourceTexts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// The visual lines of one log line in the text area's width; an empty line stays one line.
QStringList WrappedLines(const QString& line, const QFont& font, QPaintDevice* device,
                         qreal width) {
  if (line.isEmpty())
    return {QString()};
  QTextLayout layout(line, font, device);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  QStringList wrapped;
  layout.beginLayout();
  for (QTextLine visual = layout.createLine(); visual.isValid(); visual = layout.createLine()) {
    // Each visual line takes as many characters as fit in the width; textStart and textLength
    // slice them from the original string.
    visual.setLineWidth(width);
    wrapped << line.mid(visual.textStart(), visual.textLength());
  }
  layout.endLayout();
  return wrapped;
}

} // namespace

void PrintLog(const QStringList& lines, QPrinter& printer, const TPreferences& prefs) {
  // Full-page mode puts the origin at the paper's edge, so the margins below are measured from it.
  printer.setFullPage(true);
  printer.setDocName(QStringLiteral("Kronvel Pro Log"));

  QFont font(QString::fromStdString(prefs.PrinterFont));
  font.setStyleHint(QFont::TypeWriter);
  // A size below 1 is raised to 1 point.
  font.setPointSize(std::max(1, prefs.PrinterFontSize));
  const QFontMetricsF metrics(font, &printer);

  // Margins are hundredths of an inch; a margin the paper cannot hold leaves room for one
  // character and one line, so that the print always completes.
  const qreal dotsPerInch = printer.resolution();
  const QRectF paper = printer.pageLayout().fullRectPixels(printer.resolution());
  // For example, at 600 dots per inch a margin of 50 hundredths gives 300 device pixels; a
  // negative margin counts as zero.
  const auto margin = [&](int hundredths) { return std::max(0, hundredths) * dotsPerInch / 100; };
  const qreal left = std::min(margin(prefs.MarginLeft), paper.width() / 2);
  const qreal top = std::min(margin(prefs.MarginTop), paper.height() / 2);
  const qreal bottom = std::min(margin(prefs.MarginBottom), paper.height() / 2);
  // The text width never falls below the widest character, so each visual line can hold at least
  // one character.
  const qreal width = std::max(paper.width() - 2 * left, metrics.maxWidth());
  const qreal lineSpacing = metrics.lineSpacing();
  // For example, 700 pixels between the margins with 12-pixel spacing gives 58 lines; less room
  // than one line still gives 1.
  const int linesPerPage =
      std::max(1, int(std::floor((paper.height() - top - bottom) / lineSpacing)));

  QPainter painter;
  if (!painter.begin(&printer))
    throw EQAVError(ResourceText(ResText::PrinterNotReady));
  painter.setFont(font);
  int row = 0;
  for (const QString& line : lines) {
    for (const QString& visual : WrappedLines(line, font, &printer, width)) {
      // The page break is checked before drawing, so no empty page is started after the last line.
      if (row == linesPerPage) {
        printer.newPage();
        row = 0;
      }
      // The baseline sits one ascent below the top of the row.
      painter.drawText(QPointF(left, top + row * lineSpacing + metrics.ascent()), visual);
      ++row;
    }
  }
  painter.end();
}
