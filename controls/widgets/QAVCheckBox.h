#pragma once

#include "QAVCompleteColorSet.h"
#include "QAVUICtrlClient.h"
#include "QAVUIUsage.h"
#include "StateColors.h"

#include <QCheckBox>
#include <QFont>

class TQAVUICtrl;

// The check box of the log lines: a plain check box that takes its colours from a TQAVUICtrl.
// It has no null state, so Ctrl+N does nothing here.
class TQAVCheckBox : public QCheckBox, public TQAVUICtrlClient {
  Q_OBJECT

public:
  explicit TQAVCheckBox(QWidget* parent = nullptr);
  TQAVCheckBox(const QString& caption, QWidget* parent = nullptr);
  ~TQAVCheckBox() override;

  TQAVUICtrl* UICtrl() const { return FUICtrl; }
  void SetUICtrl(TQAVUICtrl* link);
  TQAVUIUsage UIUsage() const { return FUIUsage; }
  void SetUIUsage(TQAVUIUsage usage);
  const TQAVCompleteColorSet& ColorSet() const { return FColorSet; }
  void SetColorSet(const TQAVCompleteColorSet& set);
  const TQAVCompleteColorSet& EffectiveColorSet() const;

  TQAVColorState ColorState() const;
  void ApplyColors() override;
  void UICtrlDestroyed() override;

protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  TQAVUICtrl* FUICtrl = nullptr;
  TQAVUIUsage FUIUsage = TQAVUIUsage::All();
  TQAVCompleteColorSet FColorSet;
  bool FMouseOver = false;
  bool FApplyingColors = false;
  QFont FBaseFont;
};
