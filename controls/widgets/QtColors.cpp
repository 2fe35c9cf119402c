#include "QtColors.h"

#include <QApplication>
#include <QPalette>

namespace {

// The system colour indices the program uses, by the palette role that stands in for them.
QColor SystemQColor(int index, const QPalette& palette) {
  switch (index) {
  case 5: // window background
    return palette.color(QPalette::Base);
  case 6:  // window frame
  case 16: // button shadow
    return palette.color(QPalette::Mid);
  case 7: // menu text
  case 9: // caption text
    return palette.color(QPalette::WindowText);
  case 8: // window text
    return palette.color(QPalette::Text);
  case 13: // highlight
    return palette.color(QPalette::Highlight);
  case 14: // highlighted text
    return palette.color(QPalette::HighlightedText);
  case 15: // button face
    return palette.color(QPalette::Button);
  case 17: // grey text
  case 19: // inactive caption text: the calendar's days of other months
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
  case 26: // hot light
    return palette.color(QPalette::Link);
  default:
    return palette.color(QPalette::Window);
  }
}

} // namespace

QColor ToQColor(TColor color) { return ToQColor(color, QApplication::palette()); }

QColor ToQColor(TColor color, const QPalette& palette) {
  if (color < 0)
    return SystemQColor(color & 0xFF, palette);
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

QFont StyledFont(QFont base, const TQAVFontStyle& style) {
  base.setBold(style.Bold);
  base.setItalic(style.Italic);
  base.setUnderline(style.Underline);
  return base;
}
