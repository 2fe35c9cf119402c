#pragma once

#include <QObject>

class QSocketNotifier;
class QWidget;

// Closes the main window the normal way when the desktop session ends or the process receives
// SIGTERM, SIGINT or SIGHUP, so that the preferences and special days are saved exactly as at
// a normal exit. The signal handler only writes a byte into a socket pair; the window is closed
// later, on the user-interface thread.
class TExitRequests : public QObject {
  Q_OBJECT

public:
  explicit TExitRequests(QWidget* mainWindow);
  ~TExitRequests() override;

private:
  void SignalArrived();

  QWidget* fMainWindow;
  QSocketNotifier* fNotifier = nullptr;
};
