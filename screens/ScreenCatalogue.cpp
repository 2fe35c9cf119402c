/*
 * Module n sits at catalogue position n minus one.
 */
#include "ScreenCatalogue.h"

const ScreenInfo& ScreenOfModule(int module) {
  return module >= 1 && module <= 6 ? ScreenCatalogue[module - 1] : ScreenCatalogue[0];
}
