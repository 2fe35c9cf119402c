/*
 * Writes the log through a save file and reports any failure as an EQAVError built from a resource
 * text, with the file name and the system's reason.
 */
#include "LogFile.h"

#include "Errors.h"
#include "ResourceTexts.h"

#include <QSaveFile>
#include <QStringEncoder>

namespace {

[[noreturn]] void RaiseWriteError(const QString& fileName, const QString& reason) {
  const QString message =
      QString::fromStdString(ResourceText(ResText::CannotCreateFile)).arg(fileName, reason);
  throw EQAVError(message.toStdString());
}

} // namespace

void WriteLogFile(const QStringList& lines, const QString& fileName) {
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly))
    RaiseWriteError(fileName, file.errorString());
  QStringEncoder encode(QStringConverter::System);
  for (const QString& line : lines) {
    // Each line is encoded on its own with CR LF appended, and a short write counts as a failure.
    const QByteArray bytes = encode(line + QStringLiteral("\r\n"));
    if (file.write(bytes) != bytes.size())
      RaiseWriteError(fileName, file.errorString());
  }
  // Until commit succeeds, nothing replaces the target file.
  if (!file.commit())
    RaiseWriteError(fileName, file.errorString());
}
