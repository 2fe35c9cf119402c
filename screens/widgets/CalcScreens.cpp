#include "CalcScreens.h"

TCalcScreen* CreateCalcScreen(int /*module*/, QWidget* /*parent*/) { return nullptr; }
