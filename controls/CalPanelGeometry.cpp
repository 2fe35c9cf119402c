/*
 * Divides a panel into equal cells, mapping points to cells and cells to rectangles. There is one
 * more column when week numbers are shown, and one more row for the heading.
 */
#include "CalPanelGeometry.h"

#include <algorithm>

TCalPanelGeometry::TCalPanelGeometry(int width, int height, int weeks, bool weekNumbers)
    : fWeeks(weeks), fWeekNumbers(weekNumbers) {
  const int columns = weekNumbers ? 8 : 7;
  const int rows = weeks + 1;
  // Integer division leaves a remainder that is split between the two margins. A width of 300 with
  // 8 columns gives cells of 37 and a margin of (300-296)/2 = 2.
  fCellWidth = std::max(0, (width - 4) / columns);
  fCellHeight = std::max(0, (height - 4) / rows);
  fMarginX = (width - fCellWidth * columns) / 2;
  fMarginY = (height - fCellHeight * rows) / 2;
}

bool TCalPanelGeometry::CellAt(int x, int y, int& row, int& column) const {
  if (fCellWidth == 0 || fCellHeight == 0 || x < fMarginX || y < fMarginY)
    return false;
  const int slot = (x - fMarginX) / fCellWidth;
  row = (y - fMarginY) / fCellHeight;
  column = fWeekNumbers ? slot : slot + 1;
  return slot < (fWeekNumbers ? 8 : 7) && row <= fWeeks;
}

TCalCellRect TCalPanelGeometry::CellRect(int row, int column) const {
  const int slot = fWeekNumbers ? column : column - 1;
  return {fMarginX + slot * fCellWidth, fMarginY + row * fCellHeight, fCellWidth, fCellHeight};
}
