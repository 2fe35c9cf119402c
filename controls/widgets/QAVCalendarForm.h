#pragma once

#include <QDialog>

class QLabel;
class QMenu;
class QPushButton;
class TQAVCalendar;
class TQAVCalPanel;
class TQAVMonthComboBox;
class TQAVYearSpinEdit;

// The modal "Choose Date" window: a month combo box and a year spin edit with the
// "&Fast Dates" menu between them, the calendar panel, a line naming the chosen date and its
// special day, "OK" and "Cancel". Month, year and panel always show the same date.
class TQAVCalendarForm : public QDialog {
  Q_OBJECT

public:
  static constexpr int FormWidth = 272;
  static constexpr int FormHeight = 290;

  explicit TQAVCalendarForm(QWidget* parent = nullptr);

  TQAVMonthComboBox* MonthCB;
  TQAVYearSpinEdit* YearSE;
  QPushButton* FastDatesBtn;
  QMenu* FastDatesMenu;
  TQAVCalPanel* CalPanel;
  QLabel* DateTextLbl;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;

  // A double click on a day presses "OK".
  bool DblClickSelect = true;
  // The component whose user menu items follow the fast dates; null for none.
  void SetUserMenuSource(TQAVCalendar* source) { fUserMenuSource = source; }

  // Month, year and text line from the panel's date.
  void UpdateControls();

public slots:
  void CalPanelDateChange();
  void CalPanelDblClick();
  void MonthCBChange();
  void YearSEChange();
  void FastDatesBtnClick();

protected:
  void changeEvent(QEvent* event) override;

private:
  void UpdateControlsFrom(const QWidget* source);
  void BuildFastDatesMenu();
  void UserMenuClick(int item);

  TQAVCalendar* fUserMenuSource = nullptr;
  bool fUpdating = false;
  // The control whose change is moving the panel.
  const QWidget* fChanging = nullptr;
};
