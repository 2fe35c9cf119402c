#pragma once

#include "TColor.h"

#include <array>
#include <cstddef>

// The colours of a calendar panel, each a TColor so that system colours follow the desktop.
enum class TCalColor {
  Frame,
  FocusedFrame,
  Day,
  DayFont,
  WeekEnd,
  WeekNo,
  WeekNoFont,
  HeadingFont,
  Line,
  Selected,
  SelFont,
  OtherMonth, // font of the days of the previous and next months
  Special,
  SpecialFont,
  DateList,
  DateListFont,
  Unavailable,
  UnavailableFont,
  Count
};

class TQAVCalColors {
public:
  // The library's starting colours, which are also the defaults of the calendar preferences.
  TQAVCalColors();

  TColor& operator[](TCalColor role) { return fColors[static_cast<size_t>(role)]; }
  TColor operator[](TCalColor role) const { return fColors[static_cast<size_t>(role)]; }

  friend bool operator==(const TQAVCalColors&, const TQAVCalColors&) = default;

private:
  std::array<TColor, static_cast<size_t>(TCalColor::Count)> fColors{};
};
