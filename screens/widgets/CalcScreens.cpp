/*
 * Maps module numbers to screen constructors. FactoryOf holds the single switch, and both
 * CreateCalcScreen and HasCalcScreen go through it, so they always agree. Only modules 1 and 2
 * have a screen here.
 */
#include "CalcScreens.h"

#include "DateCalcsForm.h"
#include "YearCalcsForm.h"

namespace {

using TScreenFactory = TCalcScreen* (*)(QWidget* parent);

template <class TScreen> TCalcScreen* Create(QWidget* parent) { return new TScreen(parent); }

// The one list of the screens this build has.
TScreenFactory FactoryOf(int module) {
  switch (module) {
  case 1:
    return &Create<TYearCalcsForm>;
  case 2:
    return &Create<TDateCalcsForm>;
  default:
    return nullptr;
  }
}

} // namespace

TCalcScreen* CreateCalcScreen(int module, QWidget* parent) {
  const TScreenFactory factory = FactoryOf(module);
  // A module with no factory yields null instead of a screen.
  return factory != nullptr ? factory(parent) : nullptr;
}

bool HasCalcScreen(int module) { return FactoryOf(module) != nullptr; }
