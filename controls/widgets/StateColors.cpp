/*
 * Picks one state's colours from a colour set in a fixed order of precedence, then lets a number's
 * sign recolour the text.
 */
#include "StateColors.h"

namespace {

TColor SignFontColor(const TQAVCompleteColorSet& set, int sign, TColor otherwise) {
  // Without NumberColors, the state's own font colour stays.
  if (!set.NumberColors)
    return otherwise;
  if (sign < 0)
    return set.NegFontColor;
  return sign == 0 ? set.ZeroFontColor : set.PosFontColor;
}

} // namespace

TQAVStateColors ResolveStateColors(const TQAVCompleteColorSet& set, const TQAVColorState& state) {
  TQAVStateColors colors;
  colors.BorderColor = set.BorderColor;
  if (!state.Enabled) {
    colors.Color = set.DisabledColor;
    colors.FontColor = set.DisabledFontColor;
    // A disabled control also draws its border in the disabled font colour.
    colors.BorderColor = set.DisabledFontColor;
    return colors;
  }
  if (state.Focused && set.ShowFocus) {
    colors = {set.FocusColor, set.FocusFontColor, set.FocusBorderColor, set.FocusFontStyle};
  } else if (state.Hot && set.HotTracking) {
    colors = {set.HotColor, set.HotFontColor, set.HotBorderColor, set.HotFontStyle};
  } else if (state.Special) {
    // Special returns at once, so neither the focus border nor the sign colour reaches it.
    return {set.SpecialColor, set.SpecialFontColor, set.BorderColor, set.SpecialFontStyle};
  } else if (state.ReadOnly) {
    colors = {set.ROColor, set.ROFontColor, set.BorderColor, set.ROFontStyle};
  } else {
    colors = {set.RWColor, set.RWFontColor, set.BorderColor, set.RWFontStyle};
  }
  // Focus without ShowFocus keeps the normal colours but still marks the border in the focus
  // colour.
  if (state.Focused && !set.ShowFocus)
    colors.BorderColor = set.FocusBorderColor;
  colors.FontColor = SignFontColor(set, state.Sign, colors.FontColor);
  return colors;
}
