#include "QtColor.h"

#include <cstdint>

namespace {

// The system colour indices of the colour numbers, by the palette role that stands in for each.
QColor SystemColour(int index, const QPalette& palette) {
  switch (index) {
  case 5: // window background
    return palette.color(QPalette::Base);
  case 7: // menu text
  case 9: // caption text
    return palette.color(QPalette::WindowText);
  case 8: // window text
    return palette.color(QPalette::Text);
  case 13: // highlight
    return palette.color(QPalette::Highlight);
  case 14: // highlight text
    return palette.color(QPalette::HighlightedText);
  case 15: // button face
    return palette.color(QPalette::Button);
  case 16: // button shadow
    return palette.color(QPalette::Dark);
  case 17: // grey text
  case 19: // inactive caption text
    return palette.color(QPalette::Disabled, QPalette::Text);
  case 18: // button text
    return palette.color(QPalette::ButtonText);
  case 20: // button highlight
    return palette.color(QPalette::Light);
  case 21: // 3-D dark shadow
    return palette.color(QPalette::Shadow);
  case 22: // 3-D light
    return palette.color(QPalette::Midlight);
  case 23: // info text
    return palette.color(QPalette::ToolTipText);
  case 24: // info background
    return palette.color(QPalette::ToolTipBase);
  case 26: // hot-tracked item
    return palette.color(QPalette::Link);
  default: // menus, captions, borders and the desktop: the window colour
    return palette.color(QPalette::Window);
  }
}

} // namespace

QColor QtColor(TColor color, const QPalette& palette) {
  const auto bits = static_cast<std::uint32_t>(color);
  if ((bits & 0xFF000000u) == 0xFF000000u)
    return SystemColour(static_cast<int>(bits & 0xFFu), palette);
  return QColor(int(bits & 0xFFu), int((bits >> 8) & 0xFFu), int((bits >> 16) & 0xFFu));
}
