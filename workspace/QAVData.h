#pragma once

#include "GenPref.h"
#include "QAVCalendar.h"
#include "QAVStoreCtrl.h"
#include "QAVUICtrl.h"

#include <QObject>
#include <QString>

// The shared data module: created before the main window and destroyed after it, it owns the
// components that every window reaches through QAVDM.
class TQAVDM : public QObject {
  Q_OBJECT

public:
  explicit TQAVDM(QObject* parent = nullptr);
  ~TQAVDM() override;

  // The folder of the configuration and the special days, with a trailing "/".
  QString DataFolder;
  // The name of the configuration file without ".cfg": the login name, else "qav".
  QString ConfigName;
  // The buffered configuration file; destroyed with the data module, which writes it.
  TQAVStoreCtrl StoreCtrl;
  // The link of the input fields: "<unavailable>" for no value, flat, hot-tracking and
  // focus-showing colours that follow the colour preferences.
  TQAVUICtrl UICtrl;
  // The link of result fields, time and duration edits and check boxes: "<empty>", no Ctrl+N,
  // UICtrl's colours with plain fonts and rounded group frames.
  TQAVUICtrl GrpUICtrl;

  // The pop-up calendar; its special days are those of the preferences.
  TQAVCalendar QAVCalendar1;
  // Copies the calendar preferences into QAVCalendar1.
  void UpdateCalendar();

  // Writes the colour preferences into UICtrl's colour set, which passes them on to GrpUICtrl.
  void SetUIColorPrefs(const TUIColorSetPrefs& colors);
  // Copies UICtrl's colour set into GrpUICtrl; runs on every change of UICtrl's set.
  void UICtrlColorSetChange();

private:
  void DataModuleCreate();
  void CreateUICtrls();
  void CreateCalendar();
};

// The one data module of the process; null before it is created and after it is destroyed.
extern TQAVDM* QAVDM;
