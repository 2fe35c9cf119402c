#pragma once

#include "ResultRow.h"

class QGridLayout;
class QLabel;
class TQAVCustomEdit;
class QToolButton;
class QWidget;
class TQAVCheckBox;

// The widgets of one result row: the label attached to the field, the field, the button that
// copies the field's displayed text and the log check box.
struct TResultRowWidgets {
  const ResultRow* Row;
  QLabel* Label;
  TQAVCustomEdit* Field;
  QToolButton* CopyBtn;
  TQAVCheckBox* LogBox;

  void setVisible(bool visible);
};

inline constexpr int RowButtonSize = 21;

// Builds the widgets of a row inside `parent`: the field fits its kind (a read-only text edit
// outside the tab order, a number edit, editable when the row takes typed input, a date edit
// whose text is set directly), the copy button puts the field's text on the clipboard.
TResultRowWidgets BuildResultRow(const ResultRow& row, QWidget* parent);

// Places a row on line `line` of a grid of four columns: label, field, copy button, log box.
void PlaceResultRow(const TResultRowWidgets& row, QGridLayout& grid, int line, int column = 0);
