#pragma once

#include <QCursor>
#include <QGuiApplication>

// A cursor shown for the lifetime of the guard; the one before comes back on every way out,
// exceptions included.
class TCursorGuard {
public:
  explicit TCursorGuard(Qt::CursorShape shape) { QGuiApplication::setOverrideCursor(shape); }
  ~TCursorGuard() { QGuiApplication::restoreOverrideCursor(); }
  TCursorGuard(const TCursorGuard&) = delete;
  TCursorGuard& operator=(const TCursorGuard&) = delete;
};

// The busy cursor while a computation runs.
class TBusyCursor : public TCursorGuard {
public:
  TBusyCursor() : TCursorGuard(Qt::WaitCursor) {}
};

// The normal arrow while a modal box or dialog is up, even under a busy cursor.
class TNormalCursor : public TCursorGuard {
public:
  TNormalCursor() : TCursorGuard(Qt::ArrowCursor) {}
};
