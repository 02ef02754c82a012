#pragma once

#include "quillmark/platform/graphics/color.h"

namespace quillmark {

/// The fill that shapes and visualizers start with.
inline constexpr TAlphaColor kDefaultShapeColor = 0xFF638EC6;
/// The fill that stars and repeated shapes start with.
inline constexpr TAlphaColor kDefaultStarColor = 0xFFF8CF39;

/// The pale end of a gradient that is made from one color.
inline TAlphaColor LighterTint(TAlphaColor color) { return KX_ChangeColorLuminance(color, 2); }

/// The outline that goes with a fill: the color itself around a gradient, else a darker tint.
inline TAlphaColor OutlineForFill(TAlphaColor fill, bool gradient) {
  return gradient ? fill : KX_ChangeColorLuminance(fill, 0.5);
}

}  // namespace quillmark
