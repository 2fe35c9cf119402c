#include "QAVTimerPool.h"

#include <algorithm>

namespace {

TQAVTimerPool* pool = nullptr;

} // namespace

TQAVTimerPool* TQAVTimerPool::Current() { return pool; }

void TQAVTimerPool::Register(TQAVTimerEvent* event) {
  if (pool == nullptr)
    pool = new TQAVTimerPool;
  pool->AddTimerEvent(event);
}

void TQAVTimerPool::Unregister(TQAVTimerEvent* event) {
  if (pool == nullptr)
    return;
  pool->DelTimerEvent(event);
  if (pool->TimerEventCount() > 0)
    return;
  TQAVTimerPool* emptied = pool;
  pool = nullptr;
  emptied->fTimer.stop();
  // A label destroyed by a handler of the current tick must not pull the pool from under it.
  if (emptied->fTicking)
    emptied->fDoomed = true;
  else
    delete emptied;
}

TQAVTimerPool::TQAVTimerPool() {
  fTimer.setInterval(200);
  connect(&fTimer, &QTimer::timeout, this, &TQAVTimerPool::Tick);
  fTimer.start();
}

TQAVTimerPool::~TQAVTimerPool() = default;

void TQAVTimerPool::AddTimerEvent(TQAVTimerEvent* event) {
  if (event != nullptr && std::find(fEvents.begin(), fEvents.end(), event) == fEvents.end())
    fEvents.push_back(event);
}

void TQAVTimerPool::DelTimerEvent(TQAVTimerEvent* event) {
  fEvents.erase(std::remove(fEvents.begin(), fEvents.end(), event), fEvents.end());
}

void TQAVTimerPool::Tick() {
  fTicking = true;
  // Handlers may add or remove events; each event still registered fires once, in order.
  const std::vector<TQAVTimerEvent*> events = fEvents;
  for (TQAVTimerEvent* event : events) {
    if (fDoomed)
      break;
    if (std::find(fEvents.begin(), fEvents.end(), event) != fEvents.end())
      emit event->OnFireTimerEvent();
  }
  fTicking = false;
  // The tick runs inside the timer's own signal: the pool goes once that has returned.
  if (fDoomed)
    deleteLater();
}
