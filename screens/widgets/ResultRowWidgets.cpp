/*
 * Builds and lays out the widgets of one result row from its ResultRow entry. CreateField picks
 * the edit class by the row's kind. It makes the field read-only and reachable by click only,
 * unless the row takes typed input. BuildResultRow adds the label, the copy button and the log
 * box, and hides all four for a hidden row. PlaceResultRow puts them into four adjacent grid
 * columns.
 */
#include "ResultRowWidgets.h"

#include "QAVCheckBox.h"
#include "QAVData.h"
#include "QAVDateEdit.h"
#include "QAVFloatEdit.h"
#include "QAVIntEdit.h"
#include "QAVKITEdit.h"
#include "QAVTimeEdit.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QToolButton>

namespace {

// Wide enough for the longest text a field shows ("{ d '2012-05-30' }", "Sunset on Wed 25 Dec
// 2024") and for a ten-digit day number.
constexpr int TextFieldWidth = 150;
constexpr int NumberFieldWidth = 100;

// A string_view need not end in a null, so its size is passed explicitly.
QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Text fields get the wider minimum width, 150 pixels, against 100 for every number, date and time
// field.
TQAVCustomEdit* CreateField(const ResultRow& row, QWidget* parent) {
  TQAVCustomEdit* field = nullptr;
  switch (row.Kind) {
  case RowKind::Integer:
    field = new TQAVIntEdit(parent);
    break;
  case RowKind::Float:
    field = new TQAVFloatEdit(parent);
    break;
  case RowKind::Date:
    field = new TQAVDateEdit(parent);
    break;
  case RowKind::Time:
    field = new TQAVTimeEdit(parent);
    break;
  case RowKind::Text: {
    auto* text = new TQAVKITEdit(parent);
    // A typed-in text (a Roman numeral) is read without the blanks typed before it.
    text->SetTrimLeading(row.TypedIn);
    field = text;
    break;
  }
  }
  if (QAVDM != nullptr)
    field->SetUICtrl(&QAVDM->GrpUICtrl);
  field->setAlignment(Qt::AlignCenter);
  field->setMinimumWidth(row.Kind == RowKind::Text ? TextFieldWidth : NumberFieldWidth);
  field->setReadOnly(!row.TypedIn);
  // Results that take no input are read, not visited: Tab skips them.
  if (!row.TypedIn)
    field->setFocusPolicy(Qt::ClickFocus);
  return field;
}

} // namespace

void TResultRowWidgets::setVisible(bool visible) {
  Label->setVisible(visible);
  Field->setVisible(visible);
  CopyBtn->setVisible(visible);
  LogBox->setVisible(visible);
}

TResultRowWidgets BuildResultRow(const ResultRow& row, QWidget* parent) {
  // Row keeps a pointer to the table entry, so the ResultRow must outlive these widgets.
  TResultRowWidgets widgets{&row, nullptr, nullptr, nullptr, nullptr};
  widgets.Field = CreateField(row, parent);
  widgets.Field->setObjectName(Text(row.Field));
  widgets.Field->setToolTip(Text(row.Hint));

  widgets.Label = new QLabel(Text(row.Caption), parent);
  widgets.Label->setObjectName(Text(row.Field) + QStringLiteral("Lbl"));
  widgets.Label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  widgets.Label->setBuddy(widgets.Field);

  widgets.CopyBtn = new QToolButton(parent);
  widgets.CopyBtn->setObjectName(Text(row.Field) + QStringLiteral("CopyBtn"));
  widgets.CopyBtn->setAutoRaise(true);
  widgets.CopyBtn->setFocusPolicy(Qt::NoFocus);
  widgets.CopyBtn->setFixedSize(RowButtonSize, RowButtonSize);
  widgets.CopyBtn->setIcon(QIcon(QStringLiteral(":/screens/icons/copy.svg")));
  widgets.CopyBtn->setToolTip(QStringLiteral("Copy this value to the Clipboard."));
  TQAVCustomEdit* field = widgets.Field;
  // The field is the connection's context, so the connection goes away with the field. The text
  // copied is what the field shows at the moment of the click.
  QObject::connect(widgets.CopyBtn, &QToolButton::clicked, field,
                   [field] { QGuiApplication::clipboard()->setText(field->text()); });

  widgets.LogBox = new TQAVCheckBox(parent);
  widgets.LogBox->setObjectName(Text(row.LogBox));
  if (QAVDM != nullptr)
    widgets.LogBox->SetUICtrl(&QAVDM->GrpUICtrl);
  widgets.LogBox->setFixedSize(RowButtonSize, RowButtonSize);
  widgets.LogBox->setToolTip(QStringLiteral(
      "If Checked, will be included in the Log<br>and in the Overall Copy to Clipboard."));

  // Hidden rows are built and named like the others; they are only made invisible.
  if (row.Hidden)
    widgets.setVisible(false);
  return widgets;
}

// column shifts all four cells: column 5 fills grid columns 5 to 8.
void PlaceResultRow(const TResultRowWidgets& row, QGridLayout& grid, int line, int column) {
  grid.addWidget(row.Label, line, column);
  grid.addWidget(row.Field, line, column + 1);
  grid.addWidget(row.CopyBtn, line, column + 2);
  grid.addWidget(row.LogBox, line, column + 3);
}
