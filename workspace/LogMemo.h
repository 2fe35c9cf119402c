#pragma once

#include <QPlainTextEdit>
#include <QStringList>

// The log under the calculation screens: a read-only memo of whole lines. It keeps its lines
// apart from the document, so an empty line stays a line and an empty log stays empty.
class TLogMemo : public QPlainTextEdit {
  Q_OBJECT

public:
  explicit TLogMemo(QWidget* parent = nullptr);

  // Appends the text as new lines (one unless it holds line breaks) and shows the last one.
  void appendLine(const QString& text);
  void clearLines();
  const QStringList& lines() const { return FLines; }
  // Every line followed by CR LF; empty for an empty log.
  QString crlfText() const;

private:
  QStringList FLines;
};
