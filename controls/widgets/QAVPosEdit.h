#pragma once

#include "QAVBaseNumericEdit.h"

#include <cstdint>

// A whole-number edit for values that are never negative: day counts, pauses, margins, ports.
class TQAVPosEdit : public TQAVBaseNumericEdit {
  Q_OBJECT

public:
  explicit TQAVPosEdit(QWidget* parent = nullptr);

  // Reading converts the current text first, so the value is what the text says; writing
  // shows the value and leaves the null state.
  std::int64_t AsInt64();
  void SetAsInt64(std::int64_t value);
  // The low 32 bits, signed.
  std::int32_t AsInteger();
  void SetAsInteger(std::int32_t value);
  // The low 32 bits, unsigned.
  std::uint32_t AsLongWord();
  void SetAsLongWord(std::uint32_t value);

  std::int32_t BoundLower() const { return boundLower_; }
  void SetBoundLower(std::int32_t value) { boundLower_ = value; }
  std::int32_t BoundUpper() const { return boundUpper_; }
  void SetBoundUpper(std::int32_t value) { boundUpper_ = value; }

protected:
  void ConvertText() override;
  void DoDisplay() override;
  void ValidateBounds() override;
  void MakeNonNegative() override;
  void MakeNegative() override;
  // Whether a value read from the text may stay negative.
  virtual bool HoldsNegatives() const { return false; }

private:
  void Store(std::int64_t value);

  std::int64_t value_ = 0;
  std::int32_t boundLower_ = 0;
  std::int32_t boundUpper_ = 0;
};
