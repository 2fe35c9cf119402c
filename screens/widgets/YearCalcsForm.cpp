/*
 * Builds the Year Calculations screen. A top panel holds the desired year, the this-year button,
 * the leap year box and the first rows of the table. A tab widget's National, Christian and Jewish
 * pages show the following runs of rows. The year's arrows, leaving the spin, the year button and
 * a typed result each run Process, and Compute passes the spin's year to ProcessYearCalcs. The
 * three constants split YearCalcsRows into the index ranges [0,5), [5,15), [15,28) and [28,end).
 */
#include "YearCalcsForm.h"

#include "QAVData.h"
#include "QAVUniYearSpinEdit.h"
#include "ResultNotes.h"
#include "ScreenCatalogue.h"
#include "TabPreferences.h"
#include "YearCalcs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <vector>

namespace {

// Where each part of the row table begins: the year facts, then one run of rows per tab.
constexpr std::size_t NationalRows = 5;
constexpr std::size_t ChristianRows = 15;
constexpr std::size_t JewishRows = 28;

} // namespace

TYearCalcsForm::TYearCalcsForm(QWidget* parent)
    : TCalcFrame(ScreenOfModule(1), YearCalcsRows, parent) {
  // Rows live in the body until their panel or page takes them; the hidden rows stay there.
  BuildRows(Body);
  TopPanel = BuildTopPanel();

  PageControl = new QTabWidget(Body);
  PageControl->setObjectName(QStringLiteral("PageControl"));
  // Each page takes the half-open range from its own start to the next part's start; the Jewish
  // page runs to the end of the table.
  PageControl->addTab(BuildPage(QStringLiteral("NationalTab"), NationalRows, ChristianRows, {}),
                      QStringLiteral("National"));
  PageControl->addTab(
      BuildPage(QStringLiteral("ChristianTab"), ChristianRows, JewishRows,
                QStringLiteral("Dates are for Protestant and Roman Catholic Church - Eastern / "
                               "Orthodox Churches often have different dates.")),
      QStringLiteral("Christian"));
  PageControl->addTab(BuildPage(QStringLiteral("JewishTab"), JewishRows, YearCalcsRows.size(), {}),
                      QStringLiteral("Jewish"));

  auto* body = new QVBoxLayout(Body);
  body->setContentsMargins(0, 0, 0, 0);
  body->setSpacing(0);
  body->addWidget(TopPanel);
  body->addWidget(PageControl, 1);

  // The year spin is watched through three signals: each arrow click and leaving the spin
  // recompute.
  connect(DesiredYear, &TQAVUniYearSpinEdit::OnAfterUpClick, this, &TYearCalcsForm::Process);
  connect(DesiredYear, &TQAVUniYearSpinEdit::OnAfterDownClick, this, &TYearCalcsForm::Process);
  connect(DesiredYear, &TQAVUniYearSpinEdit::OnExit, this, &TYearCalcsForm::Process);
  connect(ThisYearBtn, &QToolButton::clicked, this, &TYearCalcsForm::ThisYearBtnClick);
  FormCreate();
  // Chosen after FormCreate, so the screen opens on the National tab.
  PageControl->setCurrentIndex(0);
}

QWidget* TYearCalcsForm::BuildTopPanel() {
  auto* panel = new QWidget(Body);
  panel->setObjectName(QStringLiteral("TopPanel"));

  DesiredYear = new TQAVUniYearSpinEdit(panel);
  DesiredYear->setObjectName(QStringLiteral("DesiredYear"));
  DesiredYear->SetMin(DesiredYearMin);
  DesiredYear->SetMax(DesiredYearMax);
  DesiredYear->SetAlignment(Qt::AlignCenter);
  if (QAVDM != nullptr)
    DesiredYear->SetUICtrl(&QAVDM->UICtrl);
  DesiredYear->SetCustomBCE(QStringLiteral(" BCE"));
  DesiredYear->SetCustomCE(QStringLiteral(" CE"));
  DesiredYear->SetYear(YearCalcsInputThisYear().DesiredYear);
  auto* caption = new QLabel(QStringLiteral("Desired Year:"), panel);
  QFont bold = caption->font();
  bold.setBold(true);
  caption->setFont(bold);
  caption->setBuddy(DesiredYear);

  ThisYearBtn = new QToolButton(panel);
  ThisYearBtn->setObjectName(QStringLiteral("ThisYearBtn"));
  ThisYearBtn->setText(QStringLiteral("..."));
  ThisYearBtn->setToolTip(QStringLiteral("Set Year<br>to Today's Year."));

  LeapYearCB = new QCheckBox(QStringLiteral("Leap Year?"), panel);
  LeapYearCB->setObjectName(QStringLiteral("LeapYearCB"));
  LeapYearCB->setToolTip(
      QStringLiteral("When checked, indicates that the chosen<br>year is a <b>Leap Year</b>."));
  // The box only shows whether the computed year is a leap year: mouse events pass through it and
  // it takes no focus, and addResultCheckBox hands it to the frame as a result.
  LeapYearCB->setAttribute(Qt::WA_TransparentForMouseEvents);
  LeapYearCB->setFocusPolicy(Qt::NoFocus);
  addResultCheckBox(LeapYearCB);

  auto* grid = new QGridLayout;
  grid->addWidget(caption, 0, 0, 1, 2);
  grid->addWidget(DesiredYear, 1, 0);
  grid->addWidget(ThisYearBtn, 1, 1);
  grid->addWidget(LeapYearCB, 2, 0, 1, 2);
  // Columns 0 and 1 hold the year inputs and column 2 is a gap of at least 24 pixels. The five
  // year-fact rows fill columns 3 to 6, and column 7 takes the spare width.
  grid->setColumnMinimumWidth(2, 24);
  for (std::size_t i = 0; i < NationalRows; ++i) {
    PlaceResultRow(Row(YearCalcsRows[i].Field), *grid, static_cast<int>(i), 3);
  }
  grid->setColumnStretch(7, 1);

  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(6, 6, 6, 10);
  layout->addLayout(grid);
  layout->addWidget(CreateResultNotes(
      {QStringLiteral("Years are based on the Gregorian Calendar calculation even prior to 1582, "
                      "we are working on allowing choices."),
       QStringLiteral("Dates below may not make sense as you go back in History - we are also "
                      "working on getting this module to handle BC/BCE Years.")},
      panel));
  return panel;
}

QWidget* TYearCalcsForm::BuildPage(const QString& name, std::size_t firstRow, std::size_t endRow,
                                   const QString& note) {
  // The page is created without a parent; addTab in the constructor hands it to the tab widget.
  auto* page = new QWidget;
  page->setObjectName(name);
  // Long pages take two columns of rows, so that every tab fits the window's smallest size.
  std::vector<std::size_t> shown;
  for (std::size_t i = firstRow; i < endRow; ++i)
    if (!YearCalcsRows[i].Hidden)
      shown.push_back(i);
  // With more than five shown rows, the first column takes the larger half: 13 rows give 7 and 6,
  // and 10 give 5 and 5. With no shown rows perColumn is 0, but then the loop never reaches the
  // modulo.
  const std::size_t perColumn = shown.size() > 5 ? (shown.size() + 1) / 2 : shown.size();
  auto* grid = new QGridLayout;
  grid->setVerticalSpacing(3);
  for (std::size_t n = 0; n < shown.size(); ++n)
    PlaceResultRow(Row(YearCalcsRows[shown[n]].Field), *grid, static_cast<int>(n % perColumn),
                   n < perColumn ? 0 : 5);
  grid->setColumnMinimumWidth(4, 16);
  grid->setColumnStretch(9, 1);
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(grid);
  if (!note.isEmpty())
    layout->addWidget(CreateResultNotes({note}, page));
  layout->addStretch(1);
  return page;
}

void TYearCalcsForm::ThisYearBtnClick() {
  DesiredYear->SetYear(YearCalcsInputThisYear().DesiredYear);
  Process();
}

ScreenOutput TYearCalcsForm::Compute() {
  return ProcessYearCalcs({DesiredYear->Year()}, NumberPreferences{});
}

void TYearCalcsForm::ClearInputs() { DesiredYear->SetYear(YearCalcsInputThisYear().DesiredYear); }

// EnterYearCalcsField reads the typed text against the year shown now and turns it into a year;
// Process then recomputes every row from it.
void TYearCalcsForm::EnterField(std::string_view field, const QString& typed) {
  DesiredYear->SetYear(
      EnterYearCalcsField(field, typed.toStdString(), {DesiredYear->Year()}).DesiredYear);
  Process();
}

void TYearCalcsForm::ApplyScreenPreferences() { ApplyTabPreferences(*PageControl); }
