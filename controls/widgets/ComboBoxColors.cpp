/*
 * Links a combo box to a TQAVUICtrl colour set. The class filters the combo's own events to track
 * hover, focus and enabled changes, and repaints through ApplyColors on each one. It registers as
 * a client of the link, so the link can ask for a repaint or report its own destruction. Without a
 * link, the combo gets the default palette and the font it had at construction.
 */
#include "ComboBoxColors.h"

#include "QAVUICtrl.h"
#include "QtColors.h"
#include "StateColors.h"

#include <QComboBox>
#include <QEvent>

// Parented to the combo box, so it is deleted with it. The font taken here is the base for
// restoring and restyling.
TQAVComboBoxColors::TQAVComboBoxColors(QComboBox* combo)
    : QObject(combo), combo_(combo), baseFont_(combo->font()) {
  combo_->installEventFilter(this);
}

// Unregisters so the link does not call back into a deleted client.
TQAVComboBoxColors::~TQAVComboBoxColors() {
  if (link_)
    link_->RemoveClient(this);
}

void TQAVComboBoxColors::SetUICtrl(TQAVUICtrl* link) {
  // Setting the same link again returns early instead of registering the client twice.
  if (link == link_)
    return;
  if (link_)
    link_->RemoveClient(this);
  link_ = link;
  if (link_)
    link_->AddClient(this);
  ApplyColors();
}

void TQAVComboBoxColors::ApplyColors() {
  if (!link_) {
    combo_->setPalette(QPalette());
    combo_->setFont(baseFont_);
    return;
  }
  TQAVColorState state;
  state.Enabled = combo_->isEnabled();
  state.Focused = combo_->hasFocus();
  state.Hot = hot_;
  const TQAVStateColors colors = ResolveStateColors(link_->ColorSet(), state);
  QPalette colored = combo_->palette();
  // An editable combo box paints its text field, a list-only one its button face.
  for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Button})
    colored.setColor(role, ToQColor(colors.Color));
  for (const QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText})
    colored.setColor(role, ToQColor(colors.FontColor));
  combo_->setPalette(colored);
  combo_->setFont(StyledFont(baseFont_, colors.FontStyle));
}

// The link is already gone, so it is dropped without RemoveClient and the combo goes back to its
// native look.
void TQAVComboBoxColors::UICtrlDestroyed() {
  link_ = nullptr;
  ApplyColors();
}

bool TQAVComboBoxColors::eventFilter(QObject* watched, QEvent* event) {
  if (watched == combo_) {
    switch (event->type()) {
    case QEvent::Enter:
      hot_ = true;
      ApplyColors();
      break;
    case QEvent::Leave:
      hot_ = false;
      ApplyColors();
      break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::EnabledChange:
      ApplyColors();
      break;
    default:
      break;
    }
  }
  // Events pass on to the base filter, so the combo still receives them.
  return QObject::eventFilter(watched, event);
}
