/*
 * A dialog for the log heading, built entirely in code. loadRecord copies a TLogComments into the
 * controls, the user edits, and record reads them back. ExecuteLogComments ties the two to the
 * global LogComments and writes it back only when the user transfers. A TKeyPreview is given
 * ClaimsKey as its test and FormKeyDown as its handler, so Return, Enter, Escape and Alt+L map to
 * toolbar button clicks. The time-stamp radio buttons carry ids 0 to 2, and that id is the
 * record's TimeStamp.
 */
#include "PaperComments.h"

#include "BusyCursor.h"
#include "KeyPreview.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int ToolbarHeight = 61;
constexpr int EditWidth = 325;

// Toolbar buttons take no focus, so clicking one leaves the keyboard focus on the field.
// HelpBtnClick relies on this to send F1 to that field.
QToolButton* ToolButton(QToolBar* bar, const QString& name, const QString& caption) {
  auto* button = new QToolButton;
  button->setObjectName(name);
  button->setText(caption);
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  bar->addWidget(button);
  return button;
}

} // namespace

TPaperCommentsForm::TPaperCommentsForm(QWidget* parent) : QDialog(parent) {
  setObjectName("PaperCommentsForm");
  setWindowTitle(QStringLiteral("Comments to add to Log"));
  // With CustomizeWindowHint only the listed hints apply, so the title bar has minimise and close
  // buttons but no maximise.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  QFont font(QStringLiteral("Verdana"));
  font.setPixelSize(11);
  setFont(font);

  auto* toolbar = new QToolBar;
  toolbar->setFixedHeight(ToolbarHeight);
  toolbar->setMovable(false);
  ClearBtn = ToolButton(toolbar, QStringLiteral("ClearBtn"), QStringLiteral("&Clear All"));
  toolbar->addSeparator();
  HelpBtn = ToolButton(toolbar, QStringLiteral("HelpBtn"), QStringLiteral("Help"));
  toolbar->addSeparator();
  OKBtn = ToolButton(toolbar, QStringLiteral("OKBtn"), QStringLiteral("Transfer"));
  CancelBtn = ToolButton(toolbar, QStringLiteral("CancelBtn"), QStringLiteral("Cancel"));

  TitleCB = new QCheckBox(QStringLiteral("Include Title?"));
  TitleCB->setObjectName("TitleCB");
  Title = new QLineEdit;
  Title->setObjectName("Title");
  Title->setFixedWidth(EditWidth);
  AuthorCB = new QCheckBox(QStringLiteral("Include Author?"));
  AuthorCB->setObjectName("AuthorCB");
  Author = new QLineEdit;
  Author->setObjectName("Author");
  Author->setFixedWidth(EditWidth);

  TimeStampRG = new QGroupBox(QStringLiteral(" Time Stamp "));
  TimeStampRG->setObjectName("TimeStampRG");
  // The group is exclusive, so at most one stamp is checked. Each button's id is its index in
  // stamps.
  FStamps = new QButtonGroup(this);
  auto* stampLayout = new QVBoxLayout(TimeStampRG);
  const QStringList stamps{QStringLiteral("No Time Stamp"), QStringLiteral("Date Only Time Stamp"),
                           QStringLiteral("Full Time Stamp")};
  for (int i = 0; i < stamps.size(); ++i) {
    auto* item = new QRadioButton(stamps[i]);
    FStamps->addButton(item, i);
    stampLayout->addWidget(item);
  }

  auto* fields = new QGridLayout;
  fields->setContentsMargins(20, 12, 20, 20);
  fields->setVerticalSpacing(6);
  fields->addWidget(TitleCB, 0, 0);
  fields->addWidget(Title, 1, 0);
  fields->addWidget(AuthorCB, 2, 0);
  fields->addWidget(Author, 3, 0);
  fields->addWidget(TimeStampRG, 4, 0);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(toolbar);
  layout->addLayout(fields);
  // The dialog is sized to its layout's size hint and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(TitleCB, &QCheckBox::clicked, this, &TPaperCommentsForm::TitleCBClick);
  connect(AuthorCB, &QCheckBox::clicked, this, &TPaperCommentsForm::AuthorCBClick);
  connect(ClearBtn, &QToolButton::clicked, this, &TPaperCommentsForm::ClearBtnClick);
  connect(HelpBtn, &QToolButton::clicked, this, &TPaperCommentsForm::HelpBtnClick);
  // Transfer accepts the dialog, and exec then returns Accepted.
  connect(OKBtn, &QToolButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QToolButton::clicked, this, &QDialog::reject);
  new TKeyPreview(this, &TPaperCommentsForm::ClaimsKey,
                  [this](const QKeyEvent& key) { FormKeyDown(key); });
}

void TPaperCommentsForm::loadRecord(const TLogComments& comments) {
  TitleCB->setChecked(comments.IncludeTitle);
  Title->setText(QString::fromStdString(comments.Title));
  AuthorCB->setChecked(comments.IncludeAuthor);
  Author->setText(QString::fromStdString(comments.Author));
  // A TimeStamp outside 0 to 2 has no button. A stored 5, for example, falls back to "No Time
  // Stamp".
  if (QAbstractButton* stamp = FStamps->button(comments.TimeStamp))
    stamp->setChecked(true);
  else
    FStamps->button(0)->setChecked(true);
  // setChecked does not emit clicked, so the edit enabling is run by hand here.
  TitleCBClick();
  AuthorCBClick();
}

TLogComments TPaperCommentsForm::record() const {
  TLogComments comments;
  comments.IncludeTitle = TitleCB->isChecked();
  comments.Title = Title->text().toStdString();
  comments.IncludeAuthor = AuthorCB->isChecked();
  comments.Author = Author->text().toStdString();
  // checkedId is -1 when no stamp is checked, which is stored as 0.
  comments.TimeStamp = std::max(0, FStamps->checkedId());
  return comments;
}

void TPaperCommentsForm::TitleCBClick() { Title->setEnabled(TitleCB->isChecked()); }

void TPaperCommentsForm::AuthorCBClick() { Author->setEnabled(AuthorCB->isChecked()); }

void TPaperCommentsForm::ClearBtnClick() {
  // Clear All leaves both boxes checked, both texts empty and no time stamp. The enabling calls
  // are needed because setChecked emits no clicked.
  TitleCB->setChecked(true);
  AuthorCB->setChecked(true);
  Title->clear();
  Author->clear();
  FStamps->button(0)->setChecked(true);
  TitleCBClick();
  AuthorCBClick();
}

void TPaperCommentsForm::HelpBtnClick() {
  // The help key of the focused control, as if the user had pressed it.
  QWidget* target = focusWidget() ? focusWidget() : this;
  QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  // The F1 press is delivered synchronously to the focused control, or to the dialog when nothing
  // has focus.
  QCoreApplication::sendEvent(target, &press);
}

bool TPaperCommentsForm::ClaimsKey(const QKeyEvent& key) {
  // Only Shift, Ctrl and Alt are compared. The keypad Enter, which carries KeypadModifier,
  // therefore still counts as unmodified.
  const Qt::KeyboardModifiers modifiers =
      key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  switch (key.key()) {
  case Qt::Key_Return:
  case Qt::Key_Enter:
  case Qt::Key_Escape:
    return modifiers == Qt::NoModifier;
  // Alt+L is claimed for Clear All.
  case Qt::Key_L:
    return modifiers == Qt::AltModifier;
  default:
    return false;
  }
}

void TPaperCommentsForm::FormKeyDown(const QKeyEvent& key) {
  // Of the keys ClaimsKey accepts, Escape cancels, L clears, and Return or Enter fall through to
  // Transfer.
  if (key.key() == Qt::Key_Escape)
    CancelBtn->click();
  else if (key.key() == Qt::Key_L)
    ClearBtn->click();
  else
    OKBtn->click();
}

bool ExecuteLogComments(QWidget* parent) {
  // The dialog lives on the stack and is destroyed when the function returns.
  TPaperCommentsForm dialog(parent);
  dialog.loadRecord(LogComments);
  // The cursor guard lasts until the function returns, so it covers the whole modal run.
  const TNormalCursor normal;
  if (dialog.exec() != QDialog::Accepted)
    return false;
  // Only here, after an accepted run, is the global record replaced.
  LogComments = dialog.record();
  return true;
}
