/*
 * Builds a window showing the entry controls in a grid: one row per control and one column per
 * state. The rows sit under two sections, whose controls take the input link and the result link.
 * Each row comes from a factory function that makes the control in a given state, or returns
 * nullptr when the control has no such state, leaving that cell empty. Render shows the window and
 * grabs each Focused-column cell while it holds the focus. It then grabs the whole window without
 * focus and paints those pictures back over it.
 */
#include "ControlGallery.h"

#include "QAVCheckBox.h"
#include "QAVDateEdit.h"
#include "QAVDurationEdit.h"
#include "QAVFloatEdit.h"
#include "QAVIntEdit.h"
#include "QAVKITEdit.h"
#include "QAVMonthComboBox.h"
#include "QAVPosSpinEdit.h"
#include "QAVTZComboBox.h"
#include "QAVTimeEdit.h"
#include "QAVUICtrl.h"
#include "QAVUniYearSpinEdit.h"
#include "QAVYearSpinEdit.h"
#include "QtColors.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace {

// Column order of the grid after the caption column; the text is the column heading.
const QList<QPair<TGalleryState, QString>> States = {
    {TGalleryState::Normal, QStringLiteral("Normal")},
    {TGalleryState::Focused, QStringLiteral("Focused")},
    {TGalleryState::ReadOnly, QStringLiteral("Read-only")},
    {TGalleryState::Null, QStringLiteral("Null")},
    {TGalleryState::Negative, QStringLiteral("Negative")},
    {TGalleryState::Disabled, QStringLiteral("Disabled")}};

// Puts an edit that has a value into a state; Null and Negative are left to the caller.
template <typename Edit> Edit* InState(Edit* edit, TGalleryState state) {
  edit->setReadOnly(state == TGalleryState::ReadOnly);
  edit->setEnabled(state != TGalleryState::Disabled);
  return edit;
}

// A text has no negative form, so that state gives no control.
QWidget* TextEdit(TGalleryState state, TQAVUICtrl* link, QWidget* parent) {
  if (state == TGalleryState::Negative)
    return nullptr;
  auto* edit = new TQAVKITEdit(parent);
  edit->SetUICtrl(link);
  edit->SetText(QStringLiteral("Summer holidays"));
  edit->SetNull(state == TGalleryState::Null);
  return InState(edit, state);
}

QWidget* DateEdit(TGalleryState state, TQAVUICtrl* link, QWidget* parent) {
  if (state == TGalleryState::Negative)
    return nullptr;
  auto* edit = new TQAVDateEdit(parent);
  edit->SetUICtrl(link);
  edit->setAlignment(Qt::AlignCenter);
  edit->SetAsDateTime(EncodeDateChecked(2012, 2, 29));
  edit->SetNull(state == TGalleryState::Null);
  return InState(edit, state);
}

QWidget* TimeEdit(TGalleryState state, TQAVUICtrl* link, QWidget* parent) {
  if (state == TGalleryState::Negative)
    return nullptr;
  auto* edit = new TQAVTimeEdit(parent);
  edit->SetUICtrl(link);
  edit->setAlignment(Qt::AlignCenter);
  edit->SetTime(EncodeTimeChecked(14, 30, 0, 0));
  edit->SetNull(state == TGalleryState::Null);
  return InState(edit, state);
}

// Durations and numbers can be negative, so these factories make a control for every state, with a
// negative sample value in the Negative column.
QWidget* DurationEdit(TGalleryState state, TQAVUICtrl* link, QWidget* parent) {
  auto* edit = new TQAVDurationEdit(parent);
  edit->SetUICtrl(link);
  edit->SetDurationType(TQAVDurationType::dtHrs);
  edit->SetShowDurationSeparators(true);
  edit->SetLastDurationType(TQAVDurationType::dtMins);
  edit->SetSuffixHrs(QStringLiteral("hrs"));
  // 36.25 hours is the positive sample and -1.5 hours the negative one.
  edit->SetAsHrs(state == TGalleryState::Negative ? -1.5 : 36.25);
  edit->SetNull(state == TGalleryState::Null);
  return InState(edit, state);
}

QWidget* WholeNumberEdit(TGalleryState state, TQAVUICtrl* link, QWidget* parent) {
  auto* edit = new TQAVIntEdit(parent);
  edit->SetUICtrl(link);
  edit->setAlignment(Qt::AlignCenter);
  edit->SetThousandSeparators(TQAVSeparatorStyle::essExit);
  edit->SetAsInt64(state == TGalleryState::Negative ? -4018 : 41257);
  edit->SetNull(state == TGalleryState::Null);
  return InState(edit, state);
}

QWidget* RealNumberEdit(TGalleryState state, TQAVUICtrl* link, QWidget* parent) {
  auto* edit = new TQAVFloatEdit(parent);
  edit->SetUICtrl(link);
  edit->setAlignment(Qt::AlignCenter);
  edit->SetFullAccuracy(true);
  edit->SetThousandSeparators(TQAVSeparatorStyle::essExit);
  edit->SetAsFloat(state == TGalleryState::Negative ? -1.75 : 2456352.5);
  edit->SetNull(state == TGalleryState::Null);
  return InState(edit, state);
}

// Puts a spin edit into a state; Null is left to the caller.
template <typename Spin> Spin* SpinInState(Spin* spin, TGalleryState state) {
  spin->SetReadOnly(state == TGalleryState::ReadOnly);
  spin->setEnabled(state != TGalleryState::Disabled);
  spin->SetNull(state == TGalleryState::Null);
  return spin;
}

QWidget* YearSpin(TGalleryState state, TQAVUICtrl* link, QWidget* parent) {
  if (state == TGalleryState::Negative)
    return nullptr;
  auto* spin = new TQAVYearSpinEdit(parent);
  spin->SetUICtrl(link);
  spin->SetMax(9999);
  spin->SetMin(100);
  // The year 2012 lies inside the 100 to 9999 range set just above.
  spin->SetYear(2012);
  return SpinInState(spin, state);
}

QWidget* DecimalPlacesSpin(TGalleryState state, TQAVUICtrl* link, QWidget* parent) {
  if (state == TGalleryState::Negative)
    return nullptr;
  auto* spin = new TQAVPosSpinEdit(parent);
  spin->SetUICtrl(link);
  spin->SetMax(18);
  spin->SetValue(2);
  return SpinInState(spin, state);
}

// Unlike the other spin edits, this one fills the Negative column, with -43 as its year.
QWidget* EraYearSpin(TGalleryState state, TQAVUICtrl* link, QWidget* parent) {
  auto* spin = new TQAVUniYearSpinEdit(parent);
  spin->SetUICtrl(link);
  spin->SetAlignment(Qt::AlignCenter);
  spin->SetYear(state == TGalleryState::Negative ? -43 : 2012);
  return SpinInState(spin, state);
}

// The combo boxes have no read-only state of their own.
QWidget* MonthCombo(TGalleryState state, TQAVUICtrl* link, QWidget* parent) {
  if (state == TGalleryState::Negative || state == TGalleryState::ReadOnly)
    return nullptr;
  auto* combo = new TQAVMonthComboBox(parent);
  combo->SetUICtrl(link);
  // Month 0 is used for the Null column, 2 for the others.
  combo->SetMonth(state == TGalleryState::Null ? 0 : 2);
  combo->setEnabled(state != TGalleryState::Disabled);
  return combo;
}

QWidget* ZoneCombo(TGalleryState state, TQAVUICtrl* link, QWidget* parent) {
  if (state == TGalleryState::Negative || state == TGalleryState::ReadOnly)
    return nullptr;
  auto* combo = new TQAVTZComboBox(parent);
  combo->SetUICtrl(link);
  combo->SetDropDownCount(15);
  // The Null cell simply sets no zone name.
  if (state != TGalleryState::Null)
    combo->SetKeyName(QStringLiteral("Europe/London"));
  combo->setEnabled(state != TGalleryState::Disabled);
  return combo;
}

// A check box has no null, negative or read-only form, so it appears only in the Normal, Focused
// and Disabled columns.
QWidget* CheckBox(TGalleryState state, TQAVUICtrl* link, QWidget* parent) {
  if (state == TGalleryState::Null || state == TGalleryState::Negative ||
      state == TGalleryState::ReadOnly)
    return nullptr;
  auto* box = new TQAVCheckBox(QStringLiteral("Log it"), parent);
  box->SetUICtrl(link);
  box->setChecked(true);
  box->setEnabled(state != TGalleryState::Disabled);
  return box;
}

} // namespace

// The window background takes the heading background of the input link's colour set, or of a
// default complete set when there is no input link.
TControlGallery::TControlGallery(TQAVUICtrl* inputLink, TQAVUICtrl* resultLink, QWidget* parent)
    : QWidget(parent), FInputLink(inputLink), FResultLink(resultLink),
      FGrid(new QGridLayout(this)) {
  setWindowTitle(QStringLiteral("Entry controls"));
  const TColor background =
      inputLink ? inputLink->ColorSet().HeadingBkColor : TQAVCompleteColorSet().HeadingBkColor;
  QPalette colored = palette();
  colored.setColor(QPalette::Window, ToQColor(background));
  setPalette(colored);
  setAutoFillBackground(true);
  FGrid->setContentsMargins(16, 12, 16, 16);
  FGrid->setHorizontalSpacing(12);
  FGrid->setVerticalSpacing(8);
  // Row 0 holds the bold state headings in columns 1 to 6; column 0 is left for the row captions.
  for (int column = 0; column < States.size(); ++column) {
    auto* caption = new QLabel(States[column].second, this);
    caption->setAlignment(Qt::AlignCenter);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    FGrid->addWidget(caption, 0, column + 1);
    FGrid->setColumnMinimumWidth(column + 1, 150);
  }
  // Rows are added after the headings because AddSection and AddRow append at the current
  // rowCount.
  AddRows();
  // A stretch on the empty row after the last one keeps the rows packed at the top when the window
  // grows.
  FGrid->setRowStretch(FGrid->rowCount(), 1);
}

void TControlGallery::AddRows() {
  AddSection(QStringLiteral("Input fields (UICtrl)"), FInputLink);
  AddRow(QStringLiteral("Text edit"), FInputLink, TextEdit);
  AddRow(QStringLiteral("Date edit"), FInputLink, DateEdit);
  AddRow(QStringLiteral("Year spin edit"), FInputLink, YearSpin);
  AddRow(QStringLiteral("Era year spin edit"), FInputLink, EraYearSpin);
  AddRow(QStringLiteral("Month combo box"), FInputLink, MonthCombo);
  AddRow(QStringLiteral("Whole number edit"), FInputLink, WholeNumberEdit);
  AddRow(QStringLiteral("Real number edit"), FInputLink, RealNumberEdit);
  AddRow(QStringLiteral("Decimal places spin edit"), FInputLink, DecimalPlacesSpin);
  AddSection(QStringLiteral("Result fields (GrpUICtrl)"), FResultLink);
  AddRow(QStringLiteral("Text edit"), FResultLink, TextEdit);
  AddRow(QStringLiteral("Whole number result"), FResultLink, WholeNumberEdit);
  AddRow(QStringLiteral("Real number result"), FResultLink, RealNumberEdit);
  AddRow(QStringLiteral("Time edit"), FResultLink, TimeEdit);
  AddRow(QStringLiteral("Duration edit"), FResultLink, DurationEdit);
  AddRow(QStringLiteral("Time-zone combo box"), FResultLink, ZoneCombo);
  AddRow(QStringLiteral("Check box"), FResultLink, CheckBox);
}

void TControlGallery::AddSection(const QString& heading, TQAVUICtrl* link) {
  auto* label = new QLabel(heading, this);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  if (link) {
    QPalette colored = label->palette();
    colored.setColor(QPalette::WindowText, ToQColor(link->ColorSet().HeadingFontColor));
    label->setPalette(colored);
  }
  label->setContentsMargins(0, 10, 0, 2);
  // The heading spans the caption column and every state column.
  FGrid->addWidget(label, FGrid->rowCount(), 0, 1, States.size() + 1);
}

void TControlGallery::AddRow(const QString& caption, TQAVUICtrl* link, const TFactory& factory) {
  // Each row goes below all rows added so far, so rows appear in call order.
  const int row = FGrid->rowCount();
  FGrid->addWidget(new QLabel(caption, this), row, 0);
  for (int column = 0; column < States.size(); ++column) {
    const TGalleryState state = States[column].first;
    // A null cell leaves its grid position empty.
    if (QWidget* cell = factory(state, link, this)) {
      FGrid->addWidget(cell, row, column + 1);
      // Focused cells are remembered so Render can give each one the focus in turn.
      if (state == TGalleryState::Focused)
        FFocusCells << cell;
    }
  }
}

QImage TControlGallery::Render() {
  // The window is laid out and shown and its pending events handled before any grab, so the
  // pictures include layout and painting.
  ensurePolished();
  adjustSize();
  show();
  activateWindow();
  QApplication::processEvents();
  // Only one control has the focus at a time: draw each focused cell while it holds it.
  QList<QPair<QRect, QPixmap>> focused;
  for (QWidget* cell : FFocusCells) {
    cell->setFocus(Qt::OtherFocusReason);
    // The selection would hide the focus colour the picture is meant to show.
    if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
      edit->deselect();
    QApplication::processEvents();
    // The cell's geometry is relative to the gallery, because the layout parents every cell to it.
    focused.append({cell->geometry(), cell->grab()});
  }
  // Focus is cleared so the full grab shows no control as focused apart from the pictures painted
  // over it.
  if (QWidget* focus = focusWidget())
    focus->clearFocus();
  QApplication::processEvents();
  QImage image = grab().toImage();
  QPainter painter(&image);
  // The grabbed image is in device pixels, so cell positions and sizes are scaled by its pixel
  // ratio before the focused pictures are painted back in place.
  const qreal ratio = image.devicePixelRatio();
  for (const auto& [where, picture] : focused)
    painter.drawPixmap(QRectF(where.topLeft() * ratio, where.size() * ratio), picture,
                       picture.rect());
  return image;
}
