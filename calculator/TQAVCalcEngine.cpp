/*
 * Evaluates calculator key input with an operand stack and an operator stack. Typed characters
 * collect in fValue until an operator, a bracket, a function or a result pushes them as one
 * operand. Operators wait on fOperatorStack until a weaker operator, a closing bracket or a result
 * evaluates them against fOperandStack. Most input actions run inside Guarded, which turns a
 * thrown std::exception into the error display and an error line on the tape. fLastCh records the
 * kind of the last key, so the next key can tell a sign from an operator or start afresh after
 * "=". Each visible change fires its matching notify event.
 */
#include "TQAVCalcEngine.h"

#include "CalcFunctions.h"
#include "Errors.h"
#include "FormatSettings.h"
#include "QAVKITConvert.h"
#include "QAVKITMath.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <string_view>

namespace {

// Result and SetDecimalPlaces compare fDisplayValue against this text so that an error stays on
// the display instead of being replaced by a number.
const std::string ErrorText = "Error!";
const std::string ErrorLine = "- - - - ERROR - - - -";
const std::string PaperLineText = "- - - - - - - - - - -";

const std::string& DecimalSeparator() { return CurrentFormatSettings().DecimalSeparator; }

// An empty part is never reported as found, so an empty thousands separator does not make every
// text count as groupable.
bool Contains(const std::string& text, const std::string& part) {
  return !part.empty() && text.find(part) != std::string::npos;
}

// The search resumes after the replacement, so a replacement that contains the pattern cannot
// loop. For example, "--5" with "--" replaced by "" becomes "5", and the next search from index 0
// finds nothing.
void ReplaceAll(std::string& text, std::string_view part, std::string_view by) {
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + by.size()))
    text.replace(at, part.size(), by);
}

std::uint64_t ClockSeed() {
  return static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

} // namespace

std::shared_ptr<IQAVCalcEngine> NewCalcEngine() { return std::make_shared<TQAVCalcEngine>(); }

// The display starts at "0", and the random generator is seeded from the clock.
TQAVCalcEngine::TQAVCalcEngine() : fDisplayValue("0"), fRandom(ClockSeed()) {}

// ---- Guarding, events, display and history ------------------------------------------------

template <typename Operation> void TQAVCalcEngine::Guarded(Operation&& operation) {
  // The destructor ends the cache window on every way out of operation, including an exception
  // that the catch below does not handle.
  struct CacheScope {
    bool& live;
    ~CacheScope() { live = false; }
  } scope{fFormatCacheLive};
  // Each operation starts with an empty cache, so a text formatted under older settings is never
  // reused.
  fFormatCached = false;
  fFormatCacheLive = true;
  try {
    operation();
  } catch (const std::exception& error) {
    // ShowError runs while the cache window is still open, so the error path formats values the
    // same way the operation did.
    ShowError(error.what());
  }
}

void TQAVCalcEngine::ShowError(const std::string& message) {
  // AllClear runs first because it wipes the tape and fLastError. After it, the tape keeps only
  // the error line, and the message survives.
  AllClear();
  fDisplayValue = ErrorText;
  Fire(fOnDisplayChange);
  fLastError = message;
  AddHistoryLine(ErrorLine);
  Fire(fOnError);
}

void TQAVCalcEngine::Fire(const TNotifyEvent& event) {
  if (event)
    event(this);
}

void TQAVCalcEngine::ClearToggles() {
  // The event fires only when a toggle was actually set, not on every key.
  if (!fInv && !fHyp)
    return;
  fInv = fHyp = false;
  Fire(fOnClearToggles);
}

// A group needs four digits, so shorter texts without a separator are shown as they are.
void TQAVCalcEngine::SetDisplay(const std::string& text) {
  // For example, "123" is shown as it is, while "1234" is passed to InsertThousands.
  const bool groupable =
      text.size() > 3 || Contains(text, CurrentFormatSettings().ThousandSeparator);
  fDisplayValue = fFormat.ThousandsSeparators && groupable
                      ? InsertThousands(text, fFormat.LakhFormatting)
                      : text;
  Fire(fOnDisplayChange);
}

void TQAVCalcEngine::DisplayTyped() { SetDisplay(fValue); }

// A formatted number is grouped already; regrouping a text cut to the display length would
// move its separators.
void TQAVCalcEngine::DisplayNumber(Extended value) {
  fDisplayValue = Format(value);
  Fire(fOnDisplayChange);
}

void TQAVCalcEngine::DisplayTop() {
  if (fOperandStack.empty())
    SetDisplay("0");
  else
    DisplayNumber(Top());
}

// Within one operation a value is often written twice, on the tape and on the display; the
// text is kept for that operation only, so changed settings or separators never meet a stale one.
std::string TQAVCalcEngine::Format(Extended value) const {
  // Calls made outside an operation, such as GetMemoryContents from the window, always format
  // afresh.
  if (!fFormatCacheLive)
    return FormatCalcNumber(value, fFormat);
  // The cache holds one value; formatting a different value replaces it.
  if (!fFormatCached || value != fFormattedValue) {
    fFormattedValue = value;
    fFormattedText = FormatCalcNumber(value, fFormat);
    fFormatCached = true;
  }
  return fFormattedText;
}

void TQAVCalcEngine::AddHistoryLine(const std::string& line) {
  // Operators held by AddHistoryOperator lead the line. For example, a held "+" and the line "5"
  // give "+ 5". The hold is then emptied.
  if (fHistoryHold.empty())
    fHistoryStack.push_back(line);
  else
    fHistoryStack.push_back(fHistoryHold + " " + line);
  fHistoryHold.clear();
  Fire(fOnHistoryChange);
}

// Operators written in a row while OperatorSameLine holds all stay in front of the next line.
void TQAVCalcEngine::AddHistoryOperator(const std::string& text) {
  // For example, with OperatorSameLine set, "*", then "(", then the number 3 produce the single
  // line "* ( 3".
  if (!fOperatorSameLine)
    AddHistoryLine(text);
  else if (fHistoryHold.empty())
    fHistoryHold = text;
  else
    fHistoryHold += " " + text;
}

void TQAVCalcEngine::AddMemoryLine() {
  if (fMemoryHistory)
    AddHistoryLine("[M: " + Format(fMemory) + " ]");
}

// ---- Operands -------------------------------------------------------------------------------

Extended TQAVCalcEngine::Top() const { return fOperandStack.back(); }

// Every value enters the stack here, so an overflow or invalid operation of the arithmetic is
// caught like a named error.
void TQAVCalcEngine::PushOperand(Extended value) {
  // The check comes before push_back, so a rejected value is not added. Operands that EvaluateTop
  // has already popped stay popped.
  if (std::isnan(value))
    throw EMathError(ResText::InvalidFloatOperation);
  if (std::isinf(value))
    throw EMathError(ResText::FloatOverflow);
  fOperandStack.push_back(value);
}

Extended TQAVCalcEngine::ReadTyped() const { return StrToFloatFlex(fValue); }

// Plain signed digits are zero when every digit is; anything else is read in full.
bool TQAVCalcEngine::TypedIsZero() const {
  // For example, "-000" is seen as zero without being parsed. A text containing a separator or an
  // exponent, such as "0.0", is read in full by ReadTyped.
  const auto digits = fValue.find_first_not_of("+-");
  if (fValue.find_first_not_of("0123456789", digits) == std::string::npos)
    return fValue.find_first_of("123456789") == std::string::npos;
  return ReadTyped() == 0;
}

void TQAVCalcEngine::PushTyped() {
  // With nothing typed, nothing is pushed, so an operator right after a result or another operator
  // works on the stack as it is.
  if (fValue.empty())
    return;
  const Extended value = ReadTyped();
  PushOperand(value);
  AddHistoryLine(Format(value));
  fValue.clear();
}

void TQAVCalcEngine::EmptyStacks() {
  fOperandStack.clear();
  fOperatorStack.clear();
}

// ---- Typing ---------------------------------------------------------------------------------

void TQAVCalcEngine::CharInput(char ch) {
  // After "=", any typed character starts a new calculation: both stacks and the typed text are
  // emptied.
  if (fLastCh == '=') {
    EmptyStacks();
    fValue.clear();
  }
  if (ch == '+' || ch == '-') {
    // Right after 'E' the sign goes to the exponent; otherwise it goes in front of the number.
    if (fLastCh == 'E')
      fValue += ch;
    else
      fValue.insert(0, 1, ch);
    // These replacements fold doubled signs. For example, "5" with '-' gives "-5", a second '-'
    // gives "--5" and then "5", and '+' on "-5" gives "+-5" and then "-5".
    ReplaceAll(fValue, "--", "");
    ReplaceAll(fValue, "-+", "");
    ReplaceAll(fValue, "+-", "-");
  } else {
    fValue += ch;
  }
  DisplayTyped();
  ClearToggles();
  // This is set last, so the next key sees this character.
  fLastCh = ch;
}

void TQAVCalcEngine::InputDigit(int Digit) {
  // Digits outside 0..9 are ignored without an operation.
  if (Digit < 0 || Digit > 9)
    return;
  Guarded([&] {
    // A typed zero gives way to the next digit, so leading zeros never accumulate.
    if (fValue == "0")
      fValue.clear();
    else if (fValue == "-0")
      fValue.assign(1, '-');
    CharInput(static_cast<char>('0' + Digit));
    // A text with a decimal separator keeps its zeros, so 0.00 can be typed digit by digit. A
    // zero-only integer such as "+0" becomes "0", and one starting with '-' becomes "-0".
    if (!Contains(fValue, DecimalSeparator()) && TypedIsZero()) {
      fValue = fValue.front() == '-' ? "-0" : "0";
      DisplayTyped();
    }
  });
}

void TQAVCalcEngine::InputDecimalSeparator() {
  Guarded([&] {
    if (fLastCh == '=') {
      EmptyStacks();
      fValue.clear();
    }
    if (!Contains(fValue, DecimalSeparator()))
      fValue += (fValue.empty() ? "0" : "") + DecimalSeparator();
    ClearToggles();
    DisplayTyped();
    fLastCh = '.';
  });
}

void TQAVCalcEngine::InputThousandsSeparator() {
  // A separator cannot start a number.
  if (fValue.empty())
    return;
  Guarded([&] {
    fValue += CurrentFormatSettings().ThousandSeparator;
    DisplayTyped();
    fLastCh = ',';
  });
}

void TQAVCalcEngine::InputBackspace() {
  if (fValue.empty())
    return;
  Guarded([&] {
    fValue.pop_back();
    ClearToggles();
    DisplayTyped();
  });
}

void TQAVCalcEngine::DoExp() {
  Guarded([&] {
    // Only one exponent marker is added, but fLastCh still becomes 'E', so the next "+" or "-"
    // goes to the exponent.
    if (fValue.find('E') == std::string::npos)
      fValue += 'E';
    ClearToggles();
    DisplayTyped();
    fLastCh = 'E';
  });
}

// The sign of the exponent toggles while one is typed; otherwise the number's own sign does,
// and a zero becomes a bare "-" so that the next digits form a negative number.
void TQAVCalcEngine::ChangeTypedSign() {
  const auto e = fValue.find('E');
  // Exponent examples: "2E5" becomes "2E-5", "2E-5" becomes "2E5", and "2E+5" becomes "2E-5".
  // Callers make sure fValue is not empty, which front() below relies on.
  if (e != std::string::npos) {
    if (e + 1 < fValue.size() && fValue[e + 1] == '-')
      fValue.erase(e + 1, 1);
    else if (e + 1 < fValue.size() && fValue[e + 1] == '+')
      fValue[e + 1] = '-';
    else
      fValue.insert(e + 1, 1, '-');
  } else if (fValue.front() == '-') {
    fValue.erase(0, 1);
  } else if (fValue.front() == '+') {
    fValue.front() = '-';
  } else if (ReadTyped() != 0) {
    fValue.insert(0, 1, '-');
  } else {
    fValue.assign(1, '-');
  }
}

void TQAVCalcEngine::DoChangeSign() {
  Guarded([&] {
    if (!fValue.empty()) {
      ChangeTypedSign();
      DisplayTyped();
    } else {
      // With nothing typed, the negated top is pushed above the original operand. For example, [7]
      // becomes [7, -7]. A zero stays 0, and an empty stack gives 0. Result later keeps only the
      // top.
      const Extended value = fOperandStack.empty() || Top() == 0 ? 0 : -Top();
      PushOperand(value);
      DisplayNumber(value);
      AddHistoryLine("+/-");
    }
    ClearToggles();
    fLastCh = ' ';
  });
}

// ---- Values ---------------------------------------------------------------------------------

void TQAVCalcEngine::EnterValue(Extended value, bool writeHistory) {
  PushOperand(value);
  DisplayNumber(value);
  fValue.clear();
  // The tape gets the display text written just above, so tape and display show the same
  // formatting. InputString passes false, so pasted text leaves no tape line.
  if (writeHistory)
    AddHistoryLine(fDisplayValue);
  ClearToggles();
  fLastCh = ' ';
}

void TQAVCalcEngine::InputString(const std::string& Text) {
  Guarded([&] { EnterValue(StrToFloatFlex(Text), false); });
}

void TQAVCalcEngine::InputValue(Extended Value) {
  Guarded([&] { EnterValue(Value, true); });
}

void TQAVCalcEngine::InputPi() { InputValue(ConstPi); }
void TQAVCalcEngine::InputNaturalConstant() { InputValue(ConstE); }
void TQAVCalcEngine::InputGamma() { InputValue(ConstEulerGamma); }
void TQAVCalcEngine::InputGoldenRatio() { InputValue(ConstGoldenRatio); }
void TQAVCalcEngine::InputSpeedOfLight() { InputValue(ConstSpeedOfLight); }
void TQAVCalcEngine::InputGravity() { InputValue(ConstStandardGravity); }

void TQAVCalcEngine::InputRandom() {
  // Reseeding mixes the clock with the previous output, so two quick calls do not repeat a
  // sequence.
  fRandom.seed(ClockSeed() ^ fRandom());
  // 53 random bits scaled into [0, 1): never 1.
  InputValue(static_cast<Extended>(fRandom() >> 11) * 0x1p-53L);
}

Extended TQAVCalcEngine::GetDisplayValue() {
  if (!fValue.empty()) {
    // A typed text that StrToFloatFlexDef cannot read yields the NaN default. The text is then
    // discarded and 0 is returned.
    const Extended value = StrToFloatFlexDef(fValue, std::numeric_limits<Extended>::quiet_NaN());
    if (!std::isnan(value))
      return value;
    fValue.clear();
    return 0;
  }
  return fOperandStack.empty() ? 0 : Top();
}

std::string TQAVCalcEngine::GetDisplayStr() const { return fDisplayValue; }
std::string TQAVCalcEngine::GetLastError() const { return fLastError; }

// ---- Operators ------------------------------------------------------------------------------

// Right after an operator, an opening bracket, an exponent or a prefix function, "+" and "-"
// are the sign of the number to come.
bool TQAVCalcEngine::IsSignContext() const {
  // At the very start nothing is typed or stacked, so "-" begins a negative number.
  if (fValue.empty() && fOperandStack.empty())
    return true;
  // ')' is not in the list, so "-" after a closing bracket subtracts.
  return std::string_view("(*+-/@^E%").find(fLastCh) != std::string_view::npos ||
         IsCalcFunctionLetter(fLastCh);
}

// Three levels with Precedence: "+" "-" below "*" "/" below "%" "^" "@".
bool TQAVCalcEngine::KeepsTopOperator(char top, char incoming) const {
  // Returning true stops the evaluation loop in BinaryOperator. With Precedence, "+" on the stack
  // and "*" incoming is kept, so 2 + 3 * 4 gives 14. Equal levels are evaluated, so 2 ^ 3 ^ 2
  // gives 64. A pending function letter gives way to any incoming operator.
  if (top == '(')
    return true;
  if (!fPrecedence)
    return false;
  const bool topAdditive = top == '+' || top == '-';
  const bool topArithmetic = topAdditive || top == '*' || top == '/';
  if (incoming == '*' || incoming == '/')
    return topAdditive;
  if (incoming == '%' || incoming == '@' || incoming == '^')
    return topArithmetic;
  return false;
}

void TQAVCalcEngine::EvaluateTop() {
  const char op = fOperatorStack.back();
  fOperatorStack.pop_back();
  // Result and InputRightBracket pop a '(' without computing anything.
  if (op == '(')
    return;
  if (IsCalcFunctionLetter(op)) {
    // A function with no operand on the stack works on 0.
    Extended x = 0;
    if (!fOperandStack.empty()) {
      x = Top();
      fOperandStack.pop_back();
    }
    PushOperand(EvaluateCalcFunction(op, x, fAngleMode));
    return;
  }
  if (fOperandStack.size() < 2) {
    // '@' with fewer than two operands is dropped; any other operator throws InvalidEquation.
    if (op == '@')
      return;
    throw EMathError(ResText::InvalidEquation);
  }
  // b is the right operand because it was pushed last.
  const Extended b = Top();
  fOperandStack.pop_back();
  const Extended a = Top();
  fOperandStack.pop_back();
  switch (op) {
  case '+':
    PushOperand(a + b);
    break;
  case '-':
    PushOperand(a - b);
    break;
  case '*':
    PushOperand(a * b);
    break;
  case '/':
    if (b == 0)
      throw EMathError(ResText::DivisionByZero);
    PushOperand(a / b);
    break;
  case '^':
    PushOperand(PowerFloat(a, b));
    break;
  case '@':
    if (b == 0)
      throw EMathError(ResText::DivisionByZero);
    // This is the y-th root, so 8 then 3 gives 2.
    PushOperand(PowerFloat(a, 1 / b));
    break;
  case '%':
    if (fBinaryPercent) {
      // Binary percent multiplies and divides by 100, so 50 then 20 gives 10.
      PushOperand(a * 0.01L * b);
    } else {
      // A percentage left pending when the mode changed: b becomes that share of a.
      PushOperand(a);
      PushOperand(a * 0.01L * b);
      // The share appears on the display at once. With a=200 and b=10, the stack ends [200, 20]
      // and 20 is shown.
      DisplayTop();
    }
    break;
  default:
    throw EMathError(ResText::InvalidEquation);
  }
}

void TQAVCalcEngine::BinaryOperator(char op) {
  // In a sign context, "+" and "-" become part of the typed number, not operators.
  if ((op == '+' || op == '-') && IsSignContext()) {
    CharInput(op);
    return;
  }
  // The typed number is pushed first, then every pending operator that does not bind tighter than
  // op is evaluated.
  PushTyped();
  while (!fOperatorStack.empty() && !KeepsTopOperator(fOperatorStack.back(), op))
    EvaluateTop();
  fOperatorStack.push_back(op);
  DisplayTop();
  AddHistoryOperator(op == '^' ? "x ^ y" : op == '@' ? "x ^ 1/y" : std::string(1, op));
  ClearToggles();
  fLastCh = op;
}

void TQAVCalcEngine::DoAdd() {
  Guarded([&] { BinaryOperator('+'); });
}
void TQAVCalcEngine::DoSubtract() {
  Guarded([&] { BinaryOperator('-'); });
}
void TQAVCalcEngine::DoMultiply() {
  Guarded([&] { BinaryOperator('*'); });
}
void TQAVCalcEngine::DoDivide() {
  Guarded([&] { BinaryOperator('/'); });
}
void TQAVCalcEngine::DoPower() {
  Guarded([&] { BinaryOperator(fInv ? '@' : '^'); });
}

// A percentage acting at once: p % of the value before it, so 200 + 10 % = gives 220.
void TQAVCalcEngine::UnaryPercent() {
  // With nothing typed and fewer than two operands, the result is 0.
  Extended result = 0;
  if (!fValue.empty()) {
    const Extended p = ReadTyped();
    fValue.clear();
    // With OperatorSameLine set, the number and "%" share one tape line.
    if (fOperatorSameLine) {
      AddHistoryLine(Format(p) + " %");
    } else {
      AddHistoryLine(Format(p));
      AddHistoryLine("%");
    }
    if (!fOperandStack.empty())
      result = Top() * p * 0.01L;
  } else {
    if (fOperandStack.size() >= 2)
      result = Top() * fOperandStack[fOperandStack.size() - 2] * 0.01L;
    AddHistoryLine("%");
  }
  ImmediateResult(result);
}

void TQAVCalcEngine::DoPercent() {
  Guarded([&] {
    if (fBinaryPercent)
      BinaryOperator('%');
    else
      UnaryPercent();
  });
}

// ---- Brackets and result --------------------------------------------------------------------

void TQAVCalcEngine::InputLeftBracket() {
  Guarded([&] {
    // A bare "-" before a bracket negates it: it stands for -1 times the bracket.
    if (fValue == "-") {
      fValue = "-1";
      BinaryOperator('*');
    } else {
      // Any other typed text is discarded, so the bracket opens a fresh operand.
      fValue.clear();
    }
    fOperatorStack.push_back('(');
    DisplayTop();
    AddHistoryOperator("(");
    ClearToggles();
    fLastCh = '(';
  });
}

void TQAVCalcEngine::InputRightBracket() {
  Guarded([&] {
    PushTyped();
    // Operators are evaluated back to the nearest '(' and that bracket is removed. Without an open
    // bracket, all pending operators are evaluated.
    while (!fOperatorStack.empty() && fOperatorStack.back() != '(')
      EvaluateTop();
    if (!fOperatorStack.empty())
      fOperatorStack.pop_back();
    DisplayTop();
    AddHistoryOperator(")");
    ClearToggles();
    fLastCh = ')';
  });
}

void TQAVCalcEngine::Result() {
  PushTyped();
  // Unclosed '(' entries are dropped by EvaluateTop.
  while (!fOperatorStack.empty())
    EvaluateTop();
  // Leftover operands, such as those that DoChangeSign or ImmediateResult leave below, are reduced
  // to the top one. For example, [7, -7] becomes [-7].
  if (fOperandStack.size() > 1) {
    const Extended top = Top();
    fOperandStack.assign(1, top);
  }
  if (!fOperandStack.empty())
    DisplayNumber(Top());
  else if (fDisplayValue != ErrorText)
    SetDisplay("0");
  ClearToggles();
}

void TQAVCalcEngine::DoResult() {
  Guarded([&] { Result(); });
}

void TQAVCalcEngine::DoEquals() {
  Guarded([&] {
    Result();
    AddHistoryOperator("=");
    // With OperatorSameLine set, the held "=" leads this line, as in "= 220".
    AddHistoryLine(fDisplayValue);
    fLastCh = '=';
  });
}

// ---- Functions ------------------------------------------------------------------------------

void TQAVCalcEngine::ImmediateResult(Extended value) {
  // The result is pushed above its argument, which stays on the stack until Result keeps only the
  // top.
  PushOperand(value);
  DisplayNumber(value);
  fValue.clear();
  ClearToggles();
  fLastCh = ' ';
}

// The argument of a function acting at once: the typed number, else the top operand, else 0.
Extended TQAVCalcEngine::TakeArgument() {
  if (!fValue.empty()) {
    const Extended x = ReadTyped();
    AddHistoryLine(Format(x));
    fValue.clear();
    return x;
  }
  // The top operand is read, not popped.
  return fOperandStack.empty() ? 0 : Top();
}

void TQAVCalcEngine::Function(char letter) {
  Guarded([&] {
    // In prefix mode the letter waits on the operator stack, and EvaluateTop applies it to the
    // operand that follows when the next operator, bracket or result arrives. Typed text is
    // discarded first.
    if (fPrefixFunctions) {
      fValue.clear();
      fOperatorStack.push_back(letter);
      AddHistoryOperator(CalcFunctionName(letter));
      DisplayTop();
      ClearToggles();
      // A "+" or "-" right after a prefix function is the sign of its argument.
      fLastCh = letter;
      return;
    }
    const Extended x = TakeArgument();
    AddHistoryLine(CalcFunctionName(letter));
    ImmediateResult(EvaluateCalcFunction(letter, x, fAngleMode));
  });
}

void TQAVCalcEngine::Trig(char plain, char inverse, char hyperbolic, char inverseHyperbolic) {
  // Hyp chooses the hyperbolic pair and Inv chooses the inverse within the pair.
  if (fHyp)
    Function(fInv ? inverseHyperbolic : hyperbolic);
  else
    Function(fInv ? inverse : plain);
}

void TQAVCalcEngine::DoSin() { Trig('S', 's', 'R', 'r'); }
void TQAVCalcEngine::DoCos() { Trig('C', 'c', 'D', 'd'); }
void TQAVCalcEngine::DoTan() { Trig('T', 't', 'U', 'u'); }
void TQAVCalcEngine::DoLog() { Function(fInv ? 'l' : 'L'); }
void TQAVCalcEngine::DoLN() { Function(fInv ? 'n' : 'N'); }
void TQAVCalcEngine::DoLg2() { Function(fInv ? 'w' : 'W'); }
void TQAVCalcEngine::DoSqRoot() { Function(fInv ? 'q' : 'Q'); }
// DoSquare uses the same letter as the Inv form of DoSqRoot.
void TQAVCalcEngine::DoSquare() { Function('q'); }
void TQAVCalcEngine::DoAbs() { Function('a'); }
void TQAVCalcEngine::DoFloor() { Function('f'); }
void TQAVCalcEngine::DoCeiling() { Function('i'); }
void TQAVCalcEngine::DoSign() { Function('g'); }
void TQAVCalcEngine::DoGamma() { Function('G'); }
void TQAVCalcEngine::DoLnGamma() { Function('A'); }

void TQAVCalcEngine::DoInvert() {
  Guarded([&] {
    const Extended x = TakeArgument();
    AddHistoryLine("1/x");
    if (x == 0)
      throw EMathError(ResText::DivisionByZero);
    ImmediateResult(1 / x);
  });
}

void TQAVCalcEngine::DoRound(int Places) {
  Guarded([&] {
    const Extended x = TakeArgument();
    AddHistoryLine("round");
    ImmediateResult(RoundToDecimals(Places, x));
  });
}

void TQAVCalcEngine::DoInv() {
  // This runs outside Guarded. The event matches the new state of the toggle.
  fInv = !fInv;
  Fire(fInv ? fOnSetToggles : fOnClearToggles);
}

void TQAVCalcEngine::DoHyp() {
  fHyp = !fHyp;
  Fire(fHyp ? fOnSetToggles : fOnClearToggles);
}

bool TQAVCalcEngine::GetIsHyp() const { return fHyp; }
bool TQAVCalcEngine::GetIsInv() const { return fInv; }

// ---- Clearing and memory --------------------------------------------------------------------

void TQAVCalcEngine::AllClear() {
  // The tape is cleared as well; the memory register and the settings are kept.
  ClearToggles();
  EmptyStacks();
  fValue.clear();
  SetDisplay("0");
  fLastError.clear();
  fLastCh = ' ';
  ClearHistory();
}

void TQAVCalcEngine::ClearDisplay() {
  // Only the typed text goes, while the stacks and pending operators stay, so a wrong entry can be
  // retyped.
  ClearToggles();
  fValue.clear();
  SetDisplay("0");
}

void TQAVCalcEngine::MemoryChange(Extended sign, const char* line) {
  Guarded([&] {
    // The pending calculation is finished first, so the register changes by its result.
    Result();
    const Extended memory = fMemory + sign * (fOperandStack.empty() ? 0 : Top());
    // A non-finite sum throws before fMemory is assigned, so the register keeps its old value.
    if (!std::isfinite(memory))
      throw EMathError(ResText::FloatOverflow);
    fMemory = memory;
    ClearToggles();
    AddHistoryLine(line);
    AddMemoryLine();
    Fire(fOnMemoryChange);
  });
}

void TQAVCalcEngine::MemoryAdd() { MemoryChange(1, "M+"); }
void TQAVCalcEngine::MemorySubtract() { MemoryChange(-1, "M-"); }

// This runs outside Guarded and writes the tape lines directly.
void TQAVCalcEngine::MemoryClear() {
  fMemory = 0;
  AddHistoryLine("MC");
  AddMemoryLine();
  Fire(fOnMemoryChange);
}

void TQAVCalcEngine::MemoryRecall() {
  Guarded([&] {
    // The register is pushed as a new operand, and typed text is discarded.
    PushOperand(fMemory);
    DisplayNumber(fMemory);
    fValue.clear();
    AddHistoryLine("MR");
    AddMemoryLine();
    ClearToggles();
    fLastCh = ' ';
  });
}

void TQAVCalcEngine::SetMemory(Extended Value) {
  fMemory = Value;
  Fire(fOnMemoryChange);
}

std::string TQAVCalcEngine::GetMemoryContents() const { return Format(fMemory); }
Extended TQAVCalcEngine::GetMemoryValue() const { return fMemory; }

// ---- Angle mode -----------------------------------------------------------------------------

void TQAVCalcEngine::SetAngleMode(TQAVAngleMode Mode) {
  // Setting the current mode again fires no event.
  if (Mode == fAngleMode)
    return;
  fAngleMode = Mode;
  Fire(fOnAngleModeChange);
}

TQAVAngleMode TQAVCalcEngine::GetAngleMode() const { return fAngleMode; }

void TQAVCalcEngine::ToggleAngleMode() {
  // The cycle is degrees, radians, then gradians if EnableGrads is set, then back to degrees.
  switch (fAngleMode) {
  case TQAVAngleMode::amDegrees:
    fAngleMode = TQAVAngleMode::amRadians;
    break;
  case TQAVAngleMode::amRadians:
    fAngleMode = fEnableGrads ? TQAVAngleMode::amGradiants : TQAVAngleMode::amDegrees;
    break;
  case TQAVAngleMode::amGradiants:
    fAngleMode = TQAVAngleMode::amDegrees;
    break;
  }
  AddHistoryLine(GetAngleModeStr());
  Fire(fOnAngleModeChange);
}

std::string TQAVCalcEngine::GetAngleModeStr() const {
  switch (fAngleMode) {
  case TQAVAngleMode::amDegrees:
    return "deg";
  case TQAVAngleMode::amGradiants:
    return "gra";
  case TQAVAngleMode::amRadians:
    break;
  }
  return "rad";
}

// The current mode is left as it is, so a gradian mode stays until the next toggle.
void TQAVCalcEngine::SetEnableGrads(bool Value) { fEnableGrads = Value; }
bool TQAVCalcEngine::GetEnableGrads() const { return fEnableGrads; }

// ---- Settings -------------------------------------------------------------------------------

int TQAVCalcEngine::GetDecimalPlaces() const { return fFormat.DecimalPlaces; }

// More than 18 decimals would only show digits the value does not hold.
void TQAVCalcEngine::SetDecimalPlaces(int Value) {
  // For example, 25 becomes 18 and -1 becomes 0.
  Value = std::clamp(Value, 0, 18);
  if (Value == fFormat.DecimalPlaces)
    return;
  fFormat.DecimalPlaces = Value;
  // An error display is left as it is. Otherwise the current typed text or top operand is shown
  // with the new count.
  if (fDisplayValue != ErrorText)
    DisplayNumber(GetDisplayValue());
  Fire(fOnDecimalPlacesChange);
}

bool TQAVCalcEngine::GetBinaryPercent() const { return fBinaryPercent; }
void TQAVCalcEngine::SetBinaryPercent(bool Value) { fBinaryPercent = Value; }
bool TQAVCalcEngine::GetThousandsSeparators() const { return fFormat.ThousandsSeparators; }
void TQAVCalcEngine::SetThousandsSeparators(bool Value) { fFormat.ThousandsSeparators = Value; }
bool TQAVCalcEngine::GetLakhFormatting() const { return fFormat.LakhFormatting; }
void TQAVCalcEngine::SetLakhFormatting(bool Value) { fFormat.LakhFormatting = Value; }
bool TQAVCalcEngine::GetTrimTrailingZeroes() const { return fFormat.TrimTrailingZeroes; }
void TQAVCalcEngine::SetTrimTrailingZeroes(bool Value) { fFormat.TrimTrailingZeroes = Value; }
bool TQAVCalcEngine::GetPrefixFunctions() const { return fPrefixFunctions; }
void TQAVCalcEngine::SetPrefixFunctions(bool Value) { fPrefixFunctions = Value; }
bool TQAVCalcEngine::GetPrecedence() const { return fPrecedence; }
void TQAVCalcEngine::SetPrecedence(bool Value) { fPrecedence = Value; }
bool TQAVCalcEngine::GetMemoryHistory() const { return fMemoryHistory; }
void TQAVCalcEngine::SetMemoryHistory(bool Value) { fMemoryHistory = Value; }
bool TQAVCalcEngine::GetOperatorSameLine() const { return fOperatorSameLine; }
void TQAVCalcEngine::SetOperatorSameLine(bool Value) { fOperatorSameLine = Value; }
Extended TQAVCalcEngine::GetSciMax() const { return fFormat.SciMax; }
void TQAVCalcEngine::SetSciMax(Extended Value) { fFormat.SciMax = Value; }
Extended TQAVCalcEngine::GetSciMin() const { return fFormat.SciMin; }
void TQAVCalcEngine::SetSciMin(Extended Value) { fFormat.SciMin = Value; }
bool TQAVCalcEngine::GetSciRange() const { return fFormat.SciRange; }
void TQAVCalcEngine::SetSciRange(bool Value) { fFormat.SciRange = Value; }
bool TQAVCalcEngine::GetSciUsage() const { return fFormat.SciUsage; }
void TQAVCalcEngine::SetSciUsage(bool Value) { fFormat.SciUsage = Value; }
int TQAVCalcEngine::GetMaxDisplayLength() const { return fFormat.MaxDisplayLength; }
void TQAVCalcEngine::SetMaxDisplayLength(int Value) {
  // The length is at least 1.
  fFormat.MaxDisplayLength = std::max(Value, 1);
}

// ---- History --------------------------------------------------------------------------------

void TQAVCalcEngine::ClearHistory() {
  fHistoryStack.clear();
  fHistoryHold.clear();
  // -1 puts the read cursor before the first entry.
  fLastHistoryAccess = -1;
  Fire(fOnHistoryChange);
}

void TQAVCalcEngine::HistoryStart() { fLastHistoryAccess = -1; }

std::string TQAVCalcEngine::GetNextHistoryEntry() {
  // Past the last entry, an empty string is returned and the cursor does not move.
  if (fLastHistoryAccess + 1 >= GetHistoryLength())
    return {};
  return fHistoryStack[++fLastHistoryAccess];
}

std::string TQAVCalcEngine::GetHistoryEntry(int Index) const {
  if (Index < 0 || Index >= GetHistoryLength())
    return {};
  return fHistoryStack[Index];
}

std::string TQAVCalcEngine::GetLastHistoryEntry() const {
  return fHistoryStack.empty() ? std::string() : fHistoryStack.back();
}

int TQAVCalcEngine::GetHistoryLength() const { return static_cast<int>(fHistoryStack.size()); }
int TQAVCalcEngine::GetHistoryPosition() const { return fLastHistoryAccess; }

void TQAVCalcEngine::SetHistoryPosition(int Value) {
  // With an empty tape both bounds are -1, so the cursor becomes -1.
  fLastHistoryAccess = std::clamp(Value, -1, GetHistoryLength() - 1);
}

void TQAVCalcEngine::PaperLine() { AddHistoryLine(PaperLineText); }

// ---- Events ---------------------------------------------------------------------------------

TNotifyEvent TQAVCalcEngine::GetOnClearToggles() const { return fOnClearToggles; }
// Each setter replaces the stored handler; an empty handler turns the event off.
void TQAVCalcEngine::SetOnClearToggles(TNotifyEvent Handler) {
  fOnClearToggles = std::move(Handler);
}
TNotifyEvent TQAVCalcEngine::GetOnSetToggles() const { return fOnSetToggles; }
void TQAVCalcEngine::SetOnSetToggles(TNotifyEvent Handler) { fOnSetToggles = std::move(Handler); }
TNotifyEvent TQAVCalcEngine::GetOnHistoryChange() const { return fOnHistoryChange; }
void TQAVCalcEngine::SetOnHistoryChange(TNotifyEvent Handler) {
  fOnHistoryChange = std::move(Handler);
}
TNotifyEvent TQAVCalcEngine::GetOnDisplayChange() const { return fOnDisplayChange; }
void TQAVCalcEngine::SetOnDisplayChange(TNotifyEvent Handler) {
  fOnDisplayChange = std::move(Handler);
}
TNotifyEvent TQAVCalcEngine::GetOnError() const { return fOnError; }
void TQAVCalcEngine::SetOnError(TNotifyEvent Handler) { fOnError = std::move(Handler); }
TNotifyEvent TQAVCalcEngine::GetOnMemoryChange() const { return fOnMemoryChange; }
void TQAVCalcEngine::SetOnMemoryChange(TNotifyEvent Handler) {
  fOnMemoryChange = std::move(Handler);
}
TNotifyEvent TQAVCalcEngine::GetOnDecimalPlacesChange() const { return fOnDecimalPlacesChange; }
void TQAVCalcEngine::SetOnDecimalPlacesChange(TNotifyEvent Handler) {
  fOnDecimalPlacesChange = std::move(Handler);
}
TNotifyEvent TQAVCalcEngine::GetOnAngleModeChange() const { return fOnAngleModeChange; }
void TQAVCalcEngine::SetOnAngleModeChange(TNotifyEvent Handler) {
  fOnAngleModeChange = std::move(Handler);
}
