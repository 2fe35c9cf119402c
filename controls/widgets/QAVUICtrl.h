#pragma once

#include "QAVBlankType.h"
#include "QAVCompleteColorSet.h"
#include "QAVUICtrlClient.h"

#include <QObject>
#include <QString>

#include <vector>

class QWidget;

// The settings object that many entry controls share: null text, blank rules, navigation keys,
// number format and colour set. Controls link to it with SetUICtrl; it keeps them on a notify
// list, repaints them when its colour set changes and unlinks them when it goes.
class TQAVUICtrl : public QObject {
  Q_OBJECT

public:
  explicit TQAVUICtrl(QObject* parent = nullptr);
  ~TQAVUICtrl() override;

  const QString& NullStr() const { return FNullStr; }
  void SetNullStr(const QString& text) { Change(FNullStr, text); }
  bool AllowKbdNull() const { return FAllowKbdNull; }
  void SetAllowKbdNull(bool allow) { Change(FAllowKbdNull, allow); }

  bool BlankWhenNull() const { return FPlain.BlankWhenNull; }
  void SetBlankWhenNull(bool on) { Change(FPlain.BlankWhenNull, on); }
  bool BlankIsNull() const { return FPlain.BlankIsNull; }
  void SetBlankIsNull(bool on) { Change(FPlain.BlankIsNull, on); }
  bool BlankWhenZero() const { return FPlain.BlankWhenZero; }
  void SetBlankWhenZero(bool on) { Change(FPlain.BlankWhenZero, on); }
  bool UseTypesInBlanks() const { return FUseTypesInBlanks; }
  void SetUseTypesInBlanks(bool on) { Change(FUseTypesInBlanks, on); }
  bool DateBlankWhenNull() const { return FDate.BlankWhenNull; }
  void SetDateBlankWhenNull(bool on) { Change(FDate.BlankWhenNull, on); }
  bool DateBlankIsNull() const { return FDate.BlankIsNull; }
  void SetDateBlankIsNull(bool on) { Change(FDate.BlankIsNull, on); }
  bool DateBlankWhenZero() const { return FDate.BlankWhenZero; }
  void SetDateBlankWhenZero(bool on) { Change(FDate.BlankWhenZero, on); }
  bool CurrBlankWhenNull() const { return FCurr.BlankWhenNull; }
  void SetCurrBlankWhenNull(bool on) { Change(FCurr.BlankWhenNull, on); }
  bool CurrBlankIsNull() const { return FCurr.BlankIsNull; }
  void SetCurrBlankIsNull(bool on) { Change(FCurr.BlankIsNull, on); }
  bool CurrBlankWhenZero() const { return FCurr.BlankWhenZero; }
  void SetCurrBlankWhenZero(bool on) { Change(FCurr.BlankWhenZero, on); }
  // The blank rules a control of the given data type follows.
  TQAVBlankRules BlankRules(TQAVBlankType type) const;

  bool NegAsBrackets() const { return FNegAsBrackets; }
  void SetNegAsBrackets(bool on) { Change(FNegAsBrackets, on); }

  bool EnterAsTab() const { return FEnterAsTab; }
  void SetEnterAsTab(bool on) { Change(FEnterAsTab, on); }
  bool ESCAsUndo() const { return FESCAsUndo; }
  void SetESCAsUndo(bool on) { Change(FESCAsUndo, on); }
  bool ArrowsAsTab() const { return FArrowsAsTab; }
  void SetArrowsAsTab(bool on) { Change(FArrowsAsTab, on); }
  bool NoTabStopOnReadOnly() const { return FNoTabStopOnReadOnly; }
  void SetNoTabStopOnReadOnly(bool on) { Change(FNoTabStopOnReadOnly, on); }

  const TQAVCompleteColorSet& ColorSet() const { return FColorSet; }
  // Fires OnColorSetChange, then every linked control paints again.
  void SetColorSet(const TQAVCompleteColorSet& set);

  // The notify list; controls call these from SetUICtrl and their destructor.
  void AddClient(TQAVUICtrlClient* client);
  void RemoveClient(TQAVUICtrlClient* client);

signals:
  void OnColorSetChange();
  // Asked for a linked control whose colours come from this link when the set's special type
  // is escEvent; set `special` to colour it specially.
  void OnSpecialColor(QWidget* control, bool& special);

private:
  // Sets one setting and tells the linked controls when it changed.
  template <typename T> void Change(T& setting, const T& value) {
    if (setting == value)
      return;
    setting = value;
    NotifySettingsChanged();
  }
  void NotifySettingsChanged();

  QString FNullStr;
  bool FAllowKbdNull = true;
  TQAVBlankRules FPlain;
  TQAVBlankRules FDate;
  TQAVBlankRules FCurr;
  bool FUseTypesInBlanks = false;
  bool FNegAsBrackets = false;
  bool FEnterAsTab = true;
  bool FESCAsUndo = true;
  bool FArrowsAsTab = true;
  bool FNoTabStopOnReadOnly = true;
  TQAVCompleteColorSet FColorSet;
  std::vector<TQAVUICtrlClient*> FClients;
};
