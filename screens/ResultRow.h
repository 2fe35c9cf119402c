#pragma once

#include <span>
#include <string_view>

// What a result field holds, which decides the edit that shows it and the number preferences
// that apply to it.
enum class RowKind { Text, Integer, Float, Date, Time };

// One result row of a calculation screen: label, field, copy button and log check box. A screen
// declares its rows as one table in screen order; the Qt screen builds its widgets from it and
// the command line prints from it.
struct ResultRow {
  std::string_view Field;    // "DayOfYear"
  std::string_view Caption;  // "Day of Year:"
  std::string_view LogBox;   // "LogDayOfYear"
  std::string_view LogLabel; // " Day of Year: "
  int LogOrder;              // position of the row in the calculation line, from 1
  std::string_view Hint;     // HTML hint of the field
  RowKind Kind;
  bool TypedIn = false;        // leaving the field sets the screen's input from it
  bool LoggedByDesign = false; // log box checked when the screen opens and after Clear
  bool Hidden = false;         // computed and logged, but not shown
};

using ResultRows = std::span<const ResultRow>;

// The index of a field in a row table; the table must hold it.
std::size_t RowIndex(ResultRows rows, std::string_view field);
