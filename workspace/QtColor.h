#pragma once

#include "TColor.h"

#include <QColor>
#include <QPalette>

// The colour a colour number stands for: 0x00BBGGRR as it is, a system colour as the matching
// role of the palette (info background is the tool-tip base, window text the text, ...).
QColor QtColor(TColor color, const QPalette& palette = QPalette());
