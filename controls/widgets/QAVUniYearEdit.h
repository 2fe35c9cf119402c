#pragma once

#include "EraYearEntry.h"
#include "QAVBaseEdit.h"

// A year of either era typed and shown with its era suffix ("44 BC", "2012"); years are
// astronomical: 1 is the first year of the Common Era, 0 the year before it.
class TQAVUniYearEdit : public TQAVBaseEdit {
  Q_OBJECT

public:
  explicit TQAVUniYearEdit(QWidget* parent = nullptr);

  // Reading converts the current text first.
  int Year();
  void SetYear(int value);

  // The era and name settings; changing one shows the year anew.
  const EraYearSettings& Settings() const { return settings_; }
  void SetSettings(const EraYearSettings& value);

  int BoundLower() const { return boundLower_; }
  void SetBoundLower(int value) { boundLower_ = value; }
  int BoundUpper() const { return boundUpper_; }
  void SetBoundUpper(int value) { boundUpper_ = value; }

protected:
  TQAVBlankType BlankType() const override { return TQAVBlankType::btDate; }
  void ConvertText() override;
  void DoDisplay() override;
  // The blank rules and the null text shape the text of the value.
  void SettingsChanged() override { Display(); }
  void ValidateBounds() override;

private:
  int year_;
  EraYearSettings settings_;
  int boundLower_ = 1;
  int boundUpper_;
};
