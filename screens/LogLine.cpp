/*
 * Derives log box states from a screen's row table, and builds the calculation line from those
 * states, the row texts and each row's LogOrder.
 */
#include "LogLine.h"

#include <algorithm>
#include <numeric>

LogStates DesignedLogStates(ResultRows rows) {
  LogStates states(rows.size());
  std::transform(rows.begin(), rows.end(), states.begin(),
                 [](const ResultRow& row) { return row.LoggedByDesign; });
  return states;
}

LogStates AllLogStates(ResultRows rows) {
  // A row without a log box of its own (a part of a row group logged together) is never checked.
  LogStates states(rows.size());
  std::transform(rows.begin(), rows.end(), states.begin(),
                 [](const ResultRow& row) { return !row.LogBox.empty(); });
  return states;
}

std::string GetLogInfo(std::string_view subject, ResultRows rows,
                       const std::vector<std::string>& texts, const LogStates& logged) {
  std::vector<std::size_t> order(rows.size());
  std::iota(order.begin(), order.end(), 0);
  // stable_sort keeps table order among equal LogOrder values: orders 2, 1, 2 give rows 1, 0, 2.
  std::stable_sort(order.begin(), order.end(), [rows](std::size_t a, std::size_t b) {
    return rows[a].LogOrder < rows[b].LogOrder;
  });
  std::string line(subject);
  for (std::size_t i : order)
    if (i < logged.size() && logged[i]) {
      line += rows[i].LogLabel;
      if (i < texts.size())
        line += texts[i];
    }
  return line;
}
