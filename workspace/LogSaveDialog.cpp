/*
 * Keeps the proposed path of the log file between saves. The constructor picks the first folder
 * and name, and Execute runs a modal save dialog from it and stores the user's choice as the next
 * proposal.
 */
#include "LogSaveDialog.h"

#include "FolderMacros.h"

#include <QDir>
#include <QFileDialog>

TLogSaveDialog::TLogSaveDialog() {
  QDir folder(QString::fromStdString(SpecialFolderPath(TQAVSpecialFolder::Documents)));
  // Without a documents folder the home folder: the program's own folder is not the user's to
  // write in.
  if (folder.path().isEmpty() || folder.path() == QStringLiteral(".") || !folder.exists())
    folder = QDir::home();
  FFileName = folder.filePath(QStringLiteral("Tallyx-log.txt"));
}

std::optional<QString> TLogSaveDialog::Execute(QWidget* parent) {
  QFileDialog dialog(parent);
  dialog.setObjectName("SaveDialog");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(QStringLiteral("Text File (*.txt)"));
  dialog.setDefaultSuffix(QStringLiteral("txt"));
  dialog.setDirectory(QFileInfo(FFileName).absolutePath());
  dialog.selectFile(QFileInfo(FFileName).fileName());
  // A cancelled or empty choice leaves the stored name as it was.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return std::nullopt;
  FFileName = dialog.selectedFiles().constFirst();
  return FFileName;
}
