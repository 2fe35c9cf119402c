#pragma once

#include <QString>
#include <QStringList>

// Writes the log lines to a text file in the system's encoding, each line followed by CR LF,
// replacing what the file held. The file is written beside its final name and renamed into
// place, so a failed write leaves an existing file as it was. Raises EQAVError with the
// system's reason when the file cannot be written.
void WriteLogFile(const QStringList& lines, const QString& fileName);
