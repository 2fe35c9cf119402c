/*
 * Keeps the year as a 16-bit Word read from the digit text and shows it after the two-digit
 * expansion rule in rule_. The bounds are checked against the expanded year. SetYear,
 * SetYearCutOff and SetYearDigitType each call Display, so the text follows the latest year and
 * rule.
 */
#include "QAVYearEdit.h"

#include "BoundsMessage.h"
#include "NumberReading.h"
#include "QAVKITDateTime.h"

#include <algorithm>

TQAVYearEdit::TQAVYearEdit(QWidget* parent)
    : TQAVBaseEdit(parent), year_(ThisYear()), boundLowerYear_(year_), boundUpperYear_(year_) {
  Display();
}

Word TQAVYearEdit::Year() {
  ConvertSilently();
  return year_;
}

void TQAVYearEdit::SetYear(Word value) {
  year_ = value;
  SetNull(false);
  Display();
}

void TQAVYearEdit::SetYearCutOff(Word value) {
  rule_.YearCutOff = value;
  Display();
}

void TQAVYearEdit::SetYearDigitType(TQAV2DigitYr value) {
  rule_.YearDigitType = value;
  Display();
}

void TQAVYearEdit::ConvertText() {
  if (Null()) {
    // A null field holds year 0.
    year_ = 0;
    return;
  }
  // Digits only reach the edit; a number beyond the 16-bit year is read as the largest year.
  const std::int64_t typed = ReadIntText(text().toStdString(), NumberEditSettings{});
  // For example, typing 70000 stores 65535.
  year_ = static_cast<Word>(std::clamp<std::int64_t>(typed, 0, 0xFFFF));
}

void TQAVYearEdit::DoDisplay() {
  const std::int64_t shown = ExpandYear(year_, rule_);
  // With blank-when-zero, an expanded year of 0 shows an empty field.
  PutText(EffectiveBlankWhenZero() && shown == 0 ? QString() : QString::number(shown));
}

bool TQAVYearEdit::IsValidChar(QChar ch) const { return ch >= u'0' && ch <= u'9'; }

void TQAVYearEdit::ValidateBounds() {
  if (!BoundsEnabled())
    return;
  // Bounds are compared with the year the rule expands to, not with the digits as typed.
  const std::int64_t year = ExpandYear(year_, rule_);
  TQAVBoundsValidationtype type = TQAVBoundsValidationtype::evtNone;
  if (year < boundLowerYear_)
    type = TQAVBoundsValidationtype::evtBelowLower;
  else if (year > boundUpperYear_)
    type = TQAVBoundsValidationtype::evtAboveUpper;
  if (type == TQAVBoundsValidationtype::evtNone)
    return;
  // The message names the bound that was crossed.
  const Word bound =
      type == TQAVBoundsValidationtype::evtBelowLower ? boundLowerYear_ : boundUpperYear_;
  ReportBoundsError(QString::fromStdString(BoundsMessage(type, std::to_string(bound))), type);
}
