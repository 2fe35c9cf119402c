#pragma once

#include "ComparisonPrefix.h"
#include "Extended.h"
#include "QAVBaseNumericEdit.h"

// A real-number edit for values that are never negative. It holds AsFloat at full extended
// precision and shows AsFloat / Scale with DecimalPlaces decimals.
class TQAVPosFloatEdit : public TQAVBaseNumericEdit {
  Q_OBJECT

public:
  explicit TQAVPosFloatEdit(QWidget* parent = nullptr);

  // Reading converts the current text first; writing shows the value and leaves the null
  // state.
  Extended AsFloat();
  void SetAsFloat(Extended value);
  // AsFloat / Scale, the number the text shows; reading leaves the held value as it is.
  Extended AsScaledFloat() const { return value_ / scale_; }
  void SetAsScaledFloat(Extended value);

  int DecimalPlaces() const { return decimalPlaces_; }
  void SetDecimalPlaces(int value);
  bool TrimTrailingZeroes() const { return trimTrailingZeroes_; }
  void SetTrimTrailingZeroes(bool value);
  bool FullAccuracy() const { return fullAccuracy_; }
  void SetFullAccuracy(bool value);
  bool FullAccuracyEdit() const { return fullAccuracyEdit_; }
  void SetFullAccuracyEdit(bool value) { fullAccuracyEdit_ = value; }
  bool ForceDecimals() const { return forceDecimals_; }
  void SetForceDecimals(bool value) { forceDecimals_ = value; }
  bool AutoAdvDecimals() const { return autoAdvDecimals_; }
  void SetAutoAdvDecimals(bool value);
  Extended Scale() const { return scale_; }
  void SetScale(Extended value);
  bool ShowComparisonType() const { return showComparisonType_; }
  void SetShowComparisonType(bool value);
  TQAVComparisonType ComparisonType() const { return comparisonType_; }
  void SetComparisonType(TQAVComparisonType value);
  bool AllowDecSepInput() const { return allowDecSepInput_; }
  void SetAllowDecSepInput(bool value) { allowDecSepInput_ = value; }
  Extended BoundLower() const { return boundLower_; }
  void SetBoundLower(Extended value) { boundLower_ = value; }
  Extended BoundUpper() const { return boundUpper_; }
  void SetBoundUpper(Extended value) { boundUpper_ = value; }
  QString CustomDecimal() const { return customDecimal_; }
  void SetCustomDecimal(const QString& value);

signals:
  // When connected, turns the text (without a comparison prefix) into the number instead of
  // the built-in reader.
  void OnConvert(const QString& text, Extended& value);

protected:
  NumberEditSettings NumberSettings() const override;
  bool IsValidChar(QChar ch) const override;
  void ConvertText() override;
  void DoDisplay() override;
  void ValidateBounds() override;
  void MakeNonNegative() override;
  void MakeNegative() override;
  bool HoldsDecimals() const override { return true; }
  bool RefusesDigit() const override;
  bool DecimalsComplete() const override;
  void DoEnter() override;
  // Whether a value read from the text may stay negative.
  virtual bool HoldsNegatives() const { return false; }

private:
  // The user edits the text: the edit has the focus and is not read-only.
  bool Editing() const;
  // The number the text holds, or nothing when the held value stays (full accuracy).
  std::optional<Extended> ReadNumber(const NumberEditSettings& settings);
  std::optional<Extended> ConvertedByHandler(const NumberEditSettings& settings);
  // Decimals typed after the decimal separator, not counting the selection a key replaces.
  int TypedDecimals() const;
  void Store(Extended value);

  Extended value_ = 0;
  int decimalPlaces_ = 4;
  bool trimTrailingZeroes_ = false;
  bool fullAccuracy_ = false;
  bool fullAccuracyEdit_ = false;
  bool forceDecimals_ = false;
  bool autoAdvDecimals_ = false;
  Extended scale_ = 1;
  bool showComparisonType_ = false;
  TQAVComparisonType comparisonType_ = TQAVComparisonType::ecEqual;
  bool allowDecSepInput_ = true;
  Extended boundLower_ = 0;
  Extended boundUpper_ = 0;
  QString customDecimal_;
};
