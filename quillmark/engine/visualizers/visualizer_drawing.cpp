/*
 * Turns a figure's ink into the pen and brush that the graphics interface draws with. A figure
 * calls Use for the outline and the plain fill, then Shade, which puts a gradient in place of that
 * brush or leaves it alone when the ink is not shaded. With PSaD set, outlines and hairlines have
 * the same width.
 */
#include "quillmark/engine/visualizers/visualizer_drawing.h"

#include <utility>

namespace quillmark {

TKXVisualizerDrawing::TKXVisualizerDrawing(const TKXReportCustomValueVisualizer& visualizer,
                                           const TKXStyle& style, const TKXVisualizerCell& cell,
                                           TKXGraphicInterface& graphics,
                                           const std::optional<TKXValueInRange>& range)
    : TKXVisualizerMetrics(visualizer, style, cell.MinCellSize, cell.Resolution),
      visualizer_(visualizer),
      graphics_(graphics),
      cell_rect_(cell.Rect),
      design_(cell.DrawingMode == kxrdmDesign),
      range_(range) {}

float TKXVisualizerDrawing::OutlineWidth() const {
  return Resolution().PSaD ? HairlineWidth() : Resolution().PixelsPerInch / kStandardPixelsPerInch;
}

float TKXVisualizerDrawing::HairlineWidth() const {
  return Resolution().PSaD ? KX_YToDevice(1, *Resolution().PSaD) : 1;
}

void TKXVisualizerDrawing::Use(const TKXVisualizerInk& ink) const {
  TAlphaColor line = VisibleLine(ink.Line);
  // Outside design mode a missing line stays missing, so LineUsesFillColor alone adds no outline.
  // In design mode the silver replacement gives way to the color derived from the fill.
  if (line != kNoColor && ink.LineUsesFillColor && ink.Fill != kNoColor) {
    line = OutlineForFill(ink.Fill, ink.Gradient);
  }
  graphics_.SetPen(line == kNoColor ? kNoPen : TKXPen{line, kxpsInsideFrame, OutlineWidth()});
  graphics_.SetBrush(design_ ? kNoColor : ink.Fill, GetPhysicalOpacity(ink.Opacity));
}

void TKXVisualizerDrawing::Shade(const TKXVisualizerInk& ink, const TRectF& rect,
                                 bool inverted) const {
  if (!IsShaded(ink)) return;
  const int opacity = GetPhysicalOpacity(ink.Opacity);
  TKXGradient gradient = {LighterTint(ink.Fill), ink.Fill, rect, true, opacity, opacity};
  if (inverted) std::swap(gradient.StartColor, gradient.EndColor);
  graphics_.SetGradientBrush(gradient);
}

}  // namespace quillmark
