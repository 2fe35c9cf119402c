#pragma once

#include "TColor.h"

#include <QColor>
#include <QPalette>

// The Qt colour of a colour number: 0x00BBGGRR as it stands, a system colour by the matching
// role of the palette (window background -> Base, highlight -> Highlight, info background ->
// ToolTipBase, grey text -> the disabled text colour, ...).
QColor TColorToQColor(TColor color, const QPalette& palette);
