#pragma once

// The data type of an entry control, fixed by its class. With UseTypesInBlanks on its link a
// btDate control takes the Date... blank rules and a btCurrency control the Curr... rules.
enum class TQAVBlankType { btAll, btDate, btCurrency };

// The three blank rules of one data type.
struct TQAVBlankRules {
  bool BlankWhenNull = false; // a null control shows an empty text instead of NullStr
  bool BlankIsNull = false;   // an empty text makes the control null
  bool BlankWhenZero = false; // a zero value is shown as an empty text
  bool operator==(const TQAVBlankRules&) const = default;
};
