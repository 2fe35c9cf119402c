#pragma once

#include "ResultRow.h"

#include <string>
#include <string_view>
#include <vector>

// Which log boxes are checked, one flag per row of the screen's table, in table order.
using LogStates = std::vector<bool>;

// The log boxes as the screen opens and as Clear leaves them.
LogStates DesignedLogStates(ResultRows rows);
// Every log box checked (rows without a log box of their own stay unchecked).
LogStates AllLogStates(ResultRows rows);

// The calculation as one line: the subject text (with its separator), then for each checked
// row in log order its log label and displayed text. A checked row with an empty field gives
// its label alone; nothing follows the last value.
std::string GetLogInfo(std::string_view subject, ResultRows rows,
                       const std::vector<std::string>& texts, const LogStates& logged);
