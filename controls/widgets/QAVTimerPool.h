#pragma once

#include <QObject>
#include <QTimer>

#include <vector>

// One entry of the timer pool: its signal fires on every tick while it is in the pool.
class TQAVTimerEvent : public QObject {
  Q_OBJECT

public:
  using QObject::QObject;

signals:
  void OnFireTimerEvent();
};

// The one timer that all time status labels share, so that they change in step: every 200 ms
// it fires its events in the order they were added. The pool exists while it has events: the
// first Register creates it and the Unregister that empties it destroys it.
class TQAVTimerPool : public QObject {
  Q_OBJECT

public:
  // The pool of the process, or null when no event is registered.
  static TQAVTimerPool* Current();
  // Adds the event to the pool, creating the pool when there is none.
  static void Register(TQAVTimerEvent* event);
  // Removes the event; the pool is destroyed when that leaves it empty.
  static void Unregister(TQAVTimerEvent* event);

  void AddTimerEvent(TQAVTimerEvent* event);
  void DelTimerEvent(TQAVTimerEvent* event);
  int TimerEventCount() const { return static_cast<int>(fEvents.size()); }
  int Interval() const { return fTimer.interval(); }
  void SetInterval(int milliseconds) { fTimer.setInterval(milliseconds); }

private:
  TQAVTimerPool();
  ~TQAVTimerPool() override;
  void Tick();

  QTimer fTimer;
  std::vector<TQAVTimerEvent*> fEvents;
  bool fTicking = false;
  bool fDoomed = false;
};
