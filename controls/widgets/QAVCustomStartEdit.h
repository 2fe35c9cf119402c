#pragma once

#include "QAVBlankType.h"
#include "QAVCompleteColorSet.h"
#include "QAVUICtrlClient.h"
#include "QAVUIUsage.h"
#include "StateColors.h"

#include <QFont>
#include <QLineEdit>
#include <QString>

class TQAVUICtrl;

// The root of the entry edits: the link to a TQAVUICtrl and the rules taken from it, the colour
// of each state, and the bookkeeping of focus arrival and loss.
class TQAVCustomStartEdit : public QLineEdit, public TQAVUICtrlClient {
  Q_OBJECT

public:
  explicit TQAVCustomStartEdit(QWidget* parent = nullptr);
  ~TQAVCustomStartEdit() override;

  TQAVUICtrl* UICtrl() const { return FUICtrl; }
  void SetUICtrl(TQAVUICtrl* link);
  TQAVUIUsage UIUsage() const { return FUIUsage; }
  void SetUIUsage(TQAVUIUsage usage);

  // The edit's own settings, in force for each group that does not come from the link.
  const QString& NullStr() const { return FNullStr; }
  void SetNullStr(const QString& text);
  bool AllowKbdNull() const { return FAllowKbdNull; }
  void SetAllowKbdNull(bool allow) { FAllowKbdNull = allow; }
  bool BlankWhenNull() const { return FBlankRules.BlankWhenNull; }
  void SetBlankWhenNull(bool on);
  bool BlankIsNull() const { return FBlankRules.BlankIsNull; }
  void SetBlankIsNull(bool on) { FBlankRules.BlankIsNull = on; }
  bool BlankWhenZero() const { return FBlankRules.BlankWhenZero; }
  void SetBlankWhenZero(bool on);
  bool NegAsBrackets() const { return FNegAsBrackets; }
  void SetNegAsBrackets(bool on);
  const TQAVCompleteColorSet& ColorSet() const { return FColorSet; }
  void SetColorSet(const TQAVCompleteColorSet& set);

  // The rules in force, from the link or the edit's own settings, for the edit's data type.
  QString EffectiveNullStr() const;
  bool EffectiveAllowKbdNull() const;
  bool EffectiveBlankWhenNull() const;
  bool EffectiveBlankIsNull() const;
  bool EffectiveBlankWhenZero() const;
  bool EffectiveNegAsBrackets() const;
  bool EffectiveEnterAsTab() const;
  bool EffectiveESCAsUndo() const;
  bool EffectiveArrowsAsTab() const;
  bool EffectiveNoTabStopOnReadOnly() const;
  const TQAVCompleteColorSet& EffectiveColorSet() const;

  bool AutoSelect() const { return FAutoSelect; }
  void SetAutoSelect(bool on) { FAutoSelect = on; }
  bool AutoSelectClick() const { return FAutoSelectClick; }
  void SetAutoSelectClick(bool on) { FAutoSelectClick = on; }

  // Colour re-application waits until the outermost EndUpdate, which paints once.
  void BeginUpdate();
  void EndUpdate();

  bool Focused() const { return FFocused; }
  bool MouseOver() const { return FMouseOver; }
  // The state the colours are painted for.
  TQAVColorState ColorState() const;
  void ApplyColors() override;
  void UICtrlSettingsChanged() override;
  void UICtrlDestroyed() override;

signals:
  void OnEnter();
  void OnExit();
  void OnMouseEnter();
  void OnMouseExit();
  void OnColorSetChange();
  // Asked when the colour set's special type is escEvent and colours are the edit's own.
  void OnSpecialColor(QWidget* control, bool& special);

protected:
  virtual TQAVBlankType BlankType() const { return TQAVBlankType::btAll; }
  // The sign of the value for number colours: -1, 0 or 1.
  virtual int ValueSign() const { return 0; }
  virtual bool HasPopup() const;
  virtual bool HasAutoPopup() const { return false; }
  // A setting that shapes the display changed (link, usage, null text, blank rules).
  virtual void SettingsChanged() {}

  // Focus arrival after the edit really had lost it, and the plain part of focus loss; value
  // edits run their exit cycle before calling the plain part.
  virtual void DoEnter();
  virtual void DoExit();

  // Puts a text into the control as it is, without any of the edit's rules.
  void PutText(const QString& text);
  bool Putting() const { return FPutting; }
  // The text stored as the edit's value: the last text set or typed.
  QString FStoredText;

  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  bool IsSpecial() const;
  void UpdateTabStop();
  void PaintColors(const TQAVStateColors& colors, bool flat);

  // The text when the focus arrived.
  QString FEnterText;
  TQAVUICtrl* FUICtrl = nullptr;
  TQAVUIUsage FUIUsage = TQAVUIUsage::All();
  QString FNullStr;
  bool FAllowKbdNull = true;
  TQAVBlankRules FBlankRules;
  bool FNegAsBrackets = false;
  TQAVCompleteColorSet FColorSet;
  bool FAutoSelect = true;
  bool FAutoSelectClick = false;
  bool FSelectOnRelease = false;
  bool FFocused = false;
  bool FMouseOver = false;
  bool FPutting = false;
  bool FApplyingColors = false;
  int FUpdateCount = 0;
  QFont FBaseFont;
  QString FPaintedStyle;
};
