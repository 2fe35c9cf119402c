#include "FirstPaintProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>

// Watches the window's events and, at its first paint, prints the real-time clock in microseconds
// and the peak resident set size, then asks the application to quit.
TFirstPaintProbe::TFirstPaintProbe(QWidget* window) : QObject(window) {
  window->installEventFilter(this);
}

bool TFirstPaintProbe::eventFilter(QObject*, QEvent* event) {
  // Once the flag is set, later paints pass straight through, so the line is printed once.
  if (event->type() != QEvent::Paint || FPainted)
    return false;
  FPainted = true;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf(
      "first-paint-us=%lld max-rss-kb=%ld\n",
      static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()),
      usage.ru_maxrss);
  std::fflush(stdout);
  // Queued, so that the painted window reaches the screen before the program ends.
  QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                            Qt::QueuedConnection);
  // The paint event itself is never consumed.
  return false;
}
