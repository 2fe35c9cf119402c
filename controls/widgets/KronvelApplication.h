#pragma once

#include <QApplication>

// The application object of every Kronvel window: a failure that leaves an event handler is not
// fatal but reaches the user as an error box with its text, and the program carries on.
class TKronvelApplication : public QApplication {
public:
  TKronvelApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};
