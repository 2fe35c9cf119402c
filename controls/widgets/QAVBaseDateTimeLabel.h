#pragma once

#include "DateTimeLabelText.h"

#include <QLabel>

#include <string>

// A label showing a date and time in one of ten ways (the locale's date and time formats, a
// pattern of the user's, or RFC 822 texts with an offset from GMT).
class TQAVBaseDateTimeLabel : public QLabel {
  Q_OBJECT

public:
  // Starts on the moment of creation with the computer's bias.
  explicit TQAVBaseDateTimeLabel(QWidget* parent = nullptr);

  TDateTime AsDateTime() const { return fValue; }
  void SetAsDateTime(TDateTime value);

  Word Year() const { return fYear; }
  Word Month() const { return fMonth; }
  Word Day() const { return fDay; }
  Word Hour() const { return fHour; }
  Word Minute() const { return fMinute; }
  Word Second() const { return fSecond; }
  Word Millisecond() const { return fMillisecond; }
  // Each encodes the value again from all seven components: a day the month does not have
  // gives the first of that month; a year, month or time that cannot be encoded raises
  // EConvertError and leaves the value alone.
  void SetYear(Word value);
  void SetMonth(Word value);
  void SetDay(Word value);
  void SetHour(Word value);
  void SetMinute(Word value);
  void SetSecond(Word value);
  void SetMillisecond(Word value);

  // Minutes to add to the shown time to get GMT, used by the RFC 822 texts. Setting it
  // switches UseLocal off.
  int BIAS() const { return fBias; }
  void SetBIAS(int minutes);
  // The bias follows the computer's.
  bool UseLocal() const { return fUseLocal; }
  virtual void SetUseLocal(bool value);
  bool BlankWhenZero() const { return fBlankWhenZero; }
  void SetBlankWhenZero(bool value);
  TQAVDateTimeFormatType FormatType() const { return fFormatType; }
  void SetFormatType(TQAVDateTimeFormatType value);
  // The pattern in use: recomposed from the locale for the locale types, "N/A" for the RFC 822
  // types. Only the two custom types take a new pattern; otherwise writing it is ignored.
  std::string Format() const;
  void SetFormat(const std::string& value);

  int DOW() const;     // 1 Sunday .. 7 Saturday
  int ISO_DOW() const; // 1 Monday .. 7 Sunday
  std::string ShortMonth() const;
  std::string LongMonth() const;
  std::string ShortDOW() const;
  std::string LongDOW() const;

protected:
  // Writes the text for the current value and settings.
  void Redraw();
  // For the status label, whose zone choice sets the bias and UseLocal together.
  void StoreBias(int minutes, bool useLocal);

private:
  void StoreValue(TDateTime value);
  void SetComponents(int year, int month, int day, int hour, int minute, int second, int msec);

  TDateTime fValue = 0;
  Word fYear = 0, fMonth = 0, fDay = 0, fHour = 0, fMinute = 0, fSecond = 0, fMillisecond = 0;
  int fBias = 0;
  bool fUseLocal = true;
  bool fBlankWhenZero = true;
  TQAVDateTimeFormatType fFormatType = TQAVDateTimeFormatType::edtfShortDateShortTime;
  std::string fCustomFormat;
};
