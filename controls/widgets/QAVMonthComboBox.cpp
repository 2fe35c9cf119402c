#include "QAVMonthComboBox.h"

#include "ComboBoxColors.h"

#include "DateParsing.h"
#include "FormatSettings.h"
#include "QAVKITDateTime.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

constexpr int MonthsInYear = 12;

QString MonthEntryText(int month, TQAVMonthFormatType format) {
  const FormatSettings& fs = CurrentFormatSettings();
  switch (format) {
  case TQAVMonthFormatType::emfNumeric:
    return QString::number(month);
  case TQAVMonthFormatType::emfShortMonth:
    return QString::fromStdString(fs.ShortMonthNames[month]);
  case TQAVMonthFormatType::emfLongMonth:
    break;
  }
  return QString::fromStdString(fs.LongMonthNames[month]);
}

// A text of digits only, as its number; 0 otherwise or when it is too long to be a month.
int DigitsValue(const QString& text) {
  if (text.isEmpty() || text.size() > 4)
    return 0;
  int value = 0;
  for (const QChar ch : text) {
    if (ch < u'0' || ch > u'9')
      return 0;
    value = value * 10 + (ch.unicode() - u'0');
  }
  return value;
}

} // namespace

TQAVMonthComboBox::TQAVMonthComboBox(QWidget* parent)
    : QComboBox(parent), colors_(new TQAVComboBoxColors(this)) {
  setEditable(true);
  // A typed text is a way to choose an entry, never a new entry.
  setInsertPolicy(QComboBox::NoInsert);
  setMaxVisibleItems(MonthsInYear);
  FillList();
  SetMonth(ThisMonth());
  connect(this, &QComboBox::activated, this, &TQAVMonthComboBox::ListChoice);
}

Word TQAVMonthComboBox::Month() const {
  const int index = findText(currentText(), Qt::MatchFixedString);
  return static_cast<Word>(index + 1);
}

void TQAVMonthComboBox::SetMonth(Word value) {
  if (value <= MonthsInYear)
    month_ = value;
  ShowMonth();
}

void TQAVMonthComboBox::Today() { SetMonth(ThisMonth()); }

void TQAVMonthComboBox::SetMonthFormat(TQAVMonthFormatType value) {
  if (value == monthFormat_)
    return;
  monthFormat_ = value;
  FillList();
  ShowMonth();
}

QString TQAVMonthComboBox::MonthShort() const {
  return month_ == 0 ? QString() : MonthEntryText(month_, TQAVMonthFormatType::emfShortMonth);
}

void TQAVMonthComboBox::SetMonthShort(const QString& name) {
  SetMonth(static_cast<Word>(MonthNameToMonth(name.toStdString())));
}

QString TQAVMonthComboBox::MonthLong() const {
  return month_ == 0 ? QString() : MonthEntryText(month_, TQAVMonthFormatType::emfLongMonth);
}

void TQAVMonthComboBox::SetMonthLong(const QString& name) {
  SetMonth(static_cast<Word>(MonthNameToMonth(name.toStdString())));
}

void TQAVMonthComboBox::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
  case Qt::Key_Return:
  case Qt::Key_Enter:
    // Enter takes the typed month and moves on, as in every entry field.
    AcceptTypedText();
    focusNextChild();
    event->accept();
    return;
  case Qt::Key_Escape:
    // Esc gives back the chosen month's text; with nothing typed it is left to the window.
    if (currentText() != ShownText()) {
      ShowMonth();
      event->accept();
      return;
    }
    break;
  default:
    break;
  }
  QComboBox::keyPressEvent(event);
}

void TQAVMonthComboBox::focusOutEvent(QFocusEvent* event) {
  // The list popup takes the focus while it is open; the field is left only when it closes.
  if (event->reason() != Qt::PopupFocusReason)
    AcceptTypedText();
  QComboBox::focusOutEvent(event);
}

QString TQAVMonthComboBox::ShownText() const {
  return month_ == 0 ? QString() : MonthEntryText(month_, monthFormat_);
}

void TQAVMonthComboBox::FillList() {
  const QSignalBlocker blocker(this);
  clear();
  for (int month = 1; month <= MonthsInYear; ++month)
    addItem(MonthEntryText(month, monthFormat_));
}

void TQAVMonthComboBox::ShowMonth() {
  const QSignalBlocker blocker(this);
  setCurrentIndex(month_ - 1);
  if (month_ == 0)
    setEditText(QString());
}

void TQAVMonthComboBox::ListChoice(int index) {
  SetMonth(static_cast<Word>(index + 1));
  emit OnChange();
}

void TQAVMonthComboBox::AcceptTypedText() {
  const QString text = currentText().trimmed();
  int typed = DigitsValue(text);
  if (typed < 1 || typed > MonthsInYear)
    typed = findText(text, Qt::MatchFixedString) + 1;
  if (typed < 1) {
    ShowMonth();
    return;
  }
  const bool changed = typed != month_;
  SetMonth(static_cast<Word>(typed));
  if (changed)
    emit OnChange();
}

TQAVUICtrl* TQAVMonthComboBox::UICtrl() const { return colors_->UICtrl(); }

void TQAVMonthComboBox::SetUICtrl(TQAVUICtrl* link) { colors_->SetUICtrl(link); }
