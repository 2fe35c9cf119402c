#pragma once

#include "Extended.h"
#include "TQAVAngleMode.h"

#include <string>

// The calculator's functions of one argument. Each has a letter, under which prefix mode keeps
// it on the operator stack, and the name the paper tape shows.

bool IsCalcFunctionLetter(char Letter);

// "sin", "arcsin", "x^2", ... for a function letter.
std::string CalcFunctionName(char Letter);

// The function's value; the plain trigonometric functions read X in the angle mode and the
// inverse ones answer in it. Domain failures raise EMathError.
Extended EvaluateCalcFunction(char Letter, Extended X, TQAVAngleMode Mode);
