#pragma once

#include "QAVUICtrlClient.h"

#include <QFont>
#include <QObject>

class QComboBox;
class TQAVUICtrl;

// The link of a month or time-zone combo box to a TQAVUICtrl: the combo box paints the state
// colours of the link's colour set (editable or read-only, focused, under the mouse, disabled)
// and paints them again on every change of state or of the set. Unlinked it keeps the native
// look.
class TQAVComboBoxColors : public QObject, public TQAVUICtrlClient {
  Q_OBJECT

public:
  explicit TQAVComboBoxColors(QComboBox* combo);
  ~TQAVComboBoxColors() override;

  TQAVUICtrl* UICtrl() const { return link_; }
  void SetUICtrl(TQAVUICtrl* link);

  void ApplyColors() override;
  void UICtrlDestroyed() override;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QComboBox* combo_;
  TQAVUICtrl* link_ = nullptr;
  QFont baseFont_;
  bool hot_ = false;
};
