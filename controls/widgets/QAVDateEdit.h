#pragma once

#include "DateEditText.h"
#include "QAVKITDateTime.h"
#include "QAVYearEdit.h"

#include <QString>

#include <optional>

// A date typed in the locale's short date form (or the long or a custom format) and read by
// the tolerant date parser; the value is a TDateTime kept in step with its year, month and day.
class TQAVDateEdit : public TQAVYearEdit {
  Q_OBJECT

public:
  explicit TQAVDateEdit(QWidget* parent = nullptr);

  // Every reader converts the current text first, so a value read while the user types
  // reflects the text.
  TDateTime Date();
  // Stores the value as given; AsDateTime and AsFloat keep whole days only.
  void SetDate(TDateTime value);
  TDateTime AsDateTime() { return Date(); }
  void SetAsDateTime(TDateTime value);
  double AsFloat() { return Date(); }
  void SetAsFloat(double value) { SetAsDateTime(value); }
  // The operating system's file time of the date, whole days only.
  FileTime AsFileTime();
  void SetAsFileTime(FileTime value);

  // Setting a component keeps the other two; a day the month lacks becomes day 1.
  Word Year() override;
  void SetYear(Word value) override;
  Word Month();
  void SetMonth(Word value);
  Word Day();
  void SetDay(Word value);

  TQAVDateFormatType FormatType() const { return settings_.FormatType; }
  void SetFormatType(TQAVDateFormatType value);
  // The format of edfCustom; for the other types the locale's short or long date format.
  QString Format() const;
  void SetFormat(const QString& value);
  bool ImplyHistoric() const { return settings_.ImplyHistoric; }
  void SetImplyHistoric(bool value) { settings_.ImplyHistoric = value; }

  // BoundsEnabled (the dates) and BoundsYearEnable (the years) exclude each other; the exit
  // checks bounds while either holds.
  bool BoundsEnabled() const { return bounds_.BoundsEnabled; }
  void SetBoundsEnabled(bool value);
  TDateTime BoundLower() const { return bounds_.BoundLower; }
  void SetBoundLower(TDateTime value) { bounds_.BoundLower = value; }
  TDateTime BoundUpper() const { return bounds_.BoundUpper; }
  void SetBoundUpper(TDateTime value) { bounds_.BoundUpper = value; }
  bool BoundsYearEnable() const { return bounds_.BoundsYearEnable; }
  void SetBoundsYearEnable(bool value);

  // BlankWhenFileTimeIsZero and BlankWhenZero exclude each other.
  bool BlankWhenFileTimeIsZero() const { return settings_.BlankWhenFileTimeIsZero; }
  void SetBlankWhenFileTimeIsZero(bool value);
  void SetBlankWhenZero(bool value);

  void Today();
  void AddDays(int amount);
  void SubtractDays(int amount);
  void AddWeeks(int amount);
  void SubtractWeeks(int amount);
  void AddMonths(int amount);
  void SubtractMonths(int amount);
  void AddQuarters(int amount);
  void SubtractQuarters(int amount);
  void AddSemesters(int amount);
  void SubtractSemesters(int amount);
  void AddYears(int amount);
  void SubtractYears(int amount);

  // 1 = Sunday .. 7 = Saturday; ISO: 1 = Monday .. 7 = Sunday.
  int GetDOW();
  int GetISO_DOW();
  QString GetShortMonth();
  QString GetLongMonth();
  QString GetShortDOW();
  QString GetLongDOW();

signals:
  // Before each conversion: the handler may rewrite the text that is read.
  void OnBeforeConvert(QString& text);

protected:
  void ConvertText() override;
  void DoDisplay() override;
  // Every printable character: the conversion decides.
  bool IsValidChar(QChar ch) const override { return ch >= QChar(u' '); }
  void ValidateBounds() override;

private:
  // The settings with the effective blank rule of this moment.
  DateEditSettings EffectiveSettings() const;
  // Stores a new value with its components and shows it.
  void Store(TDateTime value);
  void DecodeComponents();
  void SetBoundSwitches(bool dates, bool years);
  void SetComponents(int year, int month, int day);

  TDateTime value_ = 0;
  // The text Display wrote last: while the edit still shows it, the value it came from stays
  // as it is, so an untouched field keeps what the text cannot carry (a time of day, the
  // century of a two-digit year).
  std::optional<QString> shownText_;
  Word month_ = 0;
  Word day_ = 0;
  DateEditSettings settings_;
  DateEditBounds bounds_;
};
