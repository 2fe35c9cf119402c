#pragma once

// Where the cells of a calendar panel lie: a heading row over the week rows, an optional
// week-number column before the seven day columns. Rows: 0 = heading, 1 .. weeks. Columns:
// 0 = week numbers (only when shown), 1 .. 7 = days. The grid keeps 2 pixels for the frame on
// each side and centres itself in what is left over.
struct TCalCellRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;

  friend bool operator==(const TCalCellRect&, const TCalCellRect&) = default;
};

class TCalPanelGeometry {
public:
  TCalPanelGeometry(int width, int height, int weeks, bool weekNumbers);

  int CellWidth() const { return fCellWidth; }
  int CellHeight() const { return fCellHeight; }
  int MarginX() const { return fMarginX; }
  int MarginY() const { return fMarginY; }
  bool WeekNumbers() const { return fWeekNumbers; }

  // The cell under a point; false outside the cells.
  bool CellAt(int x, int y, int& row, int& column) const;
  TCalCellRect CellRect(int row, int column) const;

private:
  int fWeeks;
  bool fWeekNumbers;
  int fCellWidth;
  int fCellHeight;
  int fMarginX;
  int fMarginY;
};
