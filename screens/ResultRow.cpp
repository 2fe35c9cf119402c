/*
 * Finds a field's position in a row table by linear search; with duplicate names the first row
 * wins.
 */
#include "ResultRow.h"

#include <algorithm>
#include <stdexcept>
#include <string>

std::size_t RowIndex(ResultRows rows, std::string_view field) {
  const auto it = std::find_if(rows.begin(), rows.end(),
                               [field](const ResultRow& row) { return row.Field == field; });
  if (it == rows.end())
    throw std::logic_error("no result row " + std::string(field));
  return static_cast<std::size_t>(it - rows.begin());
}
