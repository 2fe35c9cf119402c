/*
 * Duration edit that keeps its value as days_ and converts it to weeks, hours, minutes, seconds or
 * the chosen DurationType at each access. Each formatting setter calls ReadDays first, so text
 * typed under the old settings is read before they change, and then redisplays under the new ones.
 * ConvertText and DoDisplay share shownText_, so a shown text left as it is, is not parsed again
 * and keeps the precision the text rounds off. With automatic thousand separators, each key
 * release that changed the text regroups it and moves the caret.
 */
#include "QAVDurationEdit.h"

#include "DurationRegrouping.h"

#include <QKeyEvent>

namespace {

// A reference is returned so SetSuffix writes into the settings in place. dtSecs, and any value
// outside the enum, map to SuffixSecs.
std::string& SuffixOf(DurationTexts& texts, TQAVDurationType unit) {
  switch (unit) {
  case TQAVDurationType::dtWeeks:
    return texts.SuffixWeeks;
  case TQAVDurationType::dtDays:
    return texts.SuffixDays;
  case TQAVDurationType::dtHrs:
    return texts.SuffixHrs;
  case TQAVDurationType::dtMins:
    return texts.SuffixMins;
  case TQAVDurationType::dtSecs:
    break;
  }
  return texts.SuffixSecs;
}

} // namespace

TQAVDurationEdit::TQAVDurationEdit(QWidget* parent) : TQAVBaseEdit(parent) { Display(); }

double TQAVDurationEdit::AsDays() { return ReadDays(); }
void TQAVDurationEdit::SetAsDays(double value) { StoreDays(value); }
double TQAVDurationEdit::AsWeeks() { return DaysToUnit(ReadDays(), TQAVDurationType::dtWeeks); }

void TQAVDurationEdit::SetAsWeeks(double value) {
  StoreDays(UnitToDays(value, TQAVDurationType::dtWeeks));
}

double TQAVDurationEdit::AsHrs() { return DaysToUnit(ReadDays(), TQAVDurationType::dtHrs); }

void TQAVDurationEdit::SetAsHrs(double value) {
  StoreDays(UnitToDays(value, TQAVDurationType::dtHrs));
}

double TQAVDurationEdit::AsMins() { return DaysToUnit(ReadDays(), TQAVDurationType::dtMins); }

void TQAVDurationEdit::SetAsMins(double value) {
  StoreDays(UnitToDays(value, TQAVDurationType::dtMins));
}

double TQAVDurationEdit::AsSecs() { return DaysToUnit(ReadDays(), TQAVDurationType::dtSecs); }

void TQAVDurationEdit::SetAsSecs(double value) {
  StoreDays(UnitToDays(value, TQAVDurationType::dtSecs));
}

double TQAVDurationEdit::AsDuration() { return DaysToUnit(ReadDays(), settings_.DurationType); }

void TQAVDurationEdit::SetAsDuration(double value) {
  StoreDays(UnitToDays(value, settings_.DurationType));
}

void TQAVDurationEdit::SetDurationType(TQAVDurationType value) {
  ReadDays();
  settings_.DurationType = value;
  Display();
}

void TQAVDurationEdit::SetLastDurationType(TQAVDurationType value) {
  ReadDays();
  settings_.LastDurationType = value;
  Display();
}

void TQAVDurationEdit::SetShowDurationSeparators(bool value) {
  ReadDays();
  settings_.ShowDurationSeparators = value;
  Display();
}

QString TQAVDurationEdit::DurationSeparator() const {
  return QString::fromStdString(settings_.Texts.DurationSeparator);
}

void TQAVDurationEdit::SetDurationSeparator(const QString& value) {
  ReadDays();
  settings_.Texts.DurationSeparator = value.toStdString();
  Display();
}

void TQAVDurationEdit::SetDecimalPlaces(int value) {
  ReadDays();
  settings_.DecimalPlaces = value;
  Display();
}

void TQAVDurationEdit::SetTrimTrailingZeroes(bool value) {
  ReadDays();
  settings_.TrimTrailingZeroes = value;
  Display();
}

void TQAVDurationEdit::SetThousandSeparators(TQAVSeparatorStyle value) {
  ReadDays();
  settings_.ThousandSeparators = value;
  Display();
}

void TQAVDurationEdit::SetCustomSeparators(bool value) {
  ReadDays();
  settings_.CustomSeparators = value;
  Display();
}

QString TQAVDurationEdit::CustomThousands() const {
  return QString::fromStdString(settings_.CustomThousands);
}

void TQAVDurationEdit::SetCustomThousands(const QString& value) {
  ReadDays();
  settings_.CustomThousands = value.toStdString();
  Display();
}

QString TQAVDurationEdit::CustomDecimal() const {
  return QString::fromStdString(settings_.CustomDecimal);
}

void TQAVDurationEdit::SetCustomDecimal(const QString& value) {
  ReadDays();
  settings_.CustomDecimal = value.toStdString();
  Display();
}

void TQAVDurationEdit::SetShowUnits(bool value) {
  ReadDays();
  settings_.ShowUnits = value;
  Display();
}

QString TQAVDurationEdit::Suffix(TQAVDurationType unit) const {
  return QString::fromStdString(settings_.Texts.Suffix(unit));
}

void TQAVDurationEdit::SetSuffix(TQAVDurationType unit, const QString& value) {
  ReadDays();
  SuffixOf(settings_.Texts, unit) = value.toStdString();
  Display();
}

void TQAVDurationEdit::ConvertText() {
  // A null edit has the value 0 and skips the text.
  if (Null()) {
    // The value of a null edit is 0, so the text shown before is no longer its text.
    shownText_.reset();
    days_ = 0;
    return;
  }
  const QString typed = text();
  if (typed == shownText_)
    return;
  shownText_.reset();
  days_ = ReadDurationText(typed.toStdString(), EffectiveSettings());
}

void TQAVDurationEdit::DoDisplay() {
  shownText_ = QString::fromStdString(DurationDisplayText(days_, EffectiveSettings()));
  PutText(*shownText_);
}

void TQAVDurationEdit::keyPressEvent(QKeyEvent* event) {
  // The text before the key is kept, so the release can tell whether the key changed anything.
  keyDownText_ = text();
  TQAVBaseEdit::keyPressEvent(event);
}

void TQAVDurationEdit::keyReleaseEvent(QKeyEvent* event) {
  TQAVBaseEdit::keyReleaseEvent(event);
  // Regrouping runs only with essAuto, on an editable, non-null edit whose text the key changed.
  if (settings_.ThousandSeparators != TQAVSeparatorStyle::essAuto || Null() || isReadOnly() ||
      text() == keyDownText_)
    return;
  const RegroupedText regrouped =
      RegroupDurationWhileTyping(text().toStdString(), cursorPosition(), settings_);
  const QString grouped = QString::fromStdString(regrouped.Text);
  if (grouped != text()) {
    // The raw QLineEdit put is used rather than PutText, so Putting() stays false during it.
    QLineEdit::setText(grouped);
    setCursorPosition(regrouped.Caret);
  }
  // The new text becomes the baseline, so a later release with no change, such as a modifier
  // key's, does not regroup again.
  keyDownText_ = text();
}

DurationEditSettings TQAVDurationEdit::EffectiveSettings() const {
  DurationEditSettings settings = settings_;
  settings.BlankWhenZero = EffectiveBlankWhenZero();
  return settings;
}

void TQAVDurationEdit::StoreDays(double days) {
  // The text is read first, so the comparison is against what is shown. An equal duration by
  // SameDuration on a non-null edit leaves both text and Null untouched.
  ReadDays();
  if (SameDuration(days, days_) && !Null())
    return;
  days_ = days;
  SetNull(false);
  Display();
}

double TQAVDurationEdit::ReadDays() {
  ConvertSilently();
  return days_;
}
