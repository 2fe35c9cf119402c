#pragma once

#include "Clock.h"
#include "Errors.h"
#include "FormatSettings.h"
#include "QAVKITDateTime.h"

#include <gtest/gtest.h>

#include <string>

// The text tests run in the built-in English day-month-year "/" locale with the clock pinned at
// noon on Wednesday 30 May 2012. A test that changes a setting restores it with ScopedSetting.
class TextTestEnvironment : public testing::Environment {
public:
  void SetUp() override {
    CurrentFormatSettings() = FormatSettings{};
    PinClock(EncodeDateChecked(2012, 5, 30) + 0.5);
  }
  void TearDown() override { PinClock(std::nullopt); }
};

inline testing::Environment* const textTestEnvironment =
    testing::AddGlobalTestEnvironment(new TextTestEnvironment);

inline TDateTime D(int year, int month, int day) { return EncodeDateChecked(year, month, day); }

inline TDateTime T(int hour, int min, int sec = 0, int msec = 0) {
  return EncodeTimeChecked(hour, min, sec, msec);
}

// The message of the EConvertError a call raises, or "no error".
template <typename Call> std::string ConvertMessage(Call&& call) {
  try {
    call();
  } catch (const EConvertError& e) {
    return e.what();
  }
  return "no error";
}

// Table rows carry their own test name.
struct RowName {
  template <typename Info> std::string operator()(const Info& info) const {
    return info.param.name;
  }
};
