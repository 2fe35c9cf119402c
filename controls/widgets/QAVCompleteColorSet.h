#pragma once

#include "TColor.h"

// Who decides that a control shows its special colours: nobody, the OnSpecialColor signal,
// having a pop-up menu, or having one that opens by itself.
enum class TQAVSpecialColorType { escNone, escEvent, escPopup, escAutoPopup };

// The corners of group frames (radio groups, group boxes) drawn with the set.
enum class TQAVGroupFrameStyle { egfSquare, egfRounded };

struct TQAVFontStyle {
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool operator==(const TQAVFontStyle&) const = default;
};

// The colours of every state of an entry control, and how the control is drawn. The defaults
// are the system's own colours, so a control with the default set looks like a native one.
struct TQAVCompleteColorSet {
  // Editable, not focused, not under the mouse.
  TColor RWColor = SystemColor(5);     // window background
  TColor RWFontColor = SystemColor(8); // window text
  TQAVFontStyle RWFontStyle;
  // Read-only.
  TColor ROColor = SystemColor(15); // button face
  TColor ROFontColor = SystemColor(8);
  TQAVFontStyle ROFontStyle;
  // Focused, when ShowFocus holds.
  TColor FocusColor = SystemColor(5);
  TColor FocusFontColor = SystemColor(8);
  TQAVFontStyle FocusFontStyle;
  // Under the mouse, when HotTracking holds.
  TColor HotColor = SystemColor(5);
  TColor HotFontColor = SystemColor(8);
  TQAVFontStyle HotFontStyle;
  // Special, as SpecialType decides.
  TColor SpecialColor = SystemColor(24); // info background
  TColor SpecialFontColor = SystemColor(23);
  TQAVFontStyle SpecialFontStyle;
  // Disabled.
  TColor DisabledColor = SystemColor(15);
  TColor DisabledFontColor = SystemColor(17); // grey text

  // Number colours by the sign of the value, when NumberColors holds.
  bool NumberColors = false;
  TColor NegFontColor = RGBColor(192, 0, 0);
  TColor ZeroFontColor = SystemColor(8);
  TColor PosFontColor = SystemColor(8);

  // Flat sets draw a thin border in these colours instead of the native frame.
  bool Flat = false;
  TColor BorderColor = SystemColor(16);      // button shadow
  TColor FocusBorderColor = SystemColor(13); // highlight
  TColor HotBorderColor = SystemColor(13);

  // Headings of group frames and panels.
  TColor HeadingBkColor = SystemColor(15);
  TColor HeadingFontColor = SystemColor(8);
  TQAVGroupFrameStyle GroupFrameStyle = TQAVGroupFrameStyle::egfSquare;

  bool ShowFocus = false;
  bool HotTracking = false;
  TQAVSpecialColorType SpecialType = TQAVSpecialColorType::escNone;

  bool operator==(const TQAVCompleteColorSet&) const = default;
};
