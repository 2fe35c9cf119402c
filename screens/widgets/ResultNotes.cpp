/*
 * Stacks each note as its own word-wrapped label in 11-pixel italic Tahoma inside a new widget;
 * the plain text format keeps any markup in a note as literal characters.
 */
#include "ResultNotes.h"

#include <QLabel>
#include <QVBoxLayout>

QWidget* CreateResultNotes(const QStringList& notes, QWidget* parent) {
  auto* box = new QWidget(parent);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(2);
  QFont italic(QStringLiteral("Tahoma"));
  italic.setPixelSize(11);
  italic.setItalic(true);
  for (const QString& note : notes) {
    auto* label = new QLabel(note, box);
    label->setFont(italic);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    layout->addWidget(label);
  }
  return box;
}
