/*
 * Turns the end of the desktop session and the signals SIGTERM, SIGINT and SIGHUP into an ordinary
 * close of the main window. The constructor ties the session's commit request to close(), opens a
 * socket pair, watches its read end with a notifier and installs a handler that writes one byte to
 * the write end. SignalArrived drains that byte and closes the window on the user-interface
 * thread. The destructor puts default signal handling back before it closes the sockets.
 */
#include "ExitRequests.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int ExitSignals[] = {SIGTERM, SIGINT, SIGHUP};

// [0] is written by the signal handler, [1] read on the user-interface thread.
int signalSockets[2] = {-1, -1};

// errno is saved and restored because write() inside the handler may change it under the
// interrupted code.
void OnExitSignal(int) {
  const int savedErrno = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t ignored = ::write(signalSockets[0], &byte, 1);
  errno = savedErrno;
}

} // namespace

TExitRequests::TExitRequests(QWidget* mainWindow) : QObject(mainWindow), fMainWindow(mainWindow) {
  // The desktop session is ending: close as if the user had.
  connect(qApp, &QGuiApplication::commitDataRequest, this,
          [this](QSessionManager&) { fMainWindow->close(); });
  // If the pair cannot be made, only the session hook works: no notifier and no handler are
  // installed.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSockets) != 0)
    return;
  fNotifier = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, this);
  connect(fNotifier, &QSocketNotifier::activated, this, &TExitRequests::SignalArrived);
  struct sigaction action {};
  action.sa_handler = OnExitSignal;
  sigemptyset(&action.sa_mask);
  // SA_RESTART lets system calls interrupted by these signals resume instead of failing with
  // EINTR.
  action.sa_flags = SA_RESTART;
  for (const int signal : ExitSignals)
    ::sigaction(signal, &action, nullptr);
}

TExitRequests::~TExitRequests() {
  for (const int signal : ExitSignals)
    std::signal(signal, SIG_DFL);
  delete fNotifier;
  for (int& socket : signalSockets) {
    if (socket >= 0)
      ::close(socket);
    socket = -1;
  }
}

void TExitRequests::SignalArrived() {
  char byte = 0;
  [[maybe_unused]] const ssize_t ignored = ::read(signalSockets[1], &byte, 1);
  fMainWindow->close();
}
