/*
 * Hosts the calculator screens in a stacked widget above a log panel and routes the panel's
 * buttons, menu actions and function keys to log actions. Screens are built on first show from a
 * factory, one per module 1..ScreenCount, and FScreens keeps them by module, with nulls where the
 * factory gave none. ChooseCalculator shows a module, stores it in Preferences and pushes
 * preferences and settings to the shown screen. FormResize splits the height between stack and log
 * from Preferences, and an application-wide event filter swallows tooltips when hints are off.
 */
#include "DoCalcs.h"

#include "BusyCursor.h"
#include "CalcScreens.h"
#include "Clock.h"
#include "Errors.h"
#include "GenPref.h"
#include "KeyPreview.h"
#include "LogFile.h"
#include "LogMemo.h"
#include "LogPanel.h"
#include "LogPrint.h"
#include "MessageBoxes.h"
#include "PaperComments.h"
#include "QtColors.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

// The default constructor builds screens with CreateCalcScreen; the other constructor accepts any
// factory.
TDoCalcsForm::TDoCalcsForm(QWidget* parent) : TDoCalcsForm(CreateCalcScreen, parent) {}

TDoCalcsForm::TDoCalcsForm(TScreenFactory factory, QWidget* parent)
    : QWidget(parent), FFactory(std::move(factory)) {
  setObjectName("DoCalcsForm");
  CalcFD = new QStackedWidget(this);
  CalcFD->setObjectName("CalcFD");
  LogPanel = new TLogPanel(this);

  connect(LogPanel->LogBtn, &QToolButton::clicked, this, &TDoCalcsForm::LogBtnClick);
  connect(LogPanel->ClearLogBtn, &QToolButton::clicked, this, &TDoCalcsForm::ClearLogBtnClick);
  connect(LogPanel->CopyLogBtn, &QToolButton::clicked, this, &TDoCalcsForm::CopyLogBtnClick);
  connect(LogPanel->PrintLogBtn, &QToolButton::clicked, this, &TDoCalcsForm::PrintLogBtnClick);
  connect(LogPanel->SaveLogBtn, &QToolButton::clicked, this, &TDoCalcsForm::SaveLogBtnClick);
  connect(LogPanel->LogCommentsBtn, &QToolButton::clicked, this,
          &TDoCalcsForm::LogCommentsBtnClick);
  connect(LogPanel->LogConversion1, &QAction::triggered, this, &TDoCalcsForm::LogBtnClick);
  connect(LogPanel->ClearLog1, &QAction::triggered, this, &TDoCalcsForm::ClearLogBtnClick);
  connect(LogPanel->CopyLog1, &QAction::triggered, this, &TDoCalcsForm::CopyLogBtnClick);
  connect(LogPanel->PrintLog1, &QAction::triggered, this, &TDoCalcsForm::PrintLogBtnClick);
  connect(LogPanel->SaveLog1, &QAction::triggered, this, &TDoCalcsForm::SaveLogBtnClick);
  connect(LogPanel->HideLog1, &QAction::triggered, this, &TDoCalcsForm::HideLog1Click);

  // The first lambda says whether a key maps to a button; the second calls KeyButton again and
  // clicks the result without a null check, so both must agree on which keys count.
  new TKeyPreview(
      this, [this](const QKeyEvent& key) { return KeyButton(key) != nullptr; },
      [this](const QKeyEvent& key) { KeyButton(key)->click(); });
  // Installed on the application, the filter sees every object's events, not only this form's.
  QCoreApplication::instance()->installEventFilter(this);
  FormCreate();
}

TDoCalcsForm::~TDoCalcsForm() { FormDestroy(); }

void TDoCalcsForm::FormCreate() { ApplyFormColor(CalcFD); }

void TDoCalcsForm::FormActivate() {
  // Cleared before the screens are built so that the ChooseCalculator call below takes its normal
  // path instead of calling back into FormActivate.
  FFirstActivation = false;
  for (int module = 1; module <= ScreenCount; ++module) {
    TCalcScreen* screen = FFactory(module, CalcFD);
    // A null from the factory leaves that module's slot empty and adds nothing to the stack.
    FScreens[module - 1] = screen;
    if (!screen)
      continue;
    CalcFD->addWidget(screen);
    connect(screen, &TCalcScreen::HideLogRequested, this, &TDoCalcsForm::HideLogUpdate);
  }
  ChooseCalculator(Preferences().Module);
}

void TDoCalcsForm::FormDestroy() {
  QCoreApplication::instance()->removeEventFilter(this);
  // Each pointer is nulled after deletion, so screen() gives null afterwards.
  for (TCalcScreen*& screen : FScreens) {
    delete screen;
    screen = nullptr;
  }
}

void TDoCalcsForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Only the first show builds the screens; later shows do nothing more.
  if (FFirstActivation)
    FormActivate();
}

void TDoCalcsForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FormResize();
}

void TDoCalcsForm::ChooseCalculator(int vCalcMode) {
  if (FFirstActivation) {
    // Choosing before the host was first shown builds the screens now.
    Preferences().Module = vCalcMode;
    FormActivate();
    return;
  }
  // Out-of-range modes fall back to 1: 0 or ScreenCount + 1 both choose module 1.
  const int module = vCalcMode >= 1 && vCalcMode <= ScreenCount ? vCalcMode : 1;
  Preferences().Module = module;
  // A module whose slot is empty leaves the current screen in view.
  if (TCalcScreen* chosen = FScreens[module - 1])
    CalcFD->setCurrentWidget(chosen);
  UpdatePreferences();
  UpdateSettings();
}

void TDoCalcsForm::UpdatePreferences() {
  TBusyCursor busy;
  const TPreferences& prefs = Preferences();
  // Any non-zero HintState turns hints on; eventFilter reads this flag.
  FShowHints = prefs.HintState != 0;
  ApplyFormColor(this);
  ApplyFormColor(CalcFD);
  ApplyFormColor(LogPanel->LogTB);
  QPalette memo = LogPanel->TrailLB->palette();
  memo.setColor(QPalette::Base, ToQColor(prefs.UIColors.ROColor, memo));
  LogPanel->TrailLB->setPalette(memo);
  // Only the shown screen is told; ChooseCalculator calls this after switching, so a newly chosen
  // screen is updated then.
  if (TCalcScreen* shown = shownScreen())
    shown->UpdatePreferences();
}

void TDoCalcsForm::UpdateSettings() {
  if (TCalcScreen* shown = shownScreen())
    shown->UpdateSettings();
  FormResize();
}

void TDoCalcsForm::ApplyFormColor(QWidget* widget) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, ToQColor(Preferences().FormColor, palette));
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

void TDoCalcsForm::FormResize() {
  const TPreferences& prefs = Preferences();
  const bool hidden = prefs.HideLog;
  LogPanel->setVisible(!hidden);
  if (hidden) {
    // With the log hidden the stack fills the whole host.
    CalcFD->setGeometry(0, 0, width(), height());
    return;
  }
  const int lineHeight = QFontMetrics(LogPanel->TrailLB->font()).height();
  // "Log Lines" counts the log's text lines less one; a log taller than the host takes it all.
  const int logHeight =
      std::min(height(), lineHeight * (std::max(0, prefs.LogLines) + 1) + TLogPanel::DockHeight);
  CalcFD->setGeometry(0, 0, width(), height() - logHeight);
  LogPanel->setGeometry(0, height() - logHeight, width(), logHeight);
}

// Down stores the hidden state in Preferences and relayouts at once.
void TDoCalcsForm::HideLogUpdate(bool Down) {
  Preferences().HideLog = Down;
  FormResize();
}

TCalcScreen* TDoCalcsForm::screen(int module) const {
  return module >= 1 && module <= ScreenCount ? FScreens[module - 1] : nullptr;
}

TCalcScreen* TDoCalcsForm::shownScreen() const {
  return qobject_cast<TCalcScreen*>(CalcFD->currentWidget());
}

const QStringList& TDoCalcsForm::logLines() const { return LogPanel->TrailLB->lines(); }

void TDoCalcsForm::LogBtnClick() {
  TCalcScreen* shown = shownScreen();
  // With no screen shown an empty line is still appended.
  LogPanel->TrailLB->appendLine(shown ? shown->GetLogInfo() : QString());
}

void TDoCalcsForm::ClearLogBtnClick() { LogPanel->TrailLB->clearLines(); }

void TDoCalcsForm::CopyLogBtnClick() {
  QGuiApplication::clipboard()->setText(LogPanel->TrailLB->crlfText());
}

void TDoCalcsForm::PrintLogBtnClick() {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, this);
  dialog.setObjectName("PrintDialog");
  // Cancelling the dialog prints nothing.
  if (dialog.exec() != QDialog::Accepted)
    return;
  // Only EQAVError is caught and shown; other exceptions pass on to the caller.
  try {
    TBusyCursor busy;
    PrintLog(logLines(), printer, Preferences());
  } catch (const EQAVError& error) {
    ShowErrorMsg(error.what());
  }
}

void TDoCalcsForm::SaveLogBtnClick() {
  if (const std::optional<QString> fileName = FSaveDialog.Execute(this))
    SaveLogTo(*fileName);
}

void TDoCalcsForm::SaveLogTo(const QString& fileName) {
  try {
    WriteLogFile(logLines(), fileName);
  } catch (const EQAVError& error) {
    ShowErrorMsg(error.what());
  }
}

void TDoCalcsForm::LogCommentsBtnClick() {
  // Nothing is logged when the dialog returns false.
  if (!ExecuteLogComments(this))
    return;
  // The stamp is the moment the dialog closed.
  for (const std::string& line : LogCommentLines(LogComments, ClockNow()))
    LogPanel->TrailLB->appendLine(QString::fromStdString(line));
}

void TDoCalcsForm::HideLog1Click() {
  TCalcScreen* shown = shownScreen();
  // With no screen shown, the log stays as it is.
  if (!shown)
    return;
  shown->SetHideLogDown(true);
  HideLogUpdate(true);
}

QToolButton* TDoCalcsForm::KeyButton(const QKeyEvent& key) const {
  // Only Shift, Control and Alt count, so other modifier bits do not block a shortcut.
  const Qt::KeyboardModifiers modifiers =
      key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  // Alt+M alone clicks the log comments button; any other Alt key maps to nothing.
  if (modifiers == Qt::AltModifier)
    return key.key() == Qt::Key_M ? LogPanel->LogCommentsBtn : nullptr;
  // Any other combination of the counted modifiers maps to no button.
  if (modifiers != Qt::NoModifier)
    return nullptr;
  switch (key.key()) {
  case Qt::Key_F4:
    return LogPanel->LogBtn;
  case Qt::Key_F5:
    return LogPanel->ClearLogBtn;
  case Qt::Key_F6:
    return LogPanel->CopyLogBtn;
  case Qt::Key_F7:
    return LogPanel->PrintLogBtn;
  case Qt::Key_F8:
    return LogPanel->SaveLogBtn;
  default:
    return nullptr;
  }
}

bool TDoCalcsForm::eventFilter(QObject* watched, QEvent* event) {
  // With hints off, no control of the host shows its hint.
  if (event->type() != QEvent::ToolTip || FShowHints)
    return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  // Returning true swallows the tooltip for this form and its descendants; events for other
  // widgets pass through.
  return widget && (widget == this || isAncestorOf(widget));
}
