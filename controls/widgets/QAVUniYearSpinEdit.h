#pragma once

#include "EraYearEntry.h"
#include "QAVBaseSpinEdit.h"
#include "TDateTime.h"

#include <QString>

class TQAVUniYearEdit;
class TQAVYear;

// The year of the Year calculations screen: a spin edit over an era year edit (-9999..9999,
// "44 BC") that also tells the facts of its year in the year's calendar.
class TQAVUniYearSpinEdit : public TQAVBaseSpinEdit {
  Q_OBJECT

public:
  explicit TQAVUniYearSpinEdit(QWidget* parent = nullptr);

  TQAVUniYearEdit* yearEdit() const { return yearEdit_; }

  // Reading clamps to Min..Max and writes the clamped year back.
  int Year() { return static_cast<int>(Value()); }
  void SetYear(int value) { SetValue(value); }
  int AsInteger() { return Year(); }
  void SetAsInteger(int value) { SetYear(value); }
  // The current year.
  void ThisYear();
  void AddYears(int years);

  bool UseArrows() const { return Arrows(); }
  void SetUseArrows(bool value) { SetArrows(value); }
  // The era and name settings of the year and its day texts.
  bool UseGregorian() const;
  void SetUseGregorian(bool value);
  TEraAbbrev EraAbbrev() const;
  void SetEraAbbrev(TEraAbbrev value);
  QString CustomBCE() const;
  void SetCustomBCE(const QString& value);
  QString CustomCE() const;
  void SetCustomCE(const QString& value);
  bool LongMonth() const;
  void SetLongMonth(bool value);
  bool LongDOW() const;
  void SetLongDOW(bool value);
  bool InclDOW() const;
  void SetInclDOW(bool value);

  bool IsLeapYear();
  int DaysInYear();
  // 1 January, 31 December and the first Monday of January.
  QString FirstDay();
  QString LastDay();
  QString FirstMonday();
  TDateTime FirstDayAsDateTime();
  TDateTime LastDayAsDateTime();
  TDateTime FirstMondayAsDateTime();
  void FirstDayAsYMD(int& year, int& month, int& day, int& dow);
  void LastDayAsYMD(int& year, int& month, int& day, int& dow);
  void FirstMondayAsYMD(int& year, int& month, int& day, int& dow);
  // The day of January of the first Monday, 1..7.
  int FirstMondayDate();
  // A month and day of the year: its date value, its weekday (1 = Sunday .. 7) and its text.
  TDateTime ProcessDate2DateTime(int month, int day);
  int Date2DOW(int month, int day);
  QString ProcessDate2Str(int month, int day);

protected:
  std::int64_t EditorValue() override;
  void SetEditorValue(std::int64_t value) override;

private:
  // The year object of the held year in the edit's calendar.
  TQAVYear YearObject();

  TQAVUniYearEdit* yearEdit_;
};
