#pragma once

#include "quillmark/engine/shapes/shape_properties.h"
#include "quillmark/platform/graphics/graphic_interface.h"

namespace quillmark {

/// Draws a figure into `rect` with the pen and brush in force, and leaves those as they were.
///
/// Nothing is drawn for an empty rectangle, an unknown kind, a kind that lacks the corners or the
/// inner radius that it needs, or one with more than `kMaxShapePoints` corners.
void DrawShape(TKXGraphicInterface& graphics, const TRectF& rect, const TKXShapeFigure& figure);

}  // namespace quillmark
