#include "QAVData.h"

#include "QAVKITGlobals.h"

TQAVDM* QAVDM = nullptr;

TQAVDM::TQAVDM(QObject* parent) : QObject(parent) {
  setObjectName("QAVDM");
  QAVDM = this;
  DataModuleCreate();
}

TQAVDM::~TQAVDM() { QAVDM = nullptr; }

void TQAVDM::DataModuleCreate() {
  // In the running program only the week-end days are non-working days.
  EasterChristmasHolidays = false;
}
