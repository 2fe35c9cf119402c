#pragma once

#include "ConversionSettings.h"
#include "FormatSettings.h"
#include "NumberEditSettings.h"

#include <gtest/gtest.h>

#include <string>

// The number rules are tested with the built-in English separators ("," groups, "." is the
// decimal separator) and both process-wide number switches off; each test starts from there.
class NumberRulesTest : public testing::Test {
protected:
  void SetUp() override { ResetNumberSettings(); }
  void TearDown() override { ResetNumberSettings(); }

public:
  static void ResetNumberSettings() {
    CurrentFormatSettings() = FormatSettings{};
    BlankZeroResults = false;
    ShowPlusSign = false;
  }
};

template <typename Row>
class NumberRulesTableTest : public NumberRulesTest, public testing::WithParamInterface<Row> {};

// Table rows carry their own test name.
struct RowName {
  template <typename Info> std::string operator()(const Info& info) const {
    return info.param.name;
  }
};

// An edit whose custom separators are "." for thousands and "," for decimals.
inline NumberEditSettings GermanSeparators(NumberEditSettings settings = {}) {
  settings.CustomSeparators = true;
  settings.CustomThousands.assign(1, '.');
  settings.CustomDecimal.assign(1, ',');
  return settings;
}

constexpr auto Grouped = TQAVSeparatorStyle::essExit;
