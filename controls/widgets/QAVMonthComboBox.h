#pragma once

#include "TDateTime.h"

#include <QComboBox>
#include <QString>

// What the month combo box lists and shows: the numbers 1 to 12 or the locale's month names.
enum class TQAVMonthFormatType { emfNumeric, emfShortMonth, emfLongMonth };

// A month picker beside each calendar panel: twelve entries, an editable text, and the month
// as a number (0 = none, 1..12).
class TQAVComboBoxColors;
class TQAVUICtrl;

class TQAVMonthComboBox : public QComboBox {
  Q_OBJECT

public:
  explicit TQAVMonthComboBox(QWidget* parent = nullptr);

  // The month of the selected entry: a text that matches no entry reads as 0.
  Word Month() const;
  // 1..12 selects that entry, 0 clears the choice; above 12 only the text is refreshed.
  void SetMonth(Word value);
  void Today();

  TQAVMonthFormatType MonthFormat() const { return monthFormat_; }
  void SetMonthFormat(TQAVMonthFormatType value);

  // The locale's names of the chosen month, empty for none; writing a name chooses its month.
  QString MonthShort() const;
  void SetMonthShort(const QString& name);
  QString MonthLong() const;
  void SetMonthLong(const QString& name);

  int DropDownCount() const { return maxVisibleItems(); }
  void SetDropDownCount(int value) { setMaxVisibleItems(value); }

  // The link whose colour set the combo box paints.
  TQAVUICtrl* UICtrl() const;
  void SetUICtrl(TQAVUICtrl* link);

signals:
  // The user chose a month, in the list or by typing it and leaving the field.
  void OnChange();

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

private:
  void FillList();
  void ShowMonth();
  // The text that shows the chosen month.
  QString ShownText() const;
  void ListChoice(int index);
  // The typed text as a month when the field is left: a number 1..12 or an entry's text;
  // anything else puts the chosen month's text back.
  void AcceptTypedText();

  Word month_ = 0;
  TQAVMonthFormatType monthFormat_ = TQAVMonthFormatType::emfLongMonth;
  TQAVComboBoxColors* colors_;
};
