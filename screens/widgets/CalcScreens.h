#pragma once

#include "CalcScreen.h"

// The screen of a module number (1..6, the host's list order plus one), created for the host;
// null for a module whose screen this build does not have.
TCalcScreen* CreateCalcScreen(int module, QWidget* parent);

// Whether this build has the screen of a module number.
bool HasCalcScreen(int module);
