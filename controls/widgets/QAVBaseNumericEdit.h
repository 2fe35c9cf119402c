#pragma once

#include "NumberEditSettings.h"
#include "QAVBaseEdit.h"

#include <QString>

// What every number edit shares: the sign keys, the separator keys, grouping while typing and
// the display settings. The texts themselves come from the Qt-free number rules.
class TQAVBaseNumericEdit : public TQAVBaseEdit {
  Q_OBJECT

public:
  explicit TQAVBaseNumericEdit(QWidget* parent = nullptr);

  bool ShowPosSign() const { return showPosSign_; }
  void SetShowPosSign(bool value);
  TQAVSeparatorStyle ThousandSeparators() const { return thousandSeparators_; }
  void SetThousandSeparators(TQAVSeparatorStyle value);
  // A Boolean view of ThousandSeparators: True for anything but essNone; setting True gives
  // essExit.
  bool ShowThousandSeparators() const;
  void SetShowThousandSeparators(bool value);
  bool LakhFormatting() const { return lakhFormatting_; }
  void SetLakhFormatting(bool value);
  bool UseSignToggling() const { return useSignToggling_; }
  void SetUseSignToggling(bool value) { useSignToggling_ = value; }
  bool ZeroPad() const { return zeroPad_; }
  void SetZeroPad(bool value);
  bool AllowThouSepInput() const { return allowThouSepInput_; }
  void SetAllowThouSepInput(bool value) { allowThouSepInput_ = value; }
  bool CustomSeparators() const { return customSeparators_; }
  void SetCustomSeparators(bool value);
  QString CustomThousands() const { return customThousands_; }
  void SetCustomThousands(const QString& value);
  bool AllowAllChars() const { return allowAllChars_; }
  void SetAllowAllChars(bool value) { allowAllChars_ = value; }

  // -1, 0 or +1: the sign of the value as last converted.
  int Sign() const { return sign_; }

signals:
  void OnSignChange();

protected:
  // The settings the number rules read: the edit's own, with the blank and bracket rules
  // resolved from the link.
  virtual NumberEditSettings NumberSettings() const;
  // The thousand and decimal separators as the edit types and reads them.
  QString ThousandSeparator() const;
  QString DecimalSeparator() const;
  // The value's sign after a conversion; a change is announced and recolours the edit.
  void UpdateSign(int sign);
  // The text written without a display, keeping the edit's undo step and placing the caret.
  void PutTypedText(const QString& text, int caret);

  int ValueSign() const override { return sign_; }
  // A display setting from the link or the edit's own (blank rules, brackets) changed.
  void SettingsChanged() override;
  bool IsValidChar(QChar ch) const override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

  // What the sign keys do to the value once the text is read: make it non-negative or
  // negative. Real and whole numbers hold different values.
  virtual void MakeNonNegative() = 0;
  virtual void MakeNegative() = 0;
  // Real numbers: the decimal separator may be typed once.
  virtual bool HoldsDecimals() const { return false; }
  // Whether a typed digit would give more decimals than the edit allows.
  virtual bool RefusesDigit() const { return false; }
  // Whether the edit has reached its last decimal (AutoAdvDecimals).
  virtual bool DecimalsComplete() const { return false; }

private:
  // Steps of a printable key that are particular to numbers; true when the key is consumed.
  bool HandleNumberKey(const QString& key);
  // "+" and "-" and the decimal separator start from an empty text in a null edit, else
  // replace the selection.
  void StartSignOrSeparatorKey();

  bool showPosSign_ = false;
  TQAVSeparatorStyle thousandSeparators_ = TQAVSeparatorStyle::essNone;
  bool lakhFormatting_ = false;
  bool useSignToggling_ = true;
  bool zeroPad_ = false;
  bool allowThouSepInput_ = true;
  bool customSeparators_ = false;
  QString customThousands_;
  bool allowAllChars_ = false;
  int sign_ = 0;
  // The text when the last key went down, to see whether the key changed it.
  QString keyDownText_;
};
