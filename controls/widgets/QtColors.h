#pragma once

#include "QAVCompleteColorSet.h"

#include <QColor>
#include <QFont>
#include <QPalette>

// A colour number as Qt paints it: system colours become the matching role of the
// application's palette, or of the palette given.
QColor ToQColor(TColor color);
QColor ToQColor(TColor color, const QPalette& palette);

// The font of a state: the control's own font with the state's bold, italic and underline.
QFont StyledFont(QFont base, const TQAVFontStyle& style);
