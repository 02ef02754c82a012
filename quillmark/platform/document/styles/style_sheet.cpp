/*
 * Sets up a sheet with its two default styles, then converts lengths and finds recolored text
 * styles. Single lengths pass through a converter that has `units_` at one end, so `units_` must
 * match the lengths stored in the styles.
 */
#include "quillmark/platform/document/styles/style_sheet.h"

#include <cmath>

namespace quillmark {

TKXStyle::TKXStyle(TKXStyleUnits units) : units_(units) {
  TextStyles.Add({});
  ParaStyles.Add({});
}

float TKXStyle::ToPixels(TKXStyleLength length, float pixels_per_inch) const {
  if (length == 0) return 0;
  const double pixels = static_cast<double>(length) * pixels_per_inch / UnitsPerInch(units_);
  // At 96 pixels per inch, 5 twips are 0.33 pixels and become 1, while -5 twips become -1.
  return static_cast<float>(std::abs(pixels) < 1 ? std::copysign(1.0, length) : pixels);
}

TKXStyleLength TKXStyle::GetAsDifferentUnitsEx(TKXStyleLength length, TKXStyleUnits from,
                                               TKXStyleUnits to) const {
  return TKXLengthConverter{from, to}(length);
}

int TKXStyle::GetAsTwips(TKXStyleLength length) const {
  return GetAsDifferentUnitsEx(length, units_, kxsuTwips);
}

TKXStyleLength TKXStyle::FromStandardPixels(int pixels) const {
  return GetAsDifferentUnitsEx(pixels, kxsuPixels, units_);
}

int TKXStyle::FindStyleWithColor(int style_no, TAlphaColor color, TAlphaColor back_color) {
  TFontInfo style = TextStyles[style_no];
  // Keeps the given number even if an equal style has a lower one.
  if (style.Color == color && style.BackColor == back_color) return style_no;
  style.Color = color;
  style.BackColor = back_color;
  return TextStyles.FindOrAdd(style);
}

void TKXStyle::ConvertToDifferentUnits(TKXStyleUnits units) {
  if (units == units_) return;
  // `units_` is read through the reference while both lists are converted, so it may change only
  // afterwards.
  const auto convert = [&](auto& style) { style.ConvertLengths({units_, units}); };
  ParaStyles.ModifyAll(convert);
  ListStyles.ModifyAll(convert);
  units_ = units;
}

}  // namespace quillmark
