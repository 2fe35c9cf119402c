/*
 * Each message is shown in a modal box parented to the active window, and the box blocks until it
 * is closed.
 */
#include "QtMessageBoxes.h"

#include "BusyCursor.h"

#include <QApplication>
#include <QMessageBox>

namespace {

void ShowBox(QMessageBox::Icon icon, const std::string& text) {
  // The cursor guard lives until exec returns, so the normal cursor lasts as long as the box.
  const TNormalCursor normal;
  QMessageBox box(icon, QApplication::applicationName(), QString::fromStdString(text),
                  QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

} // namespace

void TQtMessageBoxes::Info(const std::string& text) { ShowBox(QMessageBox::Information, text); }

void TQtMessageBoxes::Warning(const std::string& text) { ShowBox(QMessageBox::Warning, text); }

void TQtMessageBoxes::Error(const std::string& text) { ShowBox(QMessageBox::Critical, text); }
