/*
 * A check box whose caption colour, background and font style come from a colour set: its own, or
 * the set of a linked TQAVUICtrl. The colours are worked out again on focus, hover, enable and
 * font changes. The box registers itself as the link's client and removes itself on relinking and
 * on destruction. FBaseFont holds the unstyled font so that style flags are applied on top of it.
 * FApplyingColors stops recursion, because setPalette and setFont raise change events.
 */
#include "QAVCheckBox.h"

#include "QAVUICtrl.h"
#include "QtColors.h"

#include <QEnterEvent>
#include <QPalette>

TQAVCheckBox::TQAVCheckBox(QWidget* parent) : TQAVCheckBox(QString(), parent) {}

TQAVCheckBox::TQAVCheckBox(const QString& caption, QWidget* parent)
    : QCheckBox(caption, parent), FBaseFont(font()) {
  ApplyColors();
}

TQAVCheckBox::~TQAVCheckBox() {
  if (FUICtrl)
    FUICtrl->RemoveClient(this);
}

void TQAVCheckBox::SetUICtrl(TQAVUICtrl* link) {
  // Relinking the same link returns early, so the client is never added twice.
  if (link == FUICtrl)
    return;
  if (FUICtrl)
    FUICtrl->RemoveClient(this);
  FUICtrl = link;
  if (FUICtrl)
    FUICtrl->AddClient(this);
  ApplyColors();
}

void TQAVCheckBox::SetUIUsage(TQAVUIUsage usage) {
  FUIUsage = usage;
  ApplyColors();
}

void TQAVCheckBox::SetColorSet(const TQAVCompleteColorSet& set) {
  FColorSet = set;
  ApplyColors();
}

const TQAVCompleteColorSet& TQAVCheckBox::EffectiveColorSet() const {
  // The link's set applies only when a link exists and the usage includes eutColorSet; otherwise
  // the box's own set is used.
  return FUICtrl && FUIUsage.Contains(TQAVUIUsageType::eutColorSet) ? FUICtrl->ColorSet()
                                                                    : FColorSet;
}

void TQAVCheckBox::UICtrlDestroyed() {
  // The link is dropped without RemoveClient, so the destructor does not call back into it.
  FUICtrl = nullptr;
  ApplyColors();
}

TQAVColorState TQAVCheckBox::ColorState() const {
  TQAVColorState state;
  state.Enabled = isEnabled();
  state.Focused = hasFocus();
  state.Hot = FMouseOver;
  return state;
}

void TQAVCheckBox::ApplyColors() {
  // Guards against the FontChange and palette events that this method itself raises.
  if (FApplyingColors)
    return;
  FApplyingColors = true;
  const TQAVCompleteColorSet& set = EffectiveColorSet();
  const TQAVStateColors colors = ResolveStateColors(set, ColorState());
  // The caption takes the state's text colour; the box keeps its parent's background unless
  // focus or the mouse colours it.
  QPalette colored = palette();
  colored.setColor(QPalette::WindowText, ToQColor(colors.FontColor));
  colored.setColor(backgroundRole(), ToQColor(colors.Color));
  setPalette(colored);
  const TQAVColorState state = ColorState();
  // The background fills only when the box is enabled and either focused with ShowFocus or hovered
  // with HotTracking; otherwise it stays transparent over the parent.
  setAutoFillBackground(state.Enabled &&
                        ((state.Focused && set.ShowFocus) || (state.Hot && set.HotTracking)));
  const QFont styled = StyledFont(FBaseFont, colors.FontStyle);
  // Setting the font only when it differs avoids a needless FontChange.
  if (styled != font())
    setFont(styled);
  FApplyingColors = false;
}

void TQAVCheckBox::focusInEvent(QFocusEvent* event) {
  QCheckBox::focusInEvent(event);
  ApplyColors();
}

void TQAVCheckBox::focusOutEvent(QFocusEvent* event) {
  QCheckBox::focusOutEvent(event);
  ApplyColors();
}

void TQAVCheckBox::enterEvent(QEnterEvent* event) {
  QCheckBox::enterEvent(event);
  FMouseOver = true;
  ApplyColors();
}

void TQAVCheckBox::leaveEvent(QEvent* event) {
  QCheckBox::leaveEvent(event);
  FMouseOver = false;
  ApplyColors();
}

void TQAVCheckBox::changeEvent(QEvent* event) {
  QCheckBox::changeEvent(event);
  // Only outside font changes become the new base; the method's own styled font is ignored so
  // styles never compound, such as bold stacked on an already bold base.
  if (event->type() == QEvent::FontChange && !FApplyingColors) {
    FBaseFont = font();
    ApplyColors();
  } else if (event->type() == QEvent::EnabledChange) {
    ApplyColors();
  }
}
