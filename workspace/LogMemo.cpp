/*
 * Keeps a list of lines alongside the displayed document. appendLine splits text at any style of
 * line break and adds each piece to both, clearLines empties both, and crlfText rebuilds the text
 * from the list alone.
 */
#include "LogMemo.h"

#include <QRegularExpression>
#include <QScrollBar>

TLogMemo::TLogMemo(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  setUndoRedoEnabled(false);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void TLogMemo::appendLine(const QString& text) {
  static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
  const QStringList added = text.split(lineBreak);
  for (const QString& line : added) {
    // The document of an empty memo already holds one empty block: the first line fills it.
    if (FLines.isEmpty())
      setPlainText(line);
    else
      appendPlainText(line);
    FLines << line;
  }
  // Scrolls to the bottom so that the newest line is visible.
  verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void TLogMemo::clearLines() {
  FLines.clear();
  clear();
}

QString TLogMemo::crlfText() const {
  QString text;
  for (const QString& line : FLines)
    text += line + QStringLiteral("\r\n");
  return text;
}
