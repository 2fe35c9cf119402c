#pragma once

// What a TQAVUICtrl asks of the controls on its notify list.
class TQAVUICtrlClient {
public:
  // The link's colour set changed: paint the state's colours again.
  virtual void ApplyColors() = 0;
  // A setting of the link other than the colour set changed (null text, blank rules,
  // navigation): show the null display and take the tab stop again.
  virtual void UICtrlSettingsChanged() {}
  // The link is being destroyed: fall back to the control's own settings.
  virtual void UICtrlDestroyed() = 0;

protected:
  ~TQAVUICtrlClient() = default;
};
