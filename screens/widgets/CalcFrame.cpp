/*
 * Implements the frame that every calculation screen is built on. The constructor stacks the
 * toolbar above Body, connects the toolbar buttons and binds their keys. A screen then calls
 * BuildRows and ends with FormCreate, which applies the preferences and runs the first Process.
 * Process asks the screen's Compute for the output, writes each text into the row widget at the
 * same index and sets the result boxes by object name. It also keeps the subject for the
 * calculation line. FRows, FRowWidgets and the log states all share the row table's order, which
 * GetLogInfo relies on when it reads the fields and boxes back.
 */
#include "CalcFrame.h"

#include "BusyCursor.h"
#include "CalcToolBar.h"
#include "GenPref.h"
#include "QAVCheckBox.h"
#include "QAVCustomEdit.h"
#include "QAVPosSpinEdit.h"
#include "QtColors.h"
#include "ScreenCatalogue.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

TCalcFrame::TCalcFrame(const ScreenInfo& screen, ResultRows rows, QWidget* parent)
    : TCalcScreen(parent), FRows(rows) {
  // The name is built from the view's data and size, because a string_view need not end in a null.
  setObjectName(
      QString::fromUtf8(screen.ClassName.data(), static_cast<qsizetype>(screen.ClassName.size())));
  // The help context is kept as a dynamic property on the frame widget.
  setProperty("helpContext", screen.HelpContext);
  setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  MainTB = new TCalcToolBar(screen, this);
  layout->addWidget(MainTB);
  Body = new QWidget(this);
  // The stretch factor of 1 gives Body all the height the fixed-height toolbar leaves.
  layout->addWidget(Body, 1);

  connect(MainTB->CopyBtn, &QToolButton::clicked, this, &TCalcFrame::CopyBtnClick);
  connect(MainTB->ClearBtn, &QToolButton::clicked, this, &TCalcFrame::ClearBtnClick);
  connect(MainTB->ComputeBtn, &QToolButton::clicked, this, &TCalcFrame::ComputeBtnClick);
  connect(MainTB->HideLogBtn, &QToolButton::clicked, this, &TCalcFrame::HideLogBtnClick);
  connect(MainTB->HelpBtn, &QToolButton::clicked, this, &TCalcFrame::HelpBtnClick);
  connect(MainTB->DPSpin, &TQAVPosSpinEdit::OnChange, this, &TCalcFrame::DPSpinChange);

  // The keys the toolbar hints promise. Inside an edit, Ctrl+C keeps copying the selection.
  const auto bind = [this](QKeySequence keys, QToolButton* button) {
    auto* shortcut = new QShortcut(keys, this);
    // This context fires the key only while the focus is inside this frame, so screens held side
    // by side do not take each other's keys.
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    // The key clicks the button itself, so the key and a mouse click run the same handler.
    connect(shortcut, &QShortcut::activated, button, &QToolButton::click);
  };
  bind(QKeySequence(Qt::ALT | Qt::Key_L), MainTB->ClearBtn);
  bind(QKeySequence(Qt::Key_F9), MainTB->HideLogBtn);
  bind(QKeySequence::Copy, MainTB->CopyBtn);
}

// findChildren searches recursively, so the connections from every descendant to the frame are
// cut, including the edits' OnExit handlers.
TCalcFrame::~TCalcFrame() {
  // Closing the window takes the focus from its field, whose exit must not reach a screen that
  // is already gone.
  for (QObject* child : findChildren<QObject*>())
    QObject::disconnect(child, nullptr, this, nullptr);
}

void TCalcFrame::BuildRows(QWidget* parent) {
  FRowWidgets.reserve(FRows.size());
  for (const ResultRow& row : FRows) {
    FRowWidgets.push_back(BuildResultRow(row, parent));
    // Only rows marked TypedIn accept reverse entry. The other rows' edits get no exit handler.
    if (!row.TypedIn)
      continue;
    const std::string_view field = row.Field;
    TQAVCustomEdit* edit = FRowWidgets.back().Field;
    connect(edit, &TQAVCustomEdit::OnExit, this,
            [this, field, edit] { EnterField(field, edit->text()); });
  }
  // New rows start with the designed log states, the same ones Clear restores.
  setLogStates(DesignedLogStates(FRows));
}

void TCalcFrame::addResultCheckBox(QCheckBox* box) { FResultBoxes.push_back(box); }

void TCalcFrame::FormCreate() {
  // The preference is clamped to 0..MaxDecimalPlaces before the cast to unsigned, so a value of -1
  // becomes 0 rather than wrapping to a huge count.
  MainTB->DPSpin->SetValue(static_cast<std::uint32_t>(
      std::clamp(Preferences().DecimalPlaces, 0, TCalcToolBar::MaxDecimalPlaces)));
  // The preferences are applied before Process, so the first computation already sees the chosen
  // colours and number display.
  UpdateControls();
  UpdatePreferences();
  UpdateCopyHint();
  Process();
  // Only widgets that exist at this point get the filter, and the hint switch in eventFilter acts
  // through it.
  for (QWidget* child : findChildren<QWidget*>())
    child->installEventFilter(this);
}

const TResultRowWidgets& TCalcFrame::Row(std::string_view field) const {
  return FRowWidgets[RowIndex(FRows, field)];
}

LogStates TCalcFrame::logStates() const {
  LogStates states;
  states.reserve(FRowWidgets.size());
  for (const TResultRowWidgets& row : FRowWidgets)
    states.push_back(row.LogBox->isChecked());
  return states;
}

void TCalcFrame::setLogStates(const LogStates& states) {
  // The loop stops at the shorter of the two vectors. A states vector of the wrong length sets
  // only the leading rows and leaves the rest unchanged.
  for (std::size_t i = 0; i < FRowWidgets.size() && i < states.size(); ++i)
    FRowWidgets[i].LogBox->setChecked(states[i]);
}

void TCalcFrame::Process() {
  // The computation runs first: a failure leaves every field as the last run showed it.
  const ScreenOutput out = Compute();
  // The texts go in as the computation made them (the edits' own display would regroup the
  // numbers), so the fields, the line and the command line agree.
  for (std::size_t i = 0; i < FRowWidgets.size() && i < out.Texts.size(); ++i)
    FRowWidgets[i].Field->setText(QString::fromStdString(out.Texts[i]));
  // Each named box is matched by object name against every registered box. A name with no match is
  // ignored, and every box sharing a name is set.
  for (const auto& [name, checked] : out.CheckBoxes) {
    const QString boxName = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    for (QCheckBox* box : FResultBoxes)
      if (box->objectName() == boxName)
        box->setChecked(checked);
  }
  // GetLogInfo reads this subject later to begin the calculation line.
  FSubject = out.Subject;
}

QString TCalcFrame::GetLogInfo() {
  std::vector<std::string> texts;
  texts.reserve(FRowWidgets.size());
  for (const TResultRowWidgets& row : FRowWidgets)
    texts.push_back(row.Field->text().toStdString());
  // The leading :: selects the free function, not this member. The texts are read back from the
  // edits, so a field the user typed into is logged as it stands.
  return QString::fromStdString(::GetLogInfo(FSubject, FRows, texts, logStates()));
}

void TCalcFrame::CopyCalc() { QGuiApplication::clipboard()->setText(GetLogInfo()); }

void TCalcFrame::UpdateCopyHint() {
  MainTB->CopyBtn->setToolTip(QStringLiteral(
      "<b>Copies</b> the current calculation<br>details to the Clipboard.<br>ShortCut: [Ctrl-C]"));
}

void TCalcFrame::UpdatePreferences() {
  TBusyCursor busy;
  // Any HintState other than zero turns hints on. eventFilter reads the flag for every tool tip.
  FShowHints = Preferences().HintState != 0;
  const QColor form = ToQColor(Preferences().FormColor);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, form);
  setPalette(colours);
  // The toolbar's style paints its own panel over the palette: a sheet colours it, set only
  // when the colour changed, as every new sheet restyles the bar.
  const QString sheet =
      QStringLiteral("QToolBar#MainTB { background: %1; border: none; }").arg(form.name());
  if (MainTB->styleSheet() != sheet)
    MainTB->setStyleSheet(sheet);
  // The screen's own look goes on after the common colour. UpdateControls then runs last, as
  // TCalcScreen requires of UpdatePreferences.
  ApplyScreenPreferences();
  UpdateControls();
}

void TCalcFrame::UpdateControls() {
  TBusyCursor busy;
  ApplyControlPreferences();
}

void TCalcFrame::UpdateSettings() {
  // The same clamp FormCreate uses keeps a negative or oversized setting inside the spin's range.
  MainTB->DPSpin->SetValue(static_cast<std::uint32_t>(
      std::clamp(Preferences().DecimalPlaces, 0, TCalcToolBar::MaxDecimalPlaces)));
  MainTB->HideLogBtn->setChecked(Preferences().HideLog);
}

void TCalcFrame::SetHideLogDown(bool down) { MainTB->HideLogBtn->setChecked(down); }

void TCalcFrame::ClearBtnClick() {
  ClearInputs();
  Process();
  // The log boxes are reset after Process, so Clear leaves the designed boxes checked over the
  // recomputed opening values.
  setLogStates(DesignedLogStates(FRows));
}

void TCalcFrame::ComputeBtnClick() { Process(); }

void TCalcFrame::CopyBtnClick() { CopyCalc(); }

void TCalcFrame::HelpBtnClick() {
  // The help of the focused control opens as if the user had pressed F1 there.
  QWidget* target = QApplication::focusWidget();
  // The key press is posted rather than sent, so it is handled after this click returns. With no
  // focused widget, the frame itself receives it.
  QCoreApplication::postEvent(target != nullptr ? target : this,
                              new QKeyEvent(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier));
}

// The button is checkable, so by the time clicked fires its checked state is the new down state
// the host is told.
void TCalcFrame::HideLogBtnClick() { emit HideLogRequested(MainTB->HideLogBtn->isChecked()); }

void TCalcFrame::DPSpinChange() {
  // Only the preference and the controls change here. Process is not called, so the displayed
  // texts stay as they were until the next computation.
  Preferences().DecimalPlaces = static_cast<int>(MainTB->DPSpin->Value());
  UpdateControls();
}

bool TCalcFrame::eventFilter(QObject* watched, QEvent* event) {
  // Returning true swallows the ToolTip event, so no hint appears anywhere the filter was
  // installed while hints are off.
  if (event->type() == QEvent::ToolTip && !FShowHints)
    return true;
  return TCalcScreen::eventFilter(watched, event);
}
