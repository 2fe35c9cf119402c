#pragma once

#include "QAVStoreCtrl.h"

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

private:
  void DataModuleCreate();
};

// The one data module of the process; null before it is created and after it is destroyed.
extern TQAVDM* QAVDM;
