#include "ControlGallery.h"

#include "QAVCheckBox.h"
#include "QAVKITEdit.h"
#include "QAVUICtrl.h"
#include "QtColors.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace {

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

QWidget* TextEdit(TGalleryState state, TQAVUICtrl* link, QWidget* parent) {
  if (state == TGalleryState::Negative)
    return nullptr;
  auto* edit = new TQAVKITEdit(parent);
  edit->SetUICtrl(link);
  edit->SetText(QStringLiteral("Summer holidays"));
  edit->SetNull(state == TGalleryState::Null);
  return InState(edit, state);
}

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
  for (int column = 0; column < States.size(); ++column) {
    auto* caption = new QLabel(States[column].second, this);
    caption->setAlignment(Qt::AlignCenter);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    FGrid->addWidget(caption, 0, column + 1);
    FGrid->setColumnMinimumWidth(column + 1, 150);
  }
  AddRows();
  FGrid->setRowStretch(FGrid->rowCount(), 1);
}

void TControlGallery::AddRows() {
  AddSection(QStringLiteral("Input fields (UICtrl)"), FInputLink);
  AddRow(QStringLiteral("Text edit"), FInputLink, TextEdit);
  AddSection(QStringLiteral("Result fields (GrpUICtrl)"), FResultLink);
  AddRow(QStringLiteral("Text edit"), FResultLink, TextEdit);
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
  FGrid->addWidget(label, FGrid->rowCount(), 0, 1, States.size() + 1);
}

void TControlGallery::AddRow(const QString& caption, TQAVUICtrl* link, const TFactory& factory) {
  const int row = FGrid->rowCount();
  FGrid->addWidget(new QLabel(caption, this), row, 0);
  for (int column = 0; column < States.size(); ++column) {
    const TGalleryState state = States[column].first;
    if (QWidget* cell = factory(state, link, this)) {
      FGrid->addWidget(cell, row, column + 1);
      if (state == TGalleryState::Focused)
        FFocusCells << cell;
    }
  }
}

QImage TControlGallery::Render() {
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
    if (auto* edit = qobject_cast<QLineEdit*>(cell))
      edit->deselect();
    QApplication::processEvents();
    focused.append({cell->geometry(), cell->grab()});
  }
  if (QWidget* focus = focusWidget())
    focus->clearFocus();
  QApplication::processEvents();
  QImage image = grab().toImage();
  QPainter painter(&image);
  const qreal ratio = image.devicePixelRatio();
  for (const auto& [where, picture] : focused)
    painter.drawPixmap(QRectF(where.topLeft() * ratio, where.size() * ratio), picture,
                       picture.rect());
  return image;
}
