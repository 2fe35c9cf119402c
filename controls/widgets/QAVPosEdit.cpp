/*
 * Holds a whole number as a 64-bit value and moves it between text and value through ConvertText
 * and DoDisplay, using the shared number settings. Every change of the value goes through Store,
 * which also passes its sign to the base class's sign state. Readers convert the text first;
 * unless HoldsNegatives says otherwise, a negative reading is stored as its magnitude.
 */
#include "QAVPosEdit.h"

#include "BoundsMessage.h"
#include "NumberDisplay.h"
#include "NumberReading.h"

#include <limits>

namespace {

// The magnitude of the lowest int64 does not fit in an int64, so it saturates to the highest.
std::int64_t Magnitude(std::int64_t value) {
  if (value >= 0)
    return value;
  return value == std::numeric_limits<std::int64_t>::min()
             ? std::numeric_limits<std::int64_t>::max()
             : -value;
}

// Gives -1, 0 or 1 without branching.
int SignOf(std::int64_t value) { return (value > 0) - (value < 0); }

} // namespace

TQAVPosEdit::TQAVPosEdit(QWidget* parent) : TQAVBaseNumericEdit(parent) { Display(); }

std::int64_t TQAVPosEdit::AsInt64() {
  ConvertText();
  return value_;
}

void TQAVPosEdit::SetAsInt64(std::int64_t value) {
  // A write of the value already held is skipped unless the edit is null, so SetAsInt64(0) on a
  // null edit still leaves null.
  if (value == value_ && !Null())
    return;
  Store(value);
  SetNull(false);
  Display();
}

std::int32_t TQAVPosEdit::AsInteger() { return static_cast<std::int32_t>(AsInt64()); }

void TQAVPosEdit::SetAsInteger(std::int32_t value) { SetAsInt64(value); }

std::uint32_t TQAVPosEdit::AsLongWord() { return static_cast<std::uint32_t>(AsInt64()); }

void TQAVPosEdit::SetAsLongWord(std::uint32_t value) { SetAsInt64(value); }

void TQAVPosEdit::Store(std::int64_t value) {
  value_ = value;
  UpdateSign(SignOf(value));
}

// A negative number pasted into an edit for non-negative values reads as its magnitude, as
// if "+" had been typed after it.
void TQAVPosEdit::ConvertText() {
  // A null edit reads as 0 without looking at its text.
  const std::int64_t read = Null() ? 0 : ReadIntText(text().toStdString(), NumberSettings());
  Store(HoldsNegatives() ? read : Magnitude(read));
}

void TQAVPosEdit::DoDisplay() {
  SetText(QString::fromStdString(IntDisplayText(value_, NumberSettings())));
}

void TQAVPosEdit::ValidateBounds() {
  const TQAVBoundsValidationtype type = IntBoundsCheck(value_, boundLower_, boundUpper_);
  if (type != TQAVBoundsValidationtype::evtNone)
    ReportBoundsError(QString::fromStdString(IntBoundsMessage(type, boundLower_, boundUpper_)),
                      type);
}

void TQAVPosEdit::MakeNonNegative() { Store(Magnitude(value_)); }

// Going through Magnitude keeps even the lowest int64 in range: it becomes -max.
void TQAVPosEdit::MakeNegative() { Store(-Magnitude(value_)); }
