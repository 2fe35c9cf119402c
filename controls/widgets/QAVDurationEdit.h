#pragma once

#include "DurationEditText.h"
#include "QAVBaseEdit.h"

#include <QString>

#include <optional>

// A duration typed and shown in one unit (optionally split down to a smaller one, "36:00.00
// hrs"), with unit names recognised in typed text; the value is held in days.
class TQAVDurationEdit : public TQAVBaseEdit {
  Q_OBJECT

public:
  explicit TQAVDurationEdit(QWidget* parent = nullptr);

  // The value in one unit. Readers convert the current text first; a writer that changes the
  // value (beyond a relative 1e-13) or fills a null edit shows it.
  double AsDays();
  void SetAsDays(double value);
  double AsWeeks();
  void SetAsWeeks(double value);
  double AsHrs();
  void SetAsHrs(double value);
  double AsMins();
  void SetAsMins(double value);
  double AsSecs();
  void SetAsSecs(double value);
  // The value in DurationType.
  double AsDuration();
  void SetAsDuration(double value);

  // Changing the unit keeps the value in days.
  TQAVDurationType DurationType() const { return settings_.DurationType; }
  void SetDurationType(TQAVDurationType value);
  TQAVDurationType LastDurationType() const { return settings_.LastDurationType; }
  void SetLastDurationType(TQAVDurationType value);
  bool ShowDurationSeparators() const { return settings_.ShowDurationSeparators; }
  void SetShowDurationSeparators(bool value);
  QString DurationSeparator() const;
  void SetDurationSeparator(const QString& value);
  int DecimalPlaces() const { return settings_.DecimalPlaces; }
  void SetDecimalPlaces(int value);
  bool TrimTrailingZeroes() const { return settings_.TrimTrailingZeroes; }
  void SetTrimTrailingZeroes(bool value);
  TQAVSeparatorStyle ThousandSeparators() const { return settings_.ThousandSeparators; }
  void SetThousandSeparators(TQAVSeparatorStyle value);
  bool CustomSeparators() const { return settings_.CustomSeparators; }
  void SetCustomSeparators(bool value);
  QString CustomThousands() const;
  void SetCustomThousands(const QString& value);
  QString CustomDecimal() const;
  void SetCustomDecimal(const QString& value);
  bool ShowUnits() const { return settings_.ShowUnits; }
  void SetShowUnits(bool value);
  // The unit names shown after the value and recognised in typed text.
  QString Suffix(TQAVDurationType unit) const;
  void SetSuffix(TQAVDurationType unit, const QString& value);
  QString SuffixDays() const { return Suffix(TQAVDurationType::dtDays); }
  void SetSuffixDays(const QString& value) { SetSuffix(TQAVDurationType::dtDays, value); }
  QString SuffixWeeks() const { return Suffix(TQAVDurationType::dtWeeks); }
  void SetSuffixWeeks(const QString& value) { SetSuffix(TQAVDurationType::dtWeeks, value); }
  QString SuffixHrs() const { return Suffix(TQAVDurationType::dtHrs); }
  void SetSuffixHrs(const QString& value) { SetSuffix(TQAVDurationType::dtHrs, value); }
  QString SuffixMins() const { return Suffix(TQAVDurationType::dtMins); }
  void SetSuffixMins(const QString& value) { SetSuffix(TQAVDurationType::dtMins, value); }
  QString SuffixSecs() const { return Suffix(TQAVDurationType::dtSecs); }
  void SetSuffixSecs(const QString& value) { SetSuffix(TQAVDurationType::dtSecs, value); }

protected:
  TQAVBlankType BlankType() const override { return TQAVBlankType::btDate; }
  void ConvertText() override;
  void DoDisplay() override;
  // The blank rules and the null text shape the text of the value.
  void SettingsChanged() override { Display(); }
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

private:
  DurationEditSettings EffectiveSettings() const;
  void StoreDays(double days);
  double ReadDays();

  double days_ = 0;
  DurationEditSettings settings_;
  // The text at the last key press, for regrouping while typing.
  QString keyDownText_;
  // The text Display wrote last: while the edit still shows it, the value keeps the precision
  // the decimals leave out.
  std::optional<QString> shownText_;
};
