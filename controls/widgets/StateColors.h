#pragma once

#include "QAVCompleteColorSet.h"

// What a control is doing, as far as its colours care.
struct TQAVColorState {
  bool Enabled = true;
  bool ReadOnly = false;
  bool Focused = false;
  bool Hot = false; // the mouse is over the control
  bool Special = false;
  int Sign = 0; // of a number's value: -1, 0 or 1; 0 for other controls
  bool operator==(const TQAVColorState&) const = default;
};

// The colours a control paints in one state.
struct TQAVStateColors {
  TColor Color = 0;       // background
  TColor FontColor = 0;   // text
  TColor BorderColor = 0; // flat border; unused by native frames
  TQAVFontStyle FontStyle;
  bool operator==(const TQAVStateColors&) const = default;
};

// Disabled wins over everything; then focus (with ShowFocus), the mouse (with HotTracking),
// special, and read-only or editable. The sign colours the text of numbers in every enabled
// state but special, whose font colour is its point.
TQAVStateColors ResolveStateColors(const TQAVCompleteColorSet& set, const TQAVColorState& state);
