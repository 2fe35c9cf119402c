#pragma once

#include "Clock.h"
#include "ConversionSettings.h"
#include "FormatSettings.h"
#include "QAVKITDateTime.h"

#include <gtest/gtest.h>

#include <string>

// The date, time and duration rules are tested with the built-in English day-month-year
// settings, the library's default switches and the clock pinned to 30 May 2012, 14:30; each
// test starts from there and leaves nothing behind.
class DateRulesTest : public testing::Test {
protected:
  void SetUp() override { Reset(); }
  void TearDown() override {
    Reset();
    PinClock(std::nullopt);
  }

public:
  static void Reset() {
    CurrentFormatSettings() = FormatSettings{};
    BlankZeroResults = false;
    ShowPlusSign = false;
    RaiseConvertErrors = true;
    TwoDigitYearMode = TQAV2DigitYr::edyCutOff;
    TwoDigitYearCutOff = 1920;
    PinClock(EncodeDateChecked(2012, 5, 30) + 14.5 / 24);
  }

  // A month-first locale as Qt's en_US data gives it.
  static void UseMonthFirstLocale() {
    FormatSettings& fs = CurrentFormatSettings();
    fs.ShortDateFormat = "m/d/yy";
    fs.LongDateFormat = "dddd, mmmm d, yyyy";
    fs.ShortTimeFormat = "h:nn AMPM";
    fs.LongTimeFormat = "h:nn:ss AMPM";
  }
};

template <typename Row>
class DateRulesTableTest : public DateRulesTest, public testing::WithParamInterface<Row> {};

// Table rows carry their own test name.
struct RowName {
  template <typename Info> std::string operator()(const Info& info) const {
    return info.param.name;
  }
};
