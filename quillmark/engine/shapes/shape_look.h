#pragma once

#include "quillmark/engine/core/types.h"
#include "quillmark/engine/shapes/shape_properties.h"
#include "quillmark/engine/shapes/tints.h"
#include "quillmark/platform/graphics/graphic_interface.h"

namespace quillmark {

/// The colors of a shape item or a shape control.
struct TKXShapeLook {
  TAlphaColor Color = kDefaultShapeColor;  ///< The fill, or the end of its gradient.
  TAlphaColor StartColor = kWhite;         ///< The start of the gradient.
  TAlphaColor LineColor = kBlack;
  bool LineUsesFillColor = false;  ///< The outline takes its color from the fill.
  bool EqualSides = true;          ///< The shape keeps to the largest square in its middle.
  TKXGradientType GradientType = kxgtNone;
  TKXOpacity BackgroundOpacity = kOpaque;
  TKXOpacity Opacity = kOpaque;  ///< Of the fill.
};

/// Fills a rectangle with sharp edges and no outline. Leaves pen and brush as they were.
void DrawShapeBackground(TKXGraphicInterface& graphics, const TRectF& rect, TAlphaColor color,
                         TKXOpacity opacity);

/// Draws a figure into `rect` in those colors; it has no outline unless `line_width` is positive.
/// Leaves pen and brush as they were.
void PaintShape(TKXGraphicInterface& graphics, const TRectF& rect, const TKXShapeFigure& figure,
                const TKXShapeLook& look, float line_width, TKXColorMode mode = kxcmColor);

}  // namespace quillmark
