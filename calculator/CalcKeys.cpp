/*
 * Turns one typed character into a single call on the calculator engine and reports whether the
 * key belonged to the calculator.
 */
#include "CalcKeys.h"

#include "FormatSettings.h"

bool InputCalcKey(IQAVCalcEngine& Engine, char Key) {
  if (Key >= '0' && Key <= '9') {
    Engine.InputDigit(Key - '0');
    return true;
  }
  // The locale's decimal separator is checked before the fixed keys, so it is taken even if it is
  // also a key below. A separator longer than one character can never match a single key.
  const std::string& decimal = CurrentFormatSettings().DecimalSeparator;
  if (decimal.size() == 1 && decimal.front() == Key) {
    Engine.InputDecimalSeparator();
    return true;
  }
  switch (Key) {
  case '\b':
    Engine.InputBackspace();
    break;
  case '\r':
  case '=':
    Engine.DoEquals();
    break;
  case '(':
    Engine.InputLeftBracket();
    break;
  case ')':
    Engine.InputRightBracket();
    break;
  case '*':
  case 'X':
  case 'x':
    Engine.DoMultiply();
    break;
  case '+':
    Engine.DoAdd();
    break;
  case '-':
    Engine.DoSubtract();
    break;
  case '/':
    Engine.DoDivide();
    break;
  case '@':
    // "@" switches inverse on only when it is off, so the following power always works as the y-th
    // root.
    if (!Engine.GetIsInv())
      Engine.DoInv();
    Engine.DoPower();
    break;
  case '^':
    Engine.DoPower();
    break;
  case 'A':
  case 'a':
    Engine.AllClear();
    break;
  case 'C':
  case 'c':
    Engine.ClearDisplay();
    break;
  case 'I':
  case 'i':
    Engine.DoInvert();
    break;
  case 'P':
  case 'p':
    Engine.InputPi();
    break;
  case 'R':
  case 'r':
    Engine.DoSqRoot();
    break;
  case '_':
    Engine.DoChangeSign();
    break;
  default:
    // Any other key leaves the engine untouched.
    return false;
  }
  return true;
}
