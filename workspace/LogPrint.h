#pragma once

#include <QStringList>

class QPrinter;
struct TPreferences;

// The simple print of the log: its lines in order as plain text in "Printer Font" at
// "Printer FontSize" points. "Margin Top", "Margin Bottom" and "Margin Left" are hundredths of
// an inch from the paper's edges; the right margin mirrors the left one. A line wider than the
// text area wraps at a word boundary (within a word when it has to); a page holds as many lines
// as fit between the top and bottom margins, and the next line starts a new page. No headers,
// no page numbers. Raises EQAVError when the printer cannot be started.
void PrintLog(const QStringList& lines, QPrinter& printer, const TPreferences& prefs);
