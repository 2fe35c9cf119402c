#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Acts once on the next modal dialog that comes up while it lives, from the dialog's own event
// loop; a dialog that never comes up leaves nothing behind for the next test.
class OnNextModal {
public:
  explicit OnNextModal(std::function<void(QWidget*)> act) {
    QObject::connect(&timer_, &QTimer::timeout, [this, act] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || !modal->isVisible())
        return;
      timer_.stop();
      act(modal);
    });
    timer_.start(10);
  }

private:
  QTimer timer_;
};
