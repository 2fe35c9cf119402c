#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

// Key preview: the owner sees the key presses meant for any control of its window, while it is
// visible, before the controls and their shortcuts do. A key the owner claims is consumed.
class TKeyPreview : public QObject {
  Q_OBJECT

public:
  // True when the owner acts on the key.
  using TKeyClaim = std::function<bool(const QKeyEvent&)>;
  // Acts on a claimed key.
  using TKeyAction = std::function<void(const QKeyEvent&)>;

  TKeyPreview(QWidget* owner, TKeyClaim claims, TKeyAction action);
  ~TKeyPreview() override;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QWidget* FOwner;
  TKeyClaim FClaims;
  TKeyAction FAction;
};
