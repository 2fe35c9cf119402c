#pragma once

#include "QAVBaseEdit.h"
#include "TimeEditText.h"

#include <QString>

#include <optional>

// A time of day typed in the locale's form (24-hour or with AM/PM) and read by the tolerant
// time parser; the value is the fraction of a TDateTime.
class TQAVTimeEdit : public TQAVBaseEdit {
  Q_OBJECT

public:
  explicit TQAVTimeEdit(QWidget* parent = nullptr);

  // Every reader converts the current text first.
  TDateTime Time();
  // Time and AsTime store the value as given; AsDateTime and AsFloat keep its time of day.
  void SetTime(TDateTime value);
  TDateTime AsTime() { return Time(); }
  void SetAsTime(TDateTime value) { SetTime(value); }
  TDateTime AsDateTime() { return Time(); }
  void SetAsDateTime(TDateTime value);
  double AsFloat() { return Time(); }
  void SetAsFloat(double value) { SetAsDateTime(value); }

  // Setting a component re-encodes the time from all four.
  Word Hour();
  void SetHour(Word value);
  Word Minute();
  void SetMinute(Word value);
  Word Second();
  void SetSecond(Word value);
  Word Millisecond();
  void SetMillisecond(Word value);

  TQAVTimeFormatType FormatType() const { return settings_.FormatType; }
  void SetFormatType(TQAVTimeFormatType value);
  // The format of etfCustom; for the other types the locale's short or long time format.
  QString Format() const;
  void SetFormat(const QString& value);
  bool NumericOnly() const { return settings_.NumericOnly; }
  void SetNumericOnly(bool value) { settings_.NumericOnly = value; }
  bool AMPMAllowFirst() const { return settings_.AMPMAllowFirst; }
  void SetAMPMAllowFirst(bool value) { settings_.AMPMAllowFirst = value; }

  TDateTime BoundLower() const { return boundLower_; }
  void SetBoundLower(TDateTime value) { boundLower_ = value; }
  TDateTime BoundUpper() const { return boundUpper_; }
  void SetBoundUpper(TDateTime value) { boundUpper_ = value; }

  // The current time of day.
  void Now();
  // The amounts may be fractional; the result wraps into one day.
  void AddHours(double amount);
  void SubtractHours(double amount);
  void AddMinutes(double amount);
  void SubtractMinutes(double amount);
  void AddSeconds(double amount);
  void SubtractSeconds(double amount);

protected:
  TQAVBlankType BlankType() const override { return TQAVBlankType::btDate; }
  void ConvertText() override;
  void DoDisplay() override;
  // The blank rules and the null text shape the text of the value.
  void SettingsChanged() override { Display(); }
  bool IsValidChar(QChar ch) const override;
  void ValidateBounds() override;

private:
  TimeEditSettings EffectiveSettings() const;
  void Store(TDateTime value);
  void Shift(double days);
  void DecodeComponents();
  void SetComponents(int hour, int minute, int second, int millisecond);

  TDateTime value_ = 0;
  Word hour_ = 0;
  Word minute_ = 0;
  Word second_ = 0;
  Word millisecond_ = 0;
  TimeEditSettings settings_;
  TDateTime boundLower_ = 0;
  TDateTime boundUpper_ = 0;
  // The text Display wrote last: while the edit still shows it, the value keeps what the
  // format leaves out (the seconds of a short time).
  std::optional<QString> shownText_;
};
