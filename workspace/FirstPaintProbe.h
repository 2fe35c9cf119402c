#pragma once

#include <QObject>

class QWidget;

// Ends the run right after the window's first paint and prints when that was (microseconds of
// the real-time clock) and the largest resident memory: the start-up benchmark runs the program
// this way and subtracts its own launch time.
class TFirstPaintProbe : public QObject {
  Q_OBJECT

public:
  explicit TFirstPaintProbe(QWidget* window);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  bool FPainted = false;
};
