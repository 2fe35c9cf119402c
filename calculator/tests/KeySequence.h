/*
 * Test helpers that feed a key string to an engine. TypeKeys walks the string, handing bracketed
 * names to ClickCalcButton, which looks them up in a table of engine methods, and every other
 * character to InputCalcKey. Both throw std::invalid_argument for a name or key the calculator
 * does not accept, so a mistyped case fails loudly.
 */
#pragma once

#include "CalcKeys.h"
#include "IQAVCalcEngine.h"

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

// Drives an engine the way the calculator window does: typed keys as the window maps them, and
// buttons without a key written as their name in brackets ("[M+]", "[sin]", "[%]").
inline void ClickCalcButton(IQAVCalcEngine& engine, std::string_view name) {
  using Op = void (IQAVCalcEngine::*)();
  // Built once, on the first call; each name maps to an engine member that takes no arguments.
  static const std::map<std::string_view, Op> buttons = {
      {"%", &IQAVCalcEngine::DoPercent},
      {"M+", &IQAVCalcEngine::MemoryAdd},
      {"M-", &IQAVCalcEngine::MemorySubtract},
      {"MC", &IQAVCalcEngine::MemoryClear},
      {"MR", &IQAVCalcEngine::MemoryRecall},
      {"inv", &IQAVCalcEngine::DoInv},
      {"hyp", &IQAVCalcEngine::DoHyp},
      {"sin", &IQAVCalcEngine::DoSin},
      {"cos", &IQAVCalcEngine::DoCos},
      {"tan", &IQAVCalcEngine::DoTan},
      {"log", &IQAVCalcEngine::DoLog},
      {"ln", &IQAVCalcEngine::DoLN},
      {"lg2", &IQAVCalcEngine::DoLg2},
      {"x^2", &IQAVCalcEngine::DoSquare},
      {"e", &IQAVCalcEngine::InputNaturalConstant},
      {"EXP", &IQAVCalcEngine::DoExp},
      {"angle", &IQAVCalcEngine::ToggleAngleMode},
      {"BS", &IQAVCalcEngine::InputBackspace},
      {"abs", &IQAVCalcEngine::DoAbs},
      {"gamma", &IQAVCalcEngine::DoGamma},
      {"lngamma", &IQAVCalcEngine::DoLnGamma},
      {"thou", &IQAVCalcEngine::InputThousandsSeparator},
  };
  const auto button = buttons.find(name);
  if (button == buttons.end())
    throw std::invalid_argument("no calculator button " + std::string(name));
  (engine.*button->second)();
}

inline void TypeKeys(IQAVCalcEngine& engine, std::string_view keys) {
  for (size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == '[') {
      // For "[M+]" at i = 0, close is 3, the name is substr(1, 2) = "M+", and i becomes 3 so the
      // loop's ++i resumes after the bracket.
      const auto close = keys.find(']', i);
      ClickCalcButton(engine, keys.substr(i + 1, close - i - 1));
      i = close;
    } else if (!InputCalcKey(engine, keys[i])) {
      throw std::invalid_argument("no calculator key " + std::string(1, keys[i]));
    }
  }
}
