/*
 * Builds the toolbar at the top of each calculation screen. It adds, in order, the screen's
 * picture and title, then the Copy, Clear and Compute buttons, the decimal places label and spin,
 * the Hide Log button and the Help button. Every button goes through AddButton, so all share one
 * style and height. The buttons are left as public members for the frame to connect and give
 * behaviour.
 */
#include "CalcToolBar.h"

#include "QAVData.h"
#include "QAVPosSpinEdit.h"
#include "ScreenCatalogue.h"

#include <QAction>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace {

constexpr int ButtonHeight = 55;
constexpr int NarrowButton = 55;
constexpr int WideButton = 65;
constexpr int PictureSize = 48;

// The screen's picture, the same as its navigation item's.
QString PictureOf(int module) {
  // The table is indexed by module minus one, so only module numbers 1 to 6 select a picture.
  static const char* const pictures[] = {"year",      "date",      "datetimerange",
                                         "daterange", "timezones", "datetime"};
  // For module 1 this gives the resource path ":/screens/icons/year.svg".
  return QStringLiteral(":/screens/icons/%1.svg").arg(QLatin1String(pictures[module - 1]));
}

} // namespace

TCalcToolBar::TCalcToolBar(const ScreenInfo& screen, QWidget* parent) : QToolBar(parent) {
  setObjectName(QStringLiteral("MainTB"));
  setMovable(false);
  setFloatable(false);
  setFixedHeight(BarHeight);
  setAutoFillBackground(true);
  setIconSize(QSize(24, 24));

  Picture = new QLabel(this);
  Picture->setFixedSize(PictureSize, PictureSize);
  Picture->setPixmap(QIcon(PictureOf(screen.Module)).pixmap(PictureSize, PictureSize));
  addWidget(Picture);

  ToolLbl = new QLabel(QString::fromUtf8(screen.ToolbarTitle.data(),
                                         static_cast<qsizetype>(screen.ToolbarTitle.size())),
                       this);
  ToolLbl->setObjectName(QStringLiteral("ToolLbl"));
  // The title's font size is set in pixels, so it does not change with the screen's dots per inch.
  QFont title(QStringLiteral("Verdana"));
  title.setPixelSize(15);
  title.setBold(true);
  ToolLbl->setFont(title);
  addWidget(ToolLbl);
  addSeparator();

  QStyle* s = style();
  // The Copy hint is left empty here because the frame's UpdateCopyHint sets it afterwards.
  CopyBtn = AddButton(QStringLiteral("CopyBtn"), tr("Copy"), NarrowButton,
                      s->standardIcon(QStyle::SP_FileDialogContentsView), QString());
  ClearBtn = AddButton(QStringLiteral("ClearBtn"), tr("Clear"), NarrowButton,
                       s->standardIcon(QStyle::SP_DialogResetButton),
                       QStringLiteral("<b>Clears</b> all the fields.<br>ShortCut: [Alt-L]"));
  ComputeBtn = AddButton(QStringLiteral("ComputeBtn"), tr("Compute"), WideButton,
                         s->standardIcon(QStyle::SP_BrowserReload),
                         QStringLiteral("<b>Computes</b> all the values.<br> ShortCut: [Enter]"));
  addSeparator();

  DecimalsLbl = new QLabel(QStringLiteral(" Decimal Places: "), this);
  DecimalsLbl->setObjectName(QStringLiteral("DecimalsLbl"));
  DecimalsLbl->setToolTip(QStringLiteral("Number of Decimal Places"));
  DPSpin = new TQAVPosSpinEdit(this);
  // The spin is given the data module's UICtrl only when that module exists. Otherwise it is left
  // without one.
  if (QAVDM != nullptr)
    DPSpin->SetUICtrl(&QAVDM->UICtrl);
  DPSpin->setObjectName(QStringLiteral("DPSpin"));
  DPSpin->SetMax(MaxDecimalPlaces);
  DPSpin->setToolTip(QStringLiteral("Number of Decimal Places"));
  // As the buddy, the spin takes the focus when the label's shortcut is used.
  DecimalsLbl->setBuddy(DPSpin);
  QAction* decimalsLbl = addWidget(DecimalsLbl);
  QAction* dpSpin = addWidget(DPSpin);
  QAction* decimalsSeparator = addSeparator();
  // The spin still carries the value on the screens that hide it.
  for (QAction* action : {decimalsLbl, dpSpin, decimalsSeparator})
    action->setVisible(screen.ShowsDecimals);

  HideLogBtn =
      AddButton(QStringLiteral("HideLogBtn"), tr("Hide Log"), WideButton,
                s->standardIcon(QStyle::SP_TitleBarShadeButton),
                QStringLiteral("Toggles the <b>Visibility</b><br> of the Log.<br>ShortCut: [F9]"));
  // Checkable, so the button stays down while the log is hidden and HideLogBtnClick can report
  // that state.
  HideLogBtn->setCheckable(true);
  addSeparator();
  HelpBtn = AddButton(QStringLiteral("HelpBtn"), tr("Help"), NarrowButton,
                      s->standardIcon(QStyle::SP_DialogHelpButton),
                      QStringLiteral("Display <b>Help</b>.<br>ShortCut: [F1]"));
}

QToolButton* TCalcToolBar::AddButton(const QString& name, const QString& caption, int width,
                                     const QIcon& icon, const QString& hint) {
  auto* button = new QToolButton(this);
  button->setObjectName(name);
  button->setText(caption);
  button->setIcon(icon);
  button->setToolTip(hint);
  button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  button->setAutoRaise(true);
  // The buttons never take the focus, so clicking Help leaves it on the control whose help
  // HelpBtnClick opens.
  button->setFocusPolicy(Qt::NoFocus);
  // Copy, Clear and Help are 55 pixels wide, while Compute and Hide Log take the wider 65.
  button->setFixedSize(width, ButtonHeight);
  addWidget(button);
  return button;
}
