#pragma once

// What a TQAVUICtrl asks of the controls on its notify list.
class TQAVUICtrlClient {
public:
  // The link's colour set changed: paint the state's colours again.
  virtual void ApplyColors() = 0;
  // The link is being destroyed: fall back to the control's own settings.
  virtual void UICtrlDestroyed() = 0;

protected:
  ~TQAVUICtrlClient() = default;
};
