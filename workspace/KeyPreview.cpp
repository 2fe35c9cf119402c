/*
 * Installs an application-wide event filter that lets an owner see keys aimed at any widget of its
 * window while the owner is visible. The claim callback decides which keys are taken, and the
 * action runs only on the key press.
 */
#include "KeyPreview.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

TKeyPreview::TKeyPreview(QWidget* owner, TKeyClaim claims, TKeyAction action)
    : QObject(owner), FOwner(owner), FClaims(std::move(claims)), FAction(std::move(action)) {
  QCoreApplication::instance()->installEventFilter(this);
}

TKeyPreview::~TKeyPreview() { QCoreApplication::instance()->removeEventFilter(this); }

bool TKeyPreview::eventFilter(QObject* watched, QEvent* event) {
  const bool keyPress = event->type() == QEvent::KeyPress;
  if (!keyPress && event->type() != QEvent::ShortcutOverride)
    return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  // Events for non-widgets or for other windows, and every event while the owner is hidden, pass
  // on unchanged.
  if (!widget || widget->window() != FOwner->window() || !FOwner->isVisible())
    return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (!FClaims(*key))
    return false;
  // Claiming the shortcut override keeps a control's shortcut from taking the key first.
  key->accept();
  if (keyPress)
    FAction(*key);
  return true;
}
