#pragma once

#include <optional>
#include <string_view>

// The order of day, month and year in a date format: 0 = day-month-year, 1 = month-day-year,
// 2 = year-month-day.
enum DateOrderCode : int { DayMonthYear = 0, MonthDayYear = 1, YearMonthDay = 2 };

// The order of a short date format: the first of D, M, Y (or the era code E) after the weekday
// name codes are taken out decides; day-month-year when there is none.
int DateOrderOf(std::string_view format);

// The same scan without removing weekday codes; no order when the format has no D, M, Y or E.
std::optional<int> EraDateOrderOf(std::string_view format);
