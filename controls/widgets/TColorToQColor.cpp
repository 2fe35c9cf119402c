#include "TColorToQColor.h"

#include <cstdint>

namespace {

QColor SystemColorOf(int index, const QPalette& p) {
  switch (index) {
  case 0:  // scroll bar
  case 15: // button face
    return p.color(QPalette::Button);
  case 1:  // desktop
  case 12: // application workspace
  case 16: // button shadow
    return p.color(QPalette::Mid);
  case 2:  // active caption
  case 13: // highlight
  case 27: // gradient of the active caption
  case 29: // menu highlight
    return p.color(QPalette::Highlight);
  case 3:  // inactive caption
  case 28: // gradient of the inactive caption
    return p.color(QPalette::Midlight);
  case 5: // window background
    return p.color(QPalette::Base);
  case 6:  // window frame
  case 21: // dark 3D shadow
    return p.color(QPalette::Shadow);
  case 7: // menu text
    return p.color(QPalette::WindowText);
  case 8: // window text
    return p.color(QPalette::Text);
  case 9:  // caption text
  case 14: // highlight text
    return p.color(QPalette::HighlightedText);
  case 17: // grey text
  case 19: // inactive caption text
    return p.color(QPalette::Disabled, QPalette::Text);
  case 18: // button text
    return p.color(QPalette::ButtonText);
  case 20: // button highlight
    return p.color(QPalette::Light);
  case 22: // 3D light
    return p.color(QPalette::Midlight);
  case 23: // info text
    return p.color(QPalette::ToolTipText);
  case 24: // info background
    return p.color(QPalette::ToolTipBase);
  case 26: // hot-tracked item
    return p.color(QPalette::Link);
  default: // menu, borders, menu bar
    return p.color(QPalette::Window);
  }
}

} // namespace

QColor TColorToQColor(TColor color, const QPalette& palette) {
  const auto bits = static_cast<std::uint32_t>(color);
  if ((bits & 0xFF000000u) == 0xFF000000u)
    return SystemColorOf(static_cast<int>(bits & 0xFFu), palette);
  return QColor(static_cast<int>(bits & 0xFFu), static_cast<int>((bits >> 8) & 0xFFu),
                static_cast<int>((bits >> 16) & 0xFFu));
}
