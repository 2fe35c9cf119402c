/*
 * Builds the log panel: a cream-backed widget whose vertical layout stacks a fixed-height toolbar
 * over the log memo. The constructor fills the toolbar with a bold label and six text-under-icon
 * buttons through AddButton, sets up the memo, and then BuildMenu creates the memo's pop-up menu.
 * No button or menu item is connected here.
 */
#include "LogPanel.h"

#include "LogMemo.h"

#include <QAction>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The height of every toolbar button, and the width of every button except Comments.
constexpr int ButtonSize = 55;
constexpr int CommentsButtonWidth = 70;
const QColor Cream(255, 251, 240);

} // namespace

TLogPanel::TLogPanel(QWidget* parent) : QWidget(parent) {
  setObjectName("LogPanel");
  // Auto-fill makes the palette's Window colour paint the panel background; without it the cream
  // would not show.
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Cream);
  setPalette(palette);

  LogTB = new QToolBar;
  LogTB->setObjectName("LogTB");
  LogTB->setMovable(false);
  LogTB->setFloatable(false);
  // Fixed at DockHeight, 61 pixels, which holds the 55-pixel buttons.
  LogTB->setFixedHeight(DockHeight);
  LogTB->setIconSize(QSize(24, 24));
  LogTB->setAutoFillBackground(true);

  LogLbl = new QLabel(QStringLiteral("Log: "));
  LogLbl->setObjectName("LogLbl");
  QFont bold = LogLbl->font();
  bold.setBold(true);
  LogLbl->setFont(bold);
  // The left margin keeps the label text off the toolbar's edge.
  LogLbl->setContentsMargins(6, 0, 2, 0);
  LogTB->addWidget(LogLbl);

  LogBtn = AddButton(QStringLiteral("LogBtn"), QStringLiteral("Log"), QStringLiteral("log"),
                     QStringLiteral("<b>Transfer</b> current calculation<br>to Log "
                                    "below.<br>ShortCut: [F4]"),
                     ButtonSize);
  ClearLogBtn =
      AddButton(QStringLiteral("ClearLogBtn"), QStringLiteral("Clear"), QStringLiteral("clearlog"),
                QStringLiteral("<b>Clear</b> all entries<br>from the Log below.<br>ShortCut: [F5]"),
                ButtonSize);
  CopyLogBtn =
      AddButton(QStringLiteral("CopyLogBtn"), QStringLiteral("Copy"), QStringLiteral("copylog"),
                QStringLiteral("<b>Copy</b> the entire Log<br>to the Clipboard.<br>ShortCut: [F6]"),
                ButtonSize);
  PrintLogBtn = AddButton(
      QStringLiteral("PrintLogBtn"), QStringLiteral("Print"), QStringLiteral("printlog"),
      QStringLiteral("Simple <b>Print</b><br>of the Log below.<br>ShortCut: [F7]"), ButtonSize);
  SaveLogBtn = AddButton(
      QStringLiteral("SaveLogBtn"), QStringLiteral("Save"), QStringLiteral("savelog"),
      QStringLiteral("<b>Save</b> the Log<br>to a Text File.<br>ShortCut: [F8]"), ButtonSize);
  LogCommentsBtn = AddButton(
      QStringLiteral("LogCommentsBtn"), QStringLiteral("Comments"), QStringLiteral("comments"),
      QStringLiteral("Allows you to insert<br><b>Log Comments</b>, including<br>Title, "
                     "Date/Time<br>stamp, user, etc.<br>Shortcut: [Alt-M]"),
      CommentsButtonWidth);

  TrailLB = new TLogMemo;
  TrailLB->setObjectName("TrailLB");
  QFont memoFont(QStringLiteral("Verdana"));
  memoFont.setPixelSize(12);
  TrailLB->setFont(memoFont);
  // Read-only and out of the tab order: the log is reached by the mouse, its keys and menu.
  TrailLB->setFocusPolicy(Qt::ClickFocus);
  // The host sets the log's height by "Log Lines", below the memo's own minimum if need be.
  TrailLB->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
  TrailLB->setToolTip(QStringLiteral("Log of Calculations"));
  // BuildMenu connects to TrailLB, so the memo must exist before this call.
  BuildMenu();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(LogTB);
  // Stretch factor 1 gives the memo all the height left after the fixed toolbar.
  layout->addWidget(TrailLB, 1);
}

// Creates a named tool button whose icon comes from the resource path built from the icon name
// (for example "log" gives ":/icons/log.svg"), fixes its size to width by 55 and appends it to
// LogTB, so LogTB must exist before any call.
QToolButton* TLogPanel::AddButton(const QString& name, const QString& caption, const QString& icon,
                                  const QString& hint, int width) {
  auto* button = new QToolButton;
  button->setObjectName(name);
  button->setText(caption);
  button->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(icon)));
  button->setToolTip(hint);
  button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  button->setAutoRaise(true);
  // With NoFocus, clicking a button leaves keyboard focus where it was.
  button->setFocusPolicy(Qt::NoFocus);
  button->setFixedSize(width, ButtonSize);
  LogTB->addWidget(button);
  return button;
}

// Creates the pop-up menu, owned by the panel, with six actions; the ampersand in each text marks
// its accelerator letter.
void TLogPanel::BuildMenu() {
  LogPM = new QMenu(this);
  LogPM->setObjectName("LogPM");
  LogConversion1 = LogPM->addAction(QStringLiteral("&Log Conversion"));
  ClearLog1 = LogPM->addAction(QStringLiteral("Cl&ear Log"));
  CopyLog1 = LogPM->addAction(QStringLiteral("&Copy Log to Clipboard"));
  PrintLog1 = LogPM->addAction(QStringLiteral("&Print Log"));
  SaveLog1 = LogPM->addAction(QStringLiteral("&Save Log"));
  HideLog1 = LogPM->addAction(QStringLiteral("&Hide Log"));
  // A custom policy replaces the memo's standard context menu with LogPM. For a scroll area the
  // request position is in viewport coordinates, hence the mapping through viewport().
  TrailLB->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(TrailLB, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { LogPM->popup(TrailLB->viewport()->mapToGlobal(pos)); });
}
