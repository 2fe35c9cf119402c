#include "ConversionSettings.h"

bool BlankZeroResults = false;
bool ShowPlusSign = false;
