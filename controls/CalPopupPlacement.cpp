#include "CalPopupPlacement.h"

#include <algorithm>

TCalPopupPoint CalPopupPosition(const TCalPopupRect& edit, int windowWidth, int windowHeight,
                                const TCalPopupRect& screen) {
  TCalPopupPoint at{edit.Left, edit.Bottom()};
  if (screen.Bottom() - edit.Bottom() < windowHeight)
    at.Top = edit.Bottom() - (edit.Height + windowHeight);
  if (screen.Right() - edit.Left < windowWidth)
    at.Left = screen.Right() - windowWidth;
  // A screen too small for the window still shows its top-left corner.
  at.Left = std::max(at.Left, screen.Left);
  at.Top = std::max(at.Top, screen.Top);
  return at;
}
