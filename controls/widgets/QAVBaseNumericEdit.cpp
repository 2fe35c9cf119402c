/*
 * Handles the keys and display settings that all number edits share. keyPressEvent filters plain
 * printable keys, turns the keypad decimal key into the edit's separator and lets HandleNumberKey
 * consume sign and separator keys. keyReleaseEvent regroups the text while typing under essAuto
 * and may move the focus on. Each display setter stores its value and calls Display at once, and
 * NumberSettings gathers all the settings for the number rules.
 */
#include "QAVBaseNumericEdit.h"

#include "CustomSeparators.h"
#include "FormatSettings.h"
#include "TypingGrouping.h"

#include <QKeyEvent>

namespace {

QString LocaleThousands() {
  return QString::fromStdString(CurrentFormatSettings().ThousandSeparator);
}

bool IsPlainCharacter(const QKeyEvent* event) {
  // Plain means a single character at or above the space with no Ctrl, Alt or Meta; Shift and the
  // keypad modifier still count as plain.
  return event->text().size() == 1 && event->text()[0] >= QLatin1Char(' ') &&
         !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

TQAVBaseNumericEdit::TQAVBaseNumericEdit(QWidget* parent)
    : TQAVBaseEdit(parent), customThousands_(LocaleThousands()) {}

void TQAVBaseNumericEdit::SetShowPosSign(bool value) {
  showPosSign_ = value;
  Display();
}

void TQAVBaseNumericEdit::SetThousandSeparators(TQAVSeparatorStyle value) {
  thousandSeparators_ = value;
  Display();
}

bool TQAVBaseNumericEdit::ShowThousandSeparators() const {
  return thousandSeparators_ != TQAVSeparatorStyle::essNone;
}

void TQAVBaseNumericEdit::SetShowThousandSeparators(bool value) {
  SetThousandSeparators(value ? TQAVSeparatorStyle::essExit : TQAVSeparatorStyle::essNone);
}

void TQAVBaseNumericEdit::SetLakhFormatting(bool value) {
  lakhFormatting_ = value;
  Display();
}

void TQAVBaseNumericEdit::SetZeroPad(bool value) {
  zeroPad_ = value;
  Display();
}

void TQAVBaseNumericEdit::SetCustomSeparators(bool value) {
  customSeparators_ = value;
  Display();
}

void TQAVBaseNumericEdit::SetCustomThousands(const QString& value) {
  customThousands_ = value;
  Display();
}

NumberEditSettings TQAVBaseNumericEdit::NumberSettings() const {
  NumberEditSettings settings;
  settings.BlankWhenZero = EffectiveBlankWhenZero();
  settings.ShowPosSign = showPosSign_;
  settings.ThousandSeparators = thousandSeparators_;
  settings.LakhFormatting = lakhFormatting_;
  settings.ZeroPad = zeroPad_;
  settings.MaxLength = MaxLength();
  settings.CustomSeparators = customSeparators_;
  settings.CustomThousands = customThousands_.toStdString();
  return settings;
}

QString TQAVBaseNumericEdit::ThousandSeparator() const {
  return customSeparators_ ? customThousands_ : LocaleThousands();
}

QString TQAVBaseNumericEdit::DecimalSeparator() const {
  const NumberEditSettings settings = NumberSettings();
  // CustomDecimal is read from NumberSettings, which a subclass may override; the base version
  // sets no custom decimal of its own.
  return QString::fromStdString(settings.CustomSeparators
                                    ? settings.CustomDecimal
                                    : CurrentFormatSettings().DecimalSeparator);
}

void TQAVBaseNumericEdit::SettingsChanged() { Display(); }

void TQAVBaseNumericEdit::UpdateSign(int sign) {
  // An unchanged sign sends no signal and leaves the colours alone.
  if (sign == sign_)
    return;
  sign_ = sign;
  emit OnSignChange();
  ApplyColors();
}

void TQAVBaseNumericEdit::PutTypedText(const QString& text, int caret) {
  selectAll();
  insert(text);
  setCursorPosition(caret);
}

bool TQAVBaseNumericEdit::IsValidChar(QChar ch) const {
  if (allowAllChars_)
    return true;
  // The base accepts only ASCII digits, '+' and the thousands separator; '-' and the decimal
  // separator reach HandleNumberKey only where a subclass's IsValidChar admits them.
  if (ch.isDigit() && ch.unicode() < 128)
    return true;
  if (ch == QLatin1Char('+'))
    return true;
  // The separator is compared as a whole string, so a separator of more than one character never
  // matches a single typed key.
  return allowThouSepInput_ && QString(ch) == ThousandSeparator();
}

void TQAVBaseNumericEdit::StartSignOrSeparatorKey() {
  if (Null())
    Clear();
  else if (hasSelectedText())
    del();
}

bool TQAVBaseNumericEdit::HandleNumberKey(const QString& key) {
  if (useSignToggling_ && (key == QLatin1String("+") || key == QLatin1String("-"))) {
    StartSignOrSeparatorKey();
    setModified(true);
    // On an empty text '+' is swallowed only when no plus sign would be shown; '-' and a '+' that
    // would be shown fall through to be typed.
    if (text().isEmpty())
      return key == QLatin1String("+") && !showPosSign_;
    // The text is read into the value first so the sign acts on what was typed; CheckForErrors is
    // false outside the exit cycle, so no error is raised. Display then rewrites the text.
    ConvertText();
    if (key == QLatin1String("+"))
      MakeNonNegative();
    else
      MakeNegative();
    Display();
    return true;
  }
  if (HoldsDecimals() && key == DecimalSeparator()) {
    StartSignOrSeparatorKey();
    // The key is consumed when the text already holds a separator, which refuses a second one; the
    // first one falls through to be typed.
    return text().contains(key);
  }
  // A digit is consumed, and so dropped, when the subclass says it would give too many decimals.
  return key[0].isDigit() && RefusesDigit();
}

void TQAVBaseNumericEdit::keyPressEvent(QKeyEvent* event) {
  keyDownText_ = text();
  // AllowAllChars, a read-only edit and keys that are not plain all skip the number handling.
  if (allowAllChars_ || isReadOnly() || !IsPlainCharacter(event)) {
    TQAVBaseEdit::keyPressEvent(event);
    return;
  }
  // The object lives until the method returns, so it also covers the base key handling below.
  const CustomSeparatorsInForce separators(NumberSettings());
  // The keypad's decimal key types the edit's decimal separator.
  const bool keypadDecimal = NumPadDecimal() && (event->modifiers() & Qt::KeypadModifier) &&
                             (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma);
  // A copy carries the replaced text, because a QKeyEvent's text cannot be changed; the copy's
  // acceptance is passed back to the original event.
  QKeyEvent typed(event->type(), event->key(), event->modifiers(),
                  keypadDecimal ? DecimalSeparator() : event->text(), event->isAutoRepeat(),
                  event->count());
  const QString key = typed.text();
  if (key.size() == 1 && IsValidChar(key[0]) && HandleNumberKey(key)) {
    event->accept();
    return;
  }
  TQAVBaseEdit::keyPressEvent(&typed);
  event->setAccepted(typed.isAccepted());
}

void TQAVBaseNumericEdit::keyReleaseEvent(QKeyEvent* event) {
  // Only essAuto regroups while typing, and only when the key actually changed the text, so arrows
  // and Shift on their own do nothing here.
  if (thousandSeparators_ == TQAVSeparatorStyle::essAuto && !Null() && text() != keyDownText_) {
    const RegroupedText regrouped =
        RegroupWhileTyping(text().toStdString(), cursorPosition(), NumberSettings());
    const QString grouped = QString::fromStdString(regrouped.Text);
    // Regrouping never takes the text past what the user may type.
    if (grouped != text() && (MaxLength() == 0 || grouped.size() <= MaxLength()))
      PutTypedText(grouped, regrouped.Caret);
  }
  TQAVBaseEdit::keyReleaseEvent(event);
  // Moves on after the base release handling, only for a plain character while the edit still has
  // the focus and the subclass reports its last decimal reached.
  if (AutoAdvance() && hasFocus() && IsPlainCharacter(event) && DecimalsComplete())
    focusNextChild();
}
