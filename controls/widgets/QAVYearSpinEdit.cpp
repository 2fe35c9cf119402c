#include "QAVYearSpinEdit.h"

#include "QAVKITDateTime.h"
#include "QAVYearEdit.h"

namespace {

constexpr std::int64_t DefaultMinYear = 1900;
constexpr std::int64_t DefaultMaxYear = 2100;

// The spin edit applies its own expansion at the moments it is due; the embedded edit shows
// the number as it is, so that stepping down to year 99 shows 99.
TQAVYearEdit* PlainYearEdit() {
  auto* edit = new TQAVYearEdit;
  edit->SetYearDigitType(TQAV2DigitYr::edyNone);
  return edit;
}

} // namespace

TQAVYearSpinEdit::TQAVYearSpinEdit(QWidget* parent)
    : TQAVBaseSpinEdit(PlainYearEdit(), DefaultMinYear, DefaultMaxYear, true, parent) {
  yearEdit_ = static_cast<TQAVYearEdit*>(editor());
  Today();
}

void TQAVYearSpinEdit::SetYear(Word value) { SetValue(EnteredYear(value, rule_, Min(), Max())); }

void TQAVYearSpinEdit::Today() { SetYear(ThisYear()); }

void TQAVYearSpinEdit::SetYearCutOff(Word value) {
  rule_.YearCutOff = value;
  ExpandHeldYear();
}

void TQAVYearSpinEdit::SetYearDigitType(TQAV2DigitYr value) {
  rule_.YearDigitType = value;
  ExpandHeldYear();
}

std::int64_t TQAVYearSpinEdit::EditorValue() { return yearEdit_->Year(); }

void TQAVYearSpinEdit::SetEditorValue(std::int64_t value) {
  yearEdit_->SetYear(static_cast<Word>(value));
}

void TQAVYearSpinEdit::EditorExit() { ExpandHeldYear(); }

void TQAVYearSpinEdit::ExpandHeldYear() {
  // A field emptied with Ctrl+N stays empty.
  if (!yearEdit_->Null())
    SetValue(EnteredYear(EditorValue(), rule_, Min(), Max()));
}
