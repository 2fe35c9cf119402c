/*
 * Implements the root of the entry edits. Each rule in force comes from the linked TQAVUICtrl when
 * the usage set contains that rule's group, and from the edit's own field otherwise. Changes to
 * the link, the usage or the own settings lead to UpdateTabStop, SettingsChanged and ApplyColors,
 * so the tab policy, the display and the colours follow. ApplyColors builds a colour state from
 * enabled, read-only, focus, hover, special and sign, then paints it through a style sheet, the
 * palette and the font; BeginUpdate and EndUpdate hold that painting back. Focus events are
 * filtered so that DoEnter and DoExit run once for each real arrival and departure.
 */
#include "QAVCustomStartEdit.h"

#include "QAVUICtrl.h"
#include "QtColors.h"

#include <QEnterEvent>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPalette>

namespace {

// Without a link the navigation keys follow the library-wide defaults, all on.
constexpr bool DefaultNavigation = true;

} // namespace

// FBaseFont keeps the unstyled font, so each StyledFont call starts from it rather than from a
// font already made bold or italic by an earlier state.
TQAVCustomStartEdit::TQAVCustomStartEdit(QWidget* parent) : QLineEdit(parent), FBaseFont(font()) {
  ApplyColors();
}

TQAVCustomStartEdit::~TQAVCustomStartEdit() {
  // The edit leaves the link's client list before it goes away.
  if (FUICtrl)
    FUICtrl->RemoveClient(this);
}

void TQAVCustomStartEdit::SetUICtrl(TQAVUICtrl* link) {
  // The same link again returns at once, so the edit is not added twice and nothing is repainted.
  if (link == FUICtrl)
    return;
  if (FUICtrl)
    FUICtrl->RemoveClient(this);
  // The old link is left before the new one is taken. All three refreshes follow because the tab
  // policy, the display rules and the colours may each come from the link.
  FUICtrl = link;
  if (FUICtrl)
    FUICtrl->AddClient(this);
  UpdateTabStop();
  SettingsChanged();
  ApplyColors();
}

void TQAVCustomStartEdit::SetUIUsage(TQAVUIUsage usage) {
  if (usage == FUIUsage)
    return;
  FUIUsage = usage;
  UpdateTabStop();
  SettingsChanged();
  ApplyColors();
}

void TQAVCustomStartEdit::UICtrlSettingsChanged() {
  UpdateTabStop();
  SettingsChanged();
}

// The link is going away, so the pointer is only cleared and RemoveClient is not called on it;
// from here on every Effective rule falls back to the edit's own fields.
void TQAVCustomStartEdit::UICtrlDestroyed() {
  FUICtrl = nullptr;
  UpdateTabStop();
  SettingsChanged();
  ApplyColors();
}

void TQAVCustomStartEdit::SetNullStr(const QString& text) {
  FNullStr = text;
  SettingsChanged();
}

void TQAVCustomStartEdit::SetBlankWhenNull(bool on) {
  FBlankRules.BlankWhenNull = on;
  SettingsChanged();
}

void TQAVCustomStartEdit::SetBlankWhenZero(bool on) {
  FBlankRules.BlankWhenZero = on;
  SettingsChanged();
}

void TQAVCustomStartEdit::SetNegAsBrackets(bool on) {
  FNegAsBrackets = on;
  SettingsChanged();
}

void TQAVCustomStartEdit::SetColorSet(const TQAVCompleteColorSet& set) {
  // An equal set returns early, so OnColorSetChange fires only on a real change.
  if (set == FColorSet)
    return;
  FColorSet = set;
  emit OnColorSetChange();
  ApplyColors();
}

QString TQAVCustomStartEdit::EffectiveNullStr() const {
  // For example, a linked edit whose usage lacks eutBlank_Null still shows its own FNullStr. The
  // blank rules below are asked of the link for this edit's BlankType(), which is btAll unless a
  // subclass says otherwise.
  return FUICtrl && FUIUsage.Contains(TQAVUIUsageType::eutBlank_Null) ? FUICtrl->NullStr()
                                                                      : FNullStr;
}

bool TQAVCustomStartEdit::EffectiveAllowKbdNull() const {
  return FUICtrl && FUIUsage.Contains(TQAVUIUsageType::eutBlank_Null) ? FUICtrl->AllowKbdNull()
                                                                      : FAllowKbdNull;
}

bool TQAVCustomStartEdit::EffectiveBlankWhenNull() const {
  return FUICtrl && FUIUsage.Contains(TQAVUIUsageType::eutBlank_Null)
             ? FUICtrl->BlankRules(BlankType()).BlankWhenNull
             : FBlankRules.BlankWhenNull;
}

bool TQAVCustomStartEdit::EffectiveBlankIsNull() const {
  return FUICtrl && FUIUsage.Contains(TQAVUIUsageType::eutBlank_Null)
             ? FUICtrl->BlankRules(BlankType()).BlankIsNull
             : FBlankRules.BlankIsNull;
}

bool TQAVCustomStartEdit::EffectiveBlankWhenZero() const {
  return FUICtrl && FUIUsage.Contains(TQAVUIUsageType::eutBlank_Null)
             ? FUICtrl->BlankRules(BlankType()).BlankWhenZero
             : FBlankRules.BlankWhenZero;
}

bool TQAVCustomStartEdit::EffectiveNegAsBrackets() const {
  return FUICtrl && FUIUsage.Contains(TQAVUIUsageType::eutFormat) ? FUICtrl->NegAsBrackets()
                                                                  : FNegAsBrackets;
}

bool TQAVCustomStartEdit::EffectiveEnterAsTab() const {
  // Without a link, or without eutNavigation, all four navigation rules are true.
  // NoTabStopOnReadOnly is among them, so a read-only edit with no link gets ClickFocus.
  return FUICtrl && FUIUsage.Contains(TQAVUIUsageType::eutNavigation) ? FUICtrl->EnterAsTab()
                                                                      : DefaultNavigation;
}

bool TQAVCustomStartEdit::EffectiveESCAsUndo() const {
  return FUICtrl && FUIUsage.Contains(TQAVUIUsageType::eutNavigation) ? FUICtrl->ESCAsUndo()
                                                                      : DefaultNavigation;
}

bool TQAVCustomStartEdit::EffectiveArrowsAsTab() const {
  return FUICtrl && FUIUsage.Contains(TQAVUIUsageType::eutNavigation) ? FUICtrl->ArrowsAsTab()
                                                                      : DefaultNavigation;
}

bool TQAVCustomStartEdit::EffectiveNoTabStopOnReadOnly() const {
  return FUICtrl && FUIUsage.Contains(TQAVUIUsageType::eutNavigation)
             ? FUICtrl->NoTabStopOnReadOnly()
             : DefaultNavigation;
}

const TQAVCompleteColorSet& TQAVCustomStartEdit::EffectiveColorSet() const {
  return FUICtrl && FUIUsage.Contains(TQAVUIUsageType::eutColorSet) ? FUICtrl->ColorSet()
                                                                    : FColorSet;
}

void TQAVCustomStartEdit::BeginUpdate() { ++FUpdateCount; }

void TQAVCustomStartEdit::EndUpdate() {
  // The count never drops below zero, and only the call that brings it to zero paints: Begin,
  // Begin, End, End paints once, at the second End.
  if (FUpdateCount > 0 && --FUpdateCount == 0)
    ApplyColors();
}

bool TQAVCustomStartEdit::HasPopup() const {
  return contextMenuPolicy() == Qt::CustomContextMenu ||
         contextMenuPolicy() == Qt::ActionsContextMenu;
}

bool TQAVCustomStartEdit::IsSpecial() const {
  switch (EffectiveColorSet().SpecialType) {
  case TQAVSpecialColorType::escNone:
    return false;
  // The handler answers through the bool reference, and special stays false when nobody sets it.
  // const_cast is needed because the signals are not const; the link's signal is used when colours
  // come from the link.
  case TQAVSpecialColorType::escEvent: {
    bool special = false;
    auto* self = const_cast<TQAVCustomStartEdit*>(this);
    if (FUICtrl && FUIUsage.Contains(TQAVUIUsageType::eutColorSet))
      emit FUICtrl->OnSpecialColor(self, special);
    else
      emit self->OnSpecialColor(self, special);
    return special;
  }
  case TQAVSpecialColorType::escPopup:
    return HasPopup();
  case TQAVSpecialColorType::escAutoPopup:
    return HasAutoPopup();
  }
  // Reached only for a special type outside the four cases.
  return false;
}

TQAVColorState TQAVCustomStartEdit::ColorState() const {
  TQAVColorState state;
  state.Enabled = isEnabled();
  state.ReadOnly = isReadOnly();
  state.Focused = FFocused;
  state.Hot = FMouseOver;
  state.Special = IsSpecial();
  state.Sign = ValueSign();
  return state;
}

void TQAVCustomStartEdit::ApplyColors() {
  // FApplyingColors stops re-entry. setFont inside PaintColors raises a FontChange, which
  // changeEvent would otherwise take as a new base font and use to repaint.
  if (FUpdateCount > 0 || FApplyingColors)
    return;
  FApplyingColors = true;
  const TQAVCompleteColorSet& set = EffectiveColorSet();
  PaintColors(ResolveStateColors(set, ColorState()), set.Flat);
  FApplyingColors = false;
}

void TQAVCustomStartEdit::PaintColors(const TQAVStateColors& colors, bool flat) {
  const QColor background = ToQColor(colors.Color);
  const QColor text = ToQColor(colors.FontColor);
  QString style;
  if (flat) {
    // A flat set replaces the native frame with a thin border in the state's colour.
    style = QStringLiteral("QLineEdit { background-color: %1; color: %2; border: 1px solid %3; "
                           "border-radius: 2px; padding: 1px 3px; }")
                .arg(background.name(), text.name(), ToQColor(colors.BorderColor).name());
  }
  // The style sheet is set only when its text changes; a set that is not flat gives an empty sheet
  // and keeps the native frame.
  if (style != FPaintedStyle) {
    FPaintedStyle = style;
    setStyleSheet(style);
  }
  QPalette colored = palette();
  colored.setColor(QPalette::Base, background);
  colored.setColor(QPalette::Text, text);
  setPalette(colored);
  const QFont styled = StyledFont(FBaseFont, colors.FontStyle);
  if (styled != font())
    setFont(styled);
}

void TQAVCustomStartEdit::UpdateTabStop() {
  // Editable edits always get StrongFocus. A read-only edit gets ClickFocus only while
  // NoTabStopOnReadOnly is in force.
  const bool tabStop = !isReadOnly() || !EffectiveNoTabStopOnReadOnly();
  // A read-only field left out of the Tab chain can still be clicked to copy from it.
  setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void TQAVCustomStartEdit::PutText(const QString& text) {
  // The old flag is restored rather than cleared, so a put nested inside another put's change
  // handling leaves the outer put still marked.
  const bool wasPutting = FPutting;
  FPutting = true;
  setText(text);
  FPutting = wasPutting;
}

void TQAVCustomStartEdit::DoEnter() {
  // The entry text and the cleared modified flag are what DoExit compares against. Selecting on
  // the first left release, instead of now, lets the click that brought the focus finish before
  // all is selected.
  FEnterText = text();
  setModified(false);
  ApplyColors();
  if (FAutoSelect)
    selectAll();
  FSelectOnRelease = FAutoSelectClick;
  emit OnEnter();
}

void TQAVCustomStartEdit::DoExit() {
  FFocused = false;
  FSelectOnRelease = false;
  ApplyColors();
  // Modified is set only when the text differs from the entry text, so a text changed and changed
  // back reads as unmodified.
  if (!isReadOnly() && text() != FEnterText)
    setModified(true);
  emit OnExit();
}

void TQAVCustomStartEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  // Back from a pop-up, another window or a refused exit: the edit never really lost the focus.
  if (FFocused)
    return;
  FFocused = true;
  DoEnter();
}

void TQAVCustomStartEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // A pop-up menu or another window takes the focus only for a while; the edit is not left.
  if (!FFocused || event->reason() == Qt::PopupFocusReason ||
      event->reason() == Qt::ActiveWindowFocusReason)
    return;
  DoExit();
}

void TQAVCustomStartEdit::enterEvent(QEnterEvent* event) {
  QLineEdit::enterEvent(event);
  FMouseOver = true;
  ApplyColors();
  emit OnMouseEnter();
}

void TQAVCustomStartEdit::leaveEvent(QEvent* event) {
  QLineEdit::leaveEvent(event);
  FMouseOver = false;
  ApplyColors();
  emit OnMouseExit();
}

void TQAVCustomStartEdit::mouseReleaseEvent(QMouseEvent* event) {
  QLineEdit::mouseReleaseEvent(event);
  // A one-shot: only the first left-button release after entry selects all.
  if (FSelectOnRelease && event->button() == Qt::LeftButton) {
    FSelectOnRelease = false;
    selectAll();
  }
}

void TQAVCustomStartEdit::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  switch (event->type()) {
  case QEvent::FontChange:
    // A font set from outside becomes the new base font; a change made by PaintColors itself is
    // skipped.
    if (!FApplyingColors) {
      FBaseFont = font();
      ApplyColors();
    }
    break;
  case QEvent::ReadOnlyChange:
    // The tab policy depends on read-only, so it is worked out again.
    UpdateTabStop();
    ApplyColors();
    break;
  case QEvent::EnabledChange:
    ApplyColors();
    break;
  default:
    break;
  }
}
