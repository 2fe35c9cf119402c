/*
 * Wraps Qt's event dispatch so that a std::exception thrown by a handler shows an error box
 * instead of ending the program.
 */
#include "KronvelApplication.h"

#include "MessageBoxes.h"

#include <exception>

TKronvelApplication::TKronvelApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TKronvelApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& failure) {
    ShowErrorMsg(failure.what());
  }
  // A caught failure reports the event as not handled.
  return false;
}
