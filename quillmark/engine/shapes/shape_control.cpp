/*
 * Paints the control from the outside in and lists its properties for the filer. Margin, optional
 * square, background and padding each work on the rectangle left by the step before, and the shape
 * gets what remains. A 65 by 65 control with margin 5 and padding 10 has a background of 55 by 55
 * and a shape area of 35 by 35.
 */
#include "quillmark/engine/shapes/shape_control.h"

#include "quillmark/engine/shapes/embed_square.h"
#include "quillmark/platform/runtime/filer.h"

namespace quillmark {

void TKXShape::Paint(TKXGraphicInterface& graphics) const {
  const auto margin = static_cast<float>(margin_);
  TRectF rect = TRectF::At({}, Size()).Inset(margin, margin);
  if (!rect.HasArea()) return;
  if (look_.EqualSides) rect = CenteredSquare(rect);

  if (background_color_ != kNoColor && look_.BackgroundOpacity > 0) {
    // The snapped rectangle is kept, so the padding is measured from the edge that was really
    // painted.
    rect = graphics.SnapRectToPixels(rect);
    DrawShapeBackground(graphics, rect, background_color_, look_.BackgroundOpacity);
  }
  const auto padding = static_cast<float>(padding_);
  PaintShape(graphics, rect.Inset(padding, padding), ShapeProperties.Figure(), look_,
             static_cast<float>(line_width_));
}

void TKXShape::DefineProperties(TFiler& filer) {
  // A value equal to its default is not written, so the defaults passed below must match the
  // initial values of the members.
  constexpr TKXShapeLook kDefault;
  TControl::DefineProperties(filer);
  filer.Object("ShapeProperties", ShapeProperties);
  filer.Color("Color", look_.Color, kDefault.Color);
  filer.Color("StartColor", look_.StartColor, kDefault.StartColor);
  filer.Color("LineColor", look_.LineColor, kDefault.LineColor);
  filer.Property("LineWidth", line_width_, 1);
  filer.Property("LineUsesFillColor", look_.LineUsesFillColor, kDefault.LineUsesFillColor);
  filer.Property("GradientType", look_.GradientType, kDefault.GradientType);
  filer.Property("EqualSides", look_.EqualSides, kDefault.EqualSides);
  filer.Color("BackgroundColor", background_color_, kNoColor);
  filer.Property("BackgroundOpacity", look_.BackgroundOpacity, kDefault.BackgroundOpacity);
  filer.Property("Opacity", look_.Opacity, kDefault.Opacity);
  filer.Property("Margin", margin_, 0);
  filer.Property("Padding", padding_, 0);
  // Loading fills the members directly, without the setters, so one repaint follows at the end.
  if (filer.IsLoading()) Repaint();
}

}  // namespace quillmark
