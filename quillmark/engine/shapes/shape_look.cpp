/*
 * Paints either a plain background rectangle or a shape figure in the colors of a `TKXShapeLook`.
 * The two functions do not call each other, so a caller that wants both paints the background
 * first. Both borrow the canvas state, which hands pen and brush back at the end.
 */
#include "quillmark/engine/shapes/shape_look.h"

#include <algorithm>

#include "quillmark/engine/shapes/draw_shape.h"
#include "quillmark/platform/runtime/limits.h"

namespace quillmark {

void DrawShapeBackground(TKXGraphicInterface& graphics, const TRectF& rect, TAlphaColor color,
                         TKXOpacity opacity) {
  if (color == kNoColor || opacity <= 0 || !rect.HasArea()) return;
  const TKXCanvasState borrowed(graphics);
  graphics.SetPen(kNoPen);
  graphics.SetBrush(color, GetPhysicalOpacity(opacity));
  graphics.SetAntiAliasing(false);
  graphics.DrawRectangle(rect);
}

void PaintShape(TKXGraphicInterface& graphics, const TRectF& rect, const TKXShapeFigure& figure,
                const TKXShapeLook& look, float line_width, TKXColorMode mode) {
  const bool gradient = look.GradientType == kxgtVertical || look.GradientType == kxgtHorizontal;
  // The outline is derived from the unconverted fill, and the color mode is applied only when the
  // pen is set. Without a fill there is nothing to derive it from, so `LineColor` is used.
  const TAlphaColor line = look.LineUsesFillColor && look.Color != kNoColor
                               ? OutlineForFill(look.Color, gradient)
                               : look.LineColor;
  line_width = std::min(line_width, kMaxShapeLineWidth);
  const bool outlined = line != kNoColor && line_width > 0;
  const TAlphaColor fill = KX_GetColor(look.Color, mode);
  const int opacity = GetPhysicalOpacity(look.Opacity);

  const TKXCanvasState borrowed(graphics);
  graphics.SetAntiAliasing(true);
  graphics.SetPen(outlined ? TKXPen{KX_GetColor(line, mode), kxpsSolid, line_width} : kNoPen);
  graphics.SetBrush(fill, opacity);
  if (gradient) {
    graphics.SetGradientBrush({KX_GetColor(look.StartColor, mode), fill, rect,
                               look.GradientType == kxgtVertical, opacity, opacity});
  }
  // `EqualSides` is not applied here; the figure gets `rect` as passed.
  DrawShape(graphics, rect, figure);
}

}  // namespace quillmark
