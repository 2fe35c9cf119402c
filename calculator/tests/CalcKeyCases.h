/*
 * Holds the shared table of key scenarios for the calculator. Each row names a key sequence, the
 * display text expected after it, the text GetLastError should return, and the settings to apply
 * first. ApplyCalcSetup turns a row's setup bits into six engine setters before the keys are
 * typed, setting every one of those six explicitly.
 */
#pragma once

#include "IQAVCalcEngine.h"

// Key sequences and what the calculator shows after them, in the typed-key language of the
// calculator window (see KeySequence.h); the engine's tests and the window's tests both run it.
// Texts assume the English separators: "." for decimals, "," between groups.

// Settings a row changes from the engine's defaults.
enum CalcSetup : unsigned {
  // Each flag is its own bit, so a row can combine several with |; csDefaults, zero, leaves all
  // six settings at the values ApplyCalcSetup gives when no flag is set.
  csDefaults = 0,
  csNoPrecedence = 1 << 0,
  csUnaryPercent = 1 << 1,
  csPrefix = 1 << 2,
  csTrim = 1 << 3,
  csNoGrouping = 1 << 4,
  csLakh = 1 << 5,
};

// Sets all six settings on every call, so a reused engine loses earlier choices. csPrefix, csTrim
// and csLakh switch a setting on and the other three switch one off, hence those three are
// negated: setup csTrim | csLakh, 8 | 32 = 40, gives precedence on, binary percent on, prefix off,
// trim on, grouping on and lakh on.
inline void ApplyCalcSetup(IQAVCalcEngine& engine, unsigned setup) {
  engine.SetPrecedence(!(setup & csNoPrecedence));
  engine.SetBinaryPercent(!(setup & csUnaryPercent));
  // The masked bit, such as 4 for csPrefix, converts to true when nonzero.
  engine.SetPrefixFunctions(setup & csPrefix);
  engine.SetTrimTrailingZeroes(setup & csTrim);
  engine.SetThousandsSeparators(!(setup & csNoGrouping));
  engine.SetLakhFormatting(setup & csLakh);
}

// One scenario: name becomes the test name, and keys uses the key language of KeySequence.h, with
// bracketed names for buttons that have no key.
struct CalcKeyCase {
  const char* name;
  const char* keys;
  const char* display;
  // The default expects GetLastError to return an empty string after the keys.
  const char* lastError = "";
  unsigned setup = csDefaults;
};

inline const CalcKeyCase CalcKeyCases[] = {
    // Precedence: "+" "-" below "*" "/" below "^" "@" "%"; equal levels from the left.
    {"mul-before-add", "2+3*4=", "14.0000"},
    {"left-to-right-without-precedence", "2+3*4=", "20.0000", "", csNoPrecedence},
    {"power-chain-from-left", "2^3^2=", "64.0000"},
    {"power-before-mul", "2*3^2=", "18.0000"},
    {"sub-chain-from-left", "10-4-3=", "3.0000"},
    {"div-chain-from-left", "64/4/2=", "8.0000"},
    {"mul-after-power-evaluates-power", "2^3*2=", "16.0000"},
    {"cube-root", "27@3=", "3.0000"},
    {"root-without-degree-is-dropped", "27@=", "27.0000"},
    {"binary-percent", "10[%]200=", "20.0000"},
    {"binary-percent-binds-tighter-than-add", "5+10[%]200=", "25.0000"},
    {"unary-percent-of-sum", "200+10[%]=", "220.0000", "", csUnaryPercent},
    {"unary-percent-without-operand", "10[%]", "0.0000", "", csUnaryPercent},
    {"unary-percent-then-minus", "200+10[%]-5=", "215.0000", "", csUnaryPercent},
    {"sign-after-binary-percent", "10[%]-5=", "-0.5000"},
    // Signs and typing.
    {"minus-first-is-sign", "-5+3=", "-2.0000"},
    {"minus-after-operator-is-sign", "5+-3=", "2.0000"},
    {"two-minus-signs-cancel", "5*--3=", "15.0000"},
    {"sign-of-exponent", "2^-2=", "0.2500"},
    {"leading-zeros-vanish", "007", "7"},
    {"negative-zero-gives-way", "-05", "-5"},
    {"point-first-gets-zero", ".5", "0.5"},
    {"second-point-ignored", "1.2.3", "1.23"},
    {"typed-text-grouped", "1234567", "1,234,567"},
    {"typed-text-lakh-grouped", "1234567.25", "12,34,567.25", "", csLakh},
    {"typed-text-ungrouped", "1234567", "1234567", "", csNoGrouping},
    {"backspace", "123\b", "12"},
    {"backspace-to-empty", "12\b\b", ""},
    {"change-sign-typed", "5_", "-5"},
    {"change-sign-twice", "5__", "5"},
    {"change-sign-of-zero-starts-negative", "0_5=", "-5.0000"},
    {"change-sign-of-result", "2+3=_", "-5.0000"},
    {"exponent-typed", "1.5[EXP]3=", "1,500.0000"},
    {"exponent-sign-toggled", "5[EXP]3_=", "0.0050"},
    {"exponent-zero-sign-toggled", "5[EXP]0_2=", "0.0500"},
    // Keys with more than one spelling.
    {"letter-x-multiplies", "2X3=", "6.0000"},
    {"enter-is-equals", "2+3\r", "5.0000"},
    {"letters-in-lower-case", "9r+p=", "6.1416"},
    // Results and new calculations.
    {"equals-alone", "=", "0"},
    {"digit-after-result-starts-afresh", "2+3=4*2=", "8.0000"},
    {"point-after-result-starts-afresh", "2+3=.5*2=", "1.0000"},
    {"operator-after-result-continues", "2+3=*2=", "10.0000"},
    {"clear-keeps-pending-operation", "2+3C4=", "6.0000"},
    {"all-clear-forgets-everything", "2+3A4=", "4.0000"},
    {"reciprocal-of-displayed-operand", "5+I=", "5.2000"},
    {"square-root-of-typed", "2+9R=", "5.0000"},
    {"pi", "2*P=", "6.2832"},
    // Brackets.
    {"number-before-bracket-discarded", "2(3+4)=", "7.0000"},
    {"bracket-first", "2*(3+4)=", "14.0000"},
    {"nested-brackets", "((1+2)*(3+4))=", "21.0000"},
    {"minus-before-bracket-negates", "-(2+3)=", "-5.0000"},
    {"minus-before-bracket-after-operator", "4*-(2+3)=", "-20.0000"},
    {"unclosed-bracket-closed-by-result", "2*(3+4=", "14.0000"},
    {"right-bracket-without-left", "2+3)*2=", "10.0000"},
    {"right-bracket-shows-its-value", "2*(3+4)", "7.0000"},
    // Display.
    {"result-cut-to-display-length", "999999999*999999999=", "999,999,998,000,000,001.00"},
    {"trimmed-result", "5/2=", "2.5", "", csTrim},
    {"trimmed-whole-result", "6/2=", "3", "", csTrim},
    {"ungrouped-result", "1234567=", "1234567.0000", "", csNoGrouping},
    {"lakh-grouped-result", "1234567=", "12,34,567.0000", "", csLakh},
    {"negative-result-grouped", "0-1234567=", "-1,234,567.0000"},
    {"tiny-negative-shows-zero-unsigned", "0-1/100000=", "0.0000"},
    // Memory.
    {"memory-add-completes-sum", "2+3[M+]", "5.0000"},
    {"memory-survives-all-clear", "2+3[M+]A[MR]", "5.0000"},
    {"memory-subtract", "7[M+]2[M-]A[MR]", "5.0000"},
    {"memory-recall-as-operand", "4[M+]A1+[MR]=", "5.0000"},
    {"memory-clear", "4[M+][MC]A[MR]", "0.0000"},
    // Functions, immediate and prefix.
    {"immediate-sine-in-degrees", "[angle]30[sin]", "0.5000"},
    {"inverse-sine-in-degrees", "[angle].5[inv][sin]", "30.0000"},
    {"toggle-cleared-by-typing", "[inv].5[sin]", "0.4794"},
    {"prefix-root", "R9=", "3.0000", "", csPrefix},
    {"prefix-root-in-sum", "2+R9=", "5.0000", "", csPrefix},
    {"prefix-binds-tighter-than-mul", "R4*3=", "6.0000", "", csPrefix},
    {"prefix-closed-by-bracket", "(R16)+1=", "5.0000", "", csPrefix},
    {"prefix-argument-takes-sign", "[angle][sin]-30=", "-0.5000", "", csPrefix},
    {"prefix-typed-text-discarded", "7R9=", "3.0000", "", csPrefix},
    {"prefix-inverse-sine", "[angle][inv][sin].5=", "30.0000", "", csPrefix},
    {"prefix-pending-on-display", "2+R", "2.0000", "", csPrefix},
    // Errors: caught, "Error!" shown, engine usable afterwards.
    {"division-by-zero", "1/0=", "Error!", "Division by Zero"},
    {"digit-after-error-starts-afresh", "1/0=5", "5", "Division by Zero"},
    {"calculation-after-error", "1/0=2+3=", "5.0000", "Division by Zero"},
    {"equals-after-error-keeps-error-text", "1/0==", "Error!", "Division by Zero"},
    {"all-clear-forgets-error", "1/0=A", "0"},
    {"lone-operator", "*=", "Error!", "Invalid Equation"},
    {"root-of-negative", "9_R", "Error!", "Square Root of Negative"},
    {"prefix-root-of-negative", "R-9=", "Error!", "Square Root of Negative", csPrefix},
    {"reciprocal-of-zero", "0I", "Error!", "Division by Zero"},
    {"reciprocal-of-nothing", "I", "Error!", "Division by Zero"},
    {"zeroth-root", "27@0=", "Error!", "Division by Zero"},
    {"overflow", "9^9999=", "Error!", "Floating point overflow"},
    {"overflow-caught-by-next-operator", "9^9999*", "Error!", "Floating point overflow"},
    {"invalid-operation", "2_^.5=", "Error!", "Invalid floating point operation"},
    {"typed-number-beyond-range-reads-zero", "9[EXP]9999+1=", "1.0000"},
    {"log-of-zero", "0[log]", "Error!", "Value must be > 0"},
    {"arcsine-beyond-one", "2[inv][sin]", "Error!", "Value must be <= 1"},
    {"gamma-pole", "2_[gamma]", "Error!", "Not Defined for that Value"},
};
