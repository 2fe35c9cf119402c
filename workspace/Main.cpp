/*
 * Builds and runs the main window: a navigation bar on the left and, on the right, a stacked
 * display area above a bottom panel with hints and notices. The constructor lays this out,
 * installs the window as an application event filter and calls FormCreate, which loads the
 * preferences and places the window. The first show runs FormActivate, which embeds the
 * calculation host and shows the last module. Navigation clicks and function keys both end in
 * IBarItemClick, which changes what the display area shows. Destruction deletes the embedded pages
 * before it saves the placement and preferences.
 */
#include "Main.h"

#include "About.h"
#include "BusyCursor.h"
#include "DoCalcs.h"
#include "DurationList.h"
#include "GenPref.h"
#include "MainNavigation.h"
#include "NavigationBar.h"
#include "PortableBuild.h"
#include "QAVData.h"
#include "ResourceTexts.h"
#include "WebAddresses.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int IBarWidth = 174;
constexpr int BottomPanelHeight = 46;
const QColor Cream(255, 251, 240);

const char* const HintText =
    "Hold your Mouse over the various fields to receive Hints about what is happening.";

// Converts a resource text, held as std::string, for use in widgets.
QString Res(ResText id) { return QString::fromStdString(ResourceText(id)); }

} // namespace

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
  setObjectName("MainForm");
  QFont font(QStringLiteral("Verdana"));
  font.setPixelSize(12);
  setFont(font);
  setMinimumSize(MinWidth, MinHeight);

  // The bar is filled by BuildMainNavigation before its signals are connected below.
  IBar = new TNavigationBar(IBarWidth);
  BuildMainNavigation(*IBar);
  FD = new QStackedWidget;
  FD->setObjectName("FD");
  BottomPanel = BuildBottomPanel();

  auto* right = new QVBoxLayout;
  right->setContentsMargins(0, 0, 0, 0);
  right->setSpacing(0);
  right->addWidget(FD, 1);
  right->addWidget(BottomPanel);
  auto* central = new QWidget;
  auto* columns = new QHBoxLayout(central);
  columns->setContentsMargins(0, 0, 0, 0);
  columns->setSpacing(2);
  columns->addWidget(IBar);
  columns->addLayout(right, 1);
  setCentralWidget(central);

  connect(IBar, &TNavigationBar::itemClicked, this, &TMainForm::IBarItemClick);
  connect(IBar, &TNavigationBar::panelOpened, this, &TMainForm::IBarPanelOpen);
  // Key preview: the window sees key presses before its controls do.
  qApp->installEventFilter(this);

  // Runs after the layout exists, since it places the window and selects the first bar entry.
  FormCreate();
}

TMainForm::~TMainForm() { FormDestroy(); }

void TMainForm::FormCreate() {
  TPreferences& prefs = Preferences();
  // Without the data module nothing is loaded, and the preferences stay as Preferences() already
  // holds them.
  if (QAVDM) {
    LoadPreferences(QAVDM->StoreCtrl, prefs);
    QAVDM->SetUIColorPrefs(prefs.UIColors);
    QAVDM->UpdateCalendar();
  }
  PlaceWindow(prefs.WinLeft, prefs.WinTop, prefs.WinWidth, prefs.WinHeight);
  // Only the number is remembered here; the host is not built until the first show.
  FModule = prefs.Module;
  IBar->setCurrentIndex(0);
  ReserveDurationList();
}

void TMainForm::FormActivate() {
  UpdateCaption();
  // The host stays entry 0 of the display area for the whole run; showing it builds its screens.
  DoCalcsForm = new TDoCalcsForm;
  EmbedForm(DoCalcsForm);
  // Lets pending non-input events, such as layout and paint, run before the screens are built.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  UpdatePreferences();
  ShowCalcs(FModule);
  // Maximising after the normal geometry was placed keeps that geometry for restoring.
  if (Preferences().WinMaximized)
    showMaximized();
}

void TMainForm::FormDestroy() {
  // Removed first, so no key event is filtered while the pages are torn down.
  qApp->removeEventFilter(this);
  // Embedded windows go first, so that what they hand back is in place before anything is saved.
  while (FD->count() > 0) {
    QWidget* page = FD->widget(0);
    FD->removeWidget(page);
    delete page;
  }
  // The host was among the deleted pages; clearing the pointer keeps UpdatePreferences and
  // ShowCalcs from using it.
  DoCalcsForm = nullptr;
  SavePlacementAndPreferences();
}

void TMainForm::SavePlacementAndPreferences() {
  TPreferences& prefs = Preferences();
  // A maximised exit keeps the last normal placement.
  prefs.WinMaximized = isMaximized();
  if (!prefs.WinMaximized) {
    prefs.WinLeft = x();
    prefs.WinTop = y();
    prefs.WinWidth = width();
    prefs.WinHeight = height();
  }
  prefs.Module = FModule;
  if (QAVDM)
    SavePreferences(QAVDM->StoreCtrl, prefs);
}

void TMainForm::PlaceWindow(int left, int top, int width, int height) {
  move(left, top);
  // A width or height below the minimum is raised to it; left and top are used as stored.
  resize(std::max(width, MinWidth), std::max(height, MinHeight));
}

void TMainForm::UpdateCaption() {
  QString caption = Res(ResText::ProgramCaption);
  if (PortableBuild)
    caption += QStringLiteral(" [Portable]");
  setWindowTitle(caption);
}

void TMainForm::UpdatePreferences() {
  CopyrightLbl->setText(Res(ResText::OwnershipNotice));
  if (DoCalcsForm)
    DoCalcsForm->UpdatePreferences();
}

// Every tag from YearCalcs through DateTimeCalcs counts as a calculation module and goes to
// ShowCalcs.
void TMainForm::IBarItemClick(int tag) {
  if (tag >= NavTag::YearCalcs && tag <= NavTag::DateTimeCalcs)
    ShowCalcs(tag);
  else if (tag == NavTag::About)
    DisplayAbout();
  else
    RemoveActiveForm(); // the screens of the other items are not built yet
}

void TMainForm::ShowCalcs(int vCalcMode) {
  TBusyCursor busy;
  // Deletes any embedded page other than the host first, such as the About form.
  RemoveActiveForm();
  FModule = vCalcMode;
  // Before the first show there is no host, so only the module number is recorded.
  if (!DoCalcsForm)
    return;
  FD->setCurrentWidget(DoCalcsForm);
  DoCalcsForm->ChooseCalculator(vCalcMode);
  // The host falls back to module 1 for a number outside 1..6; the bar follows what it shows.
  FModule = Preferences().Module;
  // The bar is only re-selected when its entry differs from the module shown.
  if (IBar->selectedItemTag() != FModule)
    IBar->selectItem(FModule);
}

void TMainForm::RemoveActiveForm() {
  // The calculation host is entry 0 and is never removed.
  QWidget* shown = FD->currentWidget();
  // Nothing is removed when the stack is empty or shows the host.
  if (!shown || shown == DoCalcsForm)
    return;
  FD->removeWidget(shown);
  delete shown;
}

// The added form becomes the current page and stays owned by the stack until it is removed and
// deleted.
void TMainForm::EmbedForm(QWidget* form) {
  FD->addWidget(form);
  FD->setCurrentWidget(form);
}

void TMainForm::DisplayAbout() {
  TBusyCursor busy;
  RemoveActiveForm();
  // Without a data module the About form gets an empty folder.
  EmbedForm(new TAboutForm(QAVDM ? QAVDM->DataFolder : QString()));
}

void TMainForm::IBarPanelOpen(int panel) {
  // Opening the Calculations panel always shows a calculation screen: the one last chosen.
  if (IBar->panelTag(panel) == NavTag::CalculationsPanel) {
    IBar->selectItem(FModule);
    // Handled as if the remembered module's entry had been clicked.
    IBarItemClick(FModule);
  }
}

// Handles only ShortcutOverride and KeyPress for widgets in this window. The override is accepted
// for every key that KeyTag maps, so the press arrives as a key event, and FormKeyDown then acts
// on the press.
bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  const bool keyPress = event->type() == QEvent::KeyPress;
  if (!keyPress && event->type() != QEvent::ShortcutOverride)
    return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != this)
    return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (!keyPress) {
    // Claim our keys before any shortcut of a control can take them.
    if (KeyTag(*key) == 0)
      return false;
    key->accept();
    return true;
  }
  return FormKeyDown(*key);
}

void TMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // showEvent runs each time the window is shown; the flag limits FormActivate to the first time.
  if (!FActivated) {
    FActivated = true;
    FormActivate();
  }
}

// Returns true to consume the key. The bar selection is updated first, then the item is handled as
// if it had been clicked.
bool TMainForm::FormKeyDown(const QKeyEvent& key) {
  const int tag = KeyTag(key);
  if (tag == 0)
    return false;
  SelectNavItem(tag);
  IBarItemClick(tag);
  return true;
}

// Maps a key to a navigation tag by exact match of key and modifiers; 0 means the window leaves
// the key alone. For example, Shift+F2 with module 4 remembered returns 4, while F2 without Shift
// returns 0.
int TMainForm::KeyTag(const QKeyEvent& key) const {
  struct KeyItem {
    int key;
    Qt::KeyboardModifiers modifiers;
    int tag; // 0: the calculation screen last chosen
  };
  static const KeyItem Keys[] = {
      {Qt::Key_F10, Qt::NoModifier, NavTag::About},
      {Qt::Key_F2, Qt::ShiftModifier, 0},
      {Qt::Key_F3, Qt::ShiftModifier, NavTag::OptionsUI},
      {Qt::Key_F4, Qt::ShiftModifier, NavTag::OptionsHints},
      {Qt::Key_F5, Qt::ShiftModifier, NavTag::OptionsPrinting},
      {Qt::Key_F6, Qt::ShiftModifier, NavTag::OptionsUpdates},
      {Qt::Key_F9, Qt::ShiftModifier, NavTag::Whatsnew},
      {Qt::Key_F10, Qt::ShiftModifier, NavTag::Readme},
  };
  // Only Shift, Ctrl and Alt count, so keypad or Meta flags do not stop a match.
  const Qt::KeyboardModifiers modifiers =
      key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  for (const KeyItem& k : Keys) {
    if (k.key == key.key() && k.modifiers == modifiers)
      return k.tag == 0 ? FModule : k.tag;
  }
  return 0;
}

void TMainForm::SelectNavItem(int tag) {
  IBar->selectItem(tag);
  // Let the bar repaint before the screen is built.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Builds the fixed-height bottom strip: the hint text on the left, taking the spare width, and on
// the right the ownership notice above the web link.
QWidget* TMainForm::BuildBottomPanel() {
  auto* panel = new QWidget;
  panel->setObjectName("BottomPanel");
  panel->setFixedHeight(BottomPanelHeight);
  panel->setAutoFillBackground(true);
  QPalette palette = panel->palette();
  palette.setColor(QPalette::Window, Cream);
  palette.setColor(QPalette::WindowText, QColor(60, 60, 60));
  panel->setPalette(palette);

  HintLbl = new QLabel(QString::fromUtf8(HintText));
  HintLbl->setObjectName("HintLbl");
  CopyrightLbl = new QLabel;
  CopyrightLbl->setObjectName("CopyrightLbl");
  CopyrightLbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  WebLinkLbl = new QLabel(
      QStringLiteral("<a href=\"%1\">norhollow-works.example</a>").arg(QLatin1String(WebSite)));
  WebLinkLbl->setObjectName("WebLinkLbl");
  WebLinkLbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // A click opens the link through the desktop's default handler.
  WebLinkLbl->setOpenExternalLinks(true);

  auto* notice = new QVBoxLayout;
  notice->setSpacing(0);
  notice->addWidget(CopyrightLbl);
  notice->addWidget(WebLinkLbl);
  auto* layout = new QHBoxLayout(panel);
  layout->setContentsMargins(10, 2, 10, 2);
  layout->addWidget(HintLbl, 1);
  layout->addLayout(notice);
  return panel;
}
