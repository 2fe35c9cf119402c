#pragma once

#include "ResourceTexts.h"

#include <stdexcept>
#include <string>

// The one base of every failure the core raises; the GUI shows what() in a message box.
class EQAVError : public std::runtime_error {
public:
  explicit EQAVError(const std::string& message) : std::runtime_error(message) {}
};

// Date and time validation and conversion failures.
class EConvertError : public EQAVError {
public:
  using EQAVError::EQAVError;
  explicit EConvertError(ResText id) : EQAVError(ResourceText(id)) {}
};

// Failures of the guarded number routines.
class EMathError : public EQAVError {
public:
  using EQAVError::EQAVError;
  explicit EMathError(ResText id) : EQAVError(ResourceText(id)) {}
};
