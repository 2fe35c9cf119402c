#pragma once

#include "LogComments.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLineEdit;
class QToolButton;

// The log comments dialog: a title, an author and a time stamp to put into the log as a
// heading. It shows the record it is given and hands back what the user transferred.
class TPaperCommentsForm : public QDialog {
  Q_OBJECT

public:
  explicit TPaperCommentsForm(QWidget* parent = nullptr);

  QToolButton* ClearBtn;
  QToolButton* HelpBtn;
  QToolButton* OKBtn;
  QToolButton* CancelBtn;
  QCheckBox* TitleCB;
  QLineEdit* Title;
  QCheckBox* AuthorCB;
  QLineEdit* Author;
  QGroupBox* TimeStampRG;

  // The controls from a record; each edit is enabled exactly when its box is checked.
  void loadRecord(const TLogComments& comments);
  // The record as the controls show it, the texts of disabled edits included.
  TLogComments record() const;

public slots:
  void TitleCBClick();
  void AuthorCBClick();
  void ClearBtnClick();
  void HelpBtnClick();

private:
  static bool ClaimsKey(const QKeyEvent& key);
  void FormKeyDown(const QKeyEvent& key);

  QButtonGroup* FStamps;
};

// Runs the dialog on the record of the run (LogComments) with the normal cursor, whatever the
// cursor was; true when the user transferred, and only then is the record changed.
bool ExecuteLogComments(QWidget* parent);
