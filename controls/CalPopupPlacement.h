#pragma once

// Where the calendar window of a date edit opens: at the edit's bottom-left corner; above the
// edit when the window does not fit below it; moved left to end at the screen's right edge
// when it does not fit on the right. All in screen pixels.
struct TCalPopupRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;

  int Right() const { return Left + Width; }
  int Bottom() const { return Top + Height; }
};

struct TCalPopupPoint {
  int Left = 0;
  int Top = 0;

  friend bool operator==(const TCalPopupPoint&, const TCalPopupPoint&) = default;
};

// `edit` is the edit's rectangle, `window` only gives the window's size, `screen` the
// available area of the screen the edit is on.
TCalPopupPoint CalPopupPosition(const TCalPopupRect& edit, int windowWidth, int windowHeight,
                                const TCalPopupRect& screen);
