#include "QAVData.h"

#include "DataFolder.h"
#include "GenPref.h"
#include "PortableBuild.h"
#include "QAVKITGlobals.h"

TQAVDM* QAVDM = nullptr;

TQAVDM::TQAVDM(QObject* parent) : QObject(parent) {
  setObjectName("QAVDM");
  QAVDM = this;
  DataModuleCreate();
}

TQAVDM::~TQAVDM() { QAVDM = nullptr; }

void TQAVDM::DataModuleCreate() {
  const TDataLocation location = LocateDataFolder(PortableBuild);
  DataFolder = QString::fromStdString(location.DataFolder);
  ConfigName = QString::fromStdString(location.ConfigName);
  StoreCtrl.SetRegIniType(TQAVRegIniType::eriBufferedIniFile);
  StoreCtrl.SetIniFile(location.ConfigFile());
  // In the running program only the week-end days are non-working days.
  EasterChristmasHolidays = false;
  TPreferences& prefs = Preferences();
  prefs.SpecialDays.SetSpecialFile(location.DataFolder + "kronvel-hols.xml");
  // Money green is the effective default of the special-day colour.
  prefs.SpecialDayColour = RGBColor(192, 220, 192);
}
