#pragma once

#include <QString>

#include <optional>

class QWidget;

// The save dialog of the log: a text file, ".txt" added when no extension is typed, a question
// before an existing file is replaced. It proposes the name and folder chosen last, at first
// "Tallyx-log.txt" in the user's documents folder (the home folder without one).
class TLogSaveDialog {
public:
  TLogSaveDialog();

  // The chosen file, or nothing when the user cancels.
  std::optional<QString> Execute(QWidget* parent);
  // The file proposed next: folder and name.
  const QString& fileName() const { return FFileName; }

private:
  QString FFileName;
};
