/*
 * Holds a real value at full precision and shows it divided by the scale with the set decimals.
 * Text is read in ConvertText, either by the built-in reader or by a connected OnConvert handler,
 * and multiplied back by the scale; Store keeps the value and the base sign state together. At
 * full accuracy, a text that still shows the held value leaves it unchanged, so decimals the
 * display cuts are not lost. The decimal typing rules count the digits after the decimal separator
 * in the current text.
 */
#include "QAVPosFloatEdit.h"

#include "BoundsMessage.h"
#include "CustomSeparators.h"
#include "FormatSettings.h"
#include "NumberDisplay.h"
#include "NumberReading.h"
#include "StringHelpers.h"

#include <QMetaMethod>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// NaN and values FloatIsZero counts as zero have no sign, so the sign state reads 0 for them.
int SignOf(Extended value) {
  if (FloatIsZero(value) || std::isnan(value))
    return 0;
  return value > 0 ? 1 : -1;
}

} // namespace

// The custom decimal starts as the locale's decimal separator; Display then draws the initial
// value 0.
TQAVPosFloatEdit::TQAVPosFloatEdit(QWidget* parent)
    : TQAVBaseNumericEdit(parent),
      customDecimal_(QString::fromStdString(CurrentFormatSettings().DecimalSeparator)) {
  Display();
}

Extended TQAVPosFloatEdit::AsFloat() {
  ConvertText();
  return value_;
}

void TQAVPosFloatEdit::SetAsFloat(Extended value) {
  // A write of the value already held is skipped unless the edit is null; a NaN never compares
  // equal, so it is always stored.
  if (value == value_ && !Null())
    return;
  Store(value);
  SetNull(false);
  Display();
}

// The argument is a shown number: with Scale 100, SetAsScaledFloat(2.5) holds 250.
void TQAVPosFloatEdit::SetAsScaledFloat(Extended value) { SetAsFloat(value * scale_); }

void TQAVPosFloatEdit::SetDecimalPlaces(int value) {
  // Out-of-range counts are clamped: -1 gives 0, 300 gives 255.
  decimalPlaces_ = std::clamp(value, 0, 255);
  Display();
}

void TQAVPosFloatEdit::SetTrimTrailingZeroes(bool value) {
  trimTrailingZeroes_ = value;
  Display();
}

// Switching full accuracy off makes the value what the text shows.
void TQAVPosFloatEdit::SetFullAccuracy(bool value) {
  const bool wasOn = fullAccuracy_;
  // The flag is cleared before converting, so ReadNumber no longer keeps the held value and the
  // rounded number of the text is stored.
  fullAccuracy_ = value;
  if (wasOn && !value)
    ConvertText();
}

void TQAVPosFloatEdit::SetAutoAdvDecimals(bool value) {
  // Turning it off leaves AutoAdvance as it is.
  autoAdvDecimals_ = value;
  if (value)
    SetAutoAdvance(true);
}

// The scale divides every value shown, so it is never 0.
void TQAVPosFloatEdit::SetScale(Extended value) {
  // A negative scale is taken as its magnitude: -100 gives 100, and 0 gives 1.
  scale_ = FloatIsZero(value) ? 1 : std::fabs(value);
  Display();
}

void TQAVPosFloatEdit::SetShowComparisonType(bool value) {
  showComparisonType_ = value;
  Display();
}

void TQAVPosFloatEdit::SetComparisonType(TQAVComparisonType value) {
  comparisonType_ = value;
  Display();
}

void TQAVPosFloatEdit::SetCustomDecimal(const QString& value) {
  customDecimal_ = value;
  Display();
}

NumberEditSettings TQAVPosFloatEdit::NumberSettings() const {
  NumberEditSettings settings = TQAVBaseNumericEdit::NumberSettings();
  settings.CustomDecimal = customDecimal_.toStdString();
  settings.DecimalPlaces = decimalPlaces_;
  settings.TrimTrailingZeroes = trimTrailingZeroes_;
  settings.FullAccuracy = fullAccuracy_;
  settings.FullAccuracyEdit = fullAccuracyEdit_;
  settings.ShowComparisonType = showComparisonType_;
  settings.ComparisonType = comparisonType_;
  return settings;
}

bool TQAVPosFloatEdit::IsValidChar(QChar ch) const {
  if (TQAVBaseNumericEdit::IsValidChar(ch))
    return true;
  // The comparison signs can be typed only while the prefix is shown.
  if (showComparisonType_ &&
      (ch == QLatin1Char('<') || ch == QLatin1Char('=') || ch == QLatin1Char('>')))
    return true;
  // The separator is compared as a whole string with the one character, so only a one-character
  // separator can be typed here.
  return allowDecSepInput_ && QString(ch) == DecimalSeparator();
}

bool TQAVPosFloatEdit::Editing() const { return hasFocus() && !isReadOnly(); }

void TQAVPosFloatEdit::Store(Extended value) {
  value_ = value;
  UpdateSign(SignOf(value));
}

// A null edit reads as 0 before any prefix is looked for: its null text may well start with
// "<".
void TQAVPosFloatEdit::ConvertText() {
  if (Null()) {
    Store(0);
    return;
  }
  const NumberEditSettings settings = NumberSettings();
  // A connected OnConvert replaces the built-in reader entirely.
  const std::optional<Extended> number =
      isSignalConnected(QMetaMethod::fromSignal(&TQAVPosFloatEdit::OnConvert))
          ? ConvertedByHandler(settings)
          : ReadNumber(settings);
  // No number means the held value stays as it is.
  if (!number)
    return;
  // The text shows value / scale, so the number is scaled back: with Scale 1000, "2.5" holds 2500;
  // without HoldsNegatives a negative reading becomes its magnitude.
  const Extended value = *number * scale_;
  Store(HoldsNegatives() ? value : std::fabs(value));
}

std::optional<Extended> TQAVPosFloatEdit::ReadNumber(const NumberEditSettings& settings) {
  const std::string typed = text().toStdString();
  FloatTextReading reading = ConvertFloatText(typed, AsScaledFloat(), settings, Editing());
  // The exit converts once the focus has gone: the text shown while editing at full accuracy
  // is still the value unchanged.
  if (reading.Number && fullAccuracy_ && fullAccuracyEdit_ && !isReadOnly()) {
    // A second reading as if editing: when it finds the text unchanged it gives no number, and
    // that replaces the first reading so the held value stays.
    const FloatTextReading edited = ConvertFloatText(typed, AsScaledFloat(), settings, true);
    if (!edited.Number)
      reading = edited;
  }
  // The prefix found in the text becomes the comparison type, even when no number comes back.
  comparisonType_ = reading.ComparisonType;
  return reading.Number;
}

std::optional<Extended> TQAVPosFloatEdit::ConvertedByHandler(const NumberEditSettings& settings) {
  // The handler sees the trimmed text; a recognised comparison prefix is cut off and becomes the
  // comparison type.
  const std::string typed = text().trimmed().toStdString();
  std::string_view number = typed;
  if (showComparisonType_) {
    const ComparisonPrefixReading prefix = ReadComparisonPrefix(typed);
    if (prefix.Type) {
      comparisonType_ = *prefix.Type;
      number = TrimStr(prefix.Rest);
    }
  }
  // A handler that leaves value alone yields 0.
  Extended value = 0;
  {
    // The guard lives only across the emit, so what it sets holds just while the handler runs.
    const CustomSeparatorsInForce separators(settings);
    emit OnConvert(QString::fromUtf8(number.data(), static_cast<qsizetype>(number.size())), value);
  }
  if (!fullAccuracy_)
    return value;
  // At full accuracy the handler's result is compared as text with the held value: with 2
  // decimals, held 1.23456 and a result of 1.23 both show "1.23", so nothing is returned and
  // 1.23456 stays.
  NumberEditSettings shown = settings;
  shown.ComparisonType = comparisonType_;
  if (FloatDisplayText(value, shown, Editing()) ==
      FloatDisplayText(AsScaledFloat(), shown, Editing()))
    return std::nullopt;
  return value;
}

void TQAVPosFloatEdit::DoDisplay() {
  // Shows the scaled value, in the editing form while the user edits.
  SetText(QString::fromStdString(FloatDisplayText(AsScaledFloat(), NumberSettings(), Editing())));
}

void TQAVPosFloatEdit::ValidateBounds() {
  // Bounds are checked on the held value, not on the scaled number shown.
  const TQAVBoundsValidationtype type = FloatBoundsCheck(value_, boundLower_, boundUpper_);
  if (type != TQAVBoundsValidationtype::evtNone)
    ReportBoundsError(QString::fromStdString(
                          FloatBoundsMessage(type, boundLower_, boundUpper_, NumberSettings())),
                      type);
}

void TQAVPosFloatEdit::MakeNonNegative() { Store(std::fabs(value_)); }

void TQAVPosFloatEdit::MakeNegative() {
  // Only positive values flip; 0 and negatives stay as they are.
  if (value_ > 0)
    Store(-value_);
}

int TQAVPosFloatEdit::TypedDecimals() const {
  const QString shown = text();
  const int separator = shown.indexOf(DecimalSeparator());
  // -1 tells callers there is no separator in the text at all.
  if (separator < 0)
    return -1;
  const int selectedFrom = hasSelectedText() ? selectionStart() : -1;
  const int selectedTo = hasSelectedText() ? selectionEnd() : -1;
  int decimals = 0;
  // Counts digits after the separator, skipping selected ones a key would replace: in "12.345"
  // with "45" selected, the count is 1.
  for (int i = separator + static_cast<int>(DecimalSeparator().size()); i < shown.size(); ++i)
    if (shown[i].isDigit() && (i < selectedFrom || i >= selectedTo))
      ++decimals;
  return decimals;
}

// ForceDecimals: a digit typed after the decimal separator may not make more decimals than
// the edit shows.
bool TQAVPosFloatEdit::RefusesDigit() const {
  if (!forceDecimals_)
    return false;
  const int separator = text().indexOf(DecimalSeparator());
  // With a selection, the digit goes where the selection starts.
  const int caret = hasSelectedText() ? selectionStart() : cursorPosition();
  // Digits before the separator are never refused: with 2 decimals, "1.23" refuses a digit typed
  // at the end but not one typed before the point.
  return separator >= 0 && caret > separator && TypedDecimals() >= decimalPlaces_;
}

bool TQAVPosFloatEdit::DecimalsComplete() const {
  // A selection means the next key replaces text, so the decimals do not count as complete yet.
  return autoAdvDecimals_ && !hasSelectedText() && TypedDecimals() >= decimalPlaces_;
}

// At full accuracy the user edits the value with every decimal it holds.
void TQAVPosFloatEdit::DoEnter() {
  // Only an editable edit with both full-accuracy flags on redraws its text, and it does so before
  // the base enter step runs.
  if (!isReadOnly() && fullAccuracy_ && fullAccuracyEdit_)
    Display();
  TQAVBaseNumericEdit::DoEnter();
}
