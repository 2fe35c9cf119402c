/*
 * Fills the panel's colour table with its starting values. Most are system colours, so they follow
 * the desktop theme; fixed RGB shades are used for week numbers and marked days.
 */
#include "CalColors.h"

namespace {

// Indexes of the system colours used below.
constexpr int WindowBackground = 5;
constexpr int WindowText = 8;
constexpr int Highlight = 13;
constexpr int HighlightText = 14;
constexpr int ButtonShadow = 16;
constexpr int GrayText = 17;
constexpr int InactiveCaptionText = 19;
constexpr int InfoBackground = 24;

} // namespace

TQAVCalColors::TQAVCalColors() {
  // Each of the 18 roles before Count is assigned once below, so none keeps the zero value from
  // fColors' initializer.
  auto& self = *this;
  self[TCalColor::Frame] = SystemColor(ButtonShadow);
  self[TCalColor::FocusedFrame] = SystemColor(Highlight);
  self[TCalColor::Day] = SystemColor(WindowBackground);
  self[TCalColor::DayFont] = SystemColor(WindowText);
  // Week-end days use the info-tip background. Headings over week-end columns take the same role
  // through HeadingCellLook.
  self[TCalColor::WeekEnd] = SystemColor(InfoBackground);
  self[TCalColor::WeekNo] = RGBColor(240, 255, 255);
  self[TCalColor::WeekNoFont] = SystemColor(WindowText);
  self[TCalColor::HeadingFont] = SystemColor(WindowText);
  self[TCalColor::Line] = SystemColor(ButtonShadow);
  self[TCalColor::Selected] = SystemColor(Highlight);
  self[TCalColor::SelFont] = SystemColor(HighlightText);
  self[TCalColor::OtherMonth] = SystemColor(InactiveCaptionText);
  self[TCalColor::Special] = RGBColor(192, 220, 192);
  self[TCalColor::SpecialFont] = RGBColor(0, 0, 0);
  self[TCalColor::DateList] = RGBColor(255, 214, 153);
  self[TCalColor::DateListFont] = RGBColor(0, 0, 0);
  self[TCalColor::Unavailable] = RGBColor(224, 224, 224);
  self[TCalColor::UnavailableFont] = SystemColor(GrayText);
}
