/*
 * Draws one shape whose fill and rotation follow the last threshold that the value has reached.
 * Without a range, or below all thresholds, it keeps its own look.
 */
#include "quillmark/engine/visualizers/colored_shape_visualizer.h"

#include "quillmark/engine/shapes/draw_shape.h"
#include "quillmark/engine/visualizers/visualizer_drawing.h"

namespace quillmark {

void TKXReportColoredShapeVisualizer::Draw(const TKXVisualizerDrawing& drawing) const {
  TKXVisualizerInk ink = {AlphaColor, LineAlphaColor, Gradient, LineUsesFillColor};
  // This is a copy, so the turn is not added to the stored figure again at each drawing.
  TKXShapeFigure figure = ShapeProperties.Figure();
  if (const std::optional<TKXValueInRange>& range = drawing.Range()) {
    // With thresholds of 0, 33 and 67, a value of 100 in a range of 0 to 200 measures 50 and takes
    // the second; as an absolute value it takes the third.
    const double measure = AbsoluteValues ? range->Value : range->ShareOf(100);
    if (const auto* reached = ConditionalShapeProperties.FindReached(measure)) {
      ink.Fill = reached->AlphaColor;
      figure.StartAngle += reached->DeltaAngle;
    }
  }
  const TRectF box = drawing.Place(drawing.Fit(drawing.Room(), MaxSize, ShapeScaleX));
  drawing.Use(ink);
  drawing.Shade(ink, box);
  DrawShape(drawing.Graphics(), box, figure);
}

TSizeF TKXReportColoredShapeVisualizer::Measure(const TKXVisualizerMetrics& metrics) const {
  return metrics.WithMargins(metrics.Fit(metrics.Room(), MaxSize, ShapeScaleX));
}

void TKXReportColoredShapeVisualizer::DefineProperties(TFiler& filer) {
  TKXReportCustomShapeVisualizer::DefineProperties(filer);
  filer.Property("ConditionalShapeProperties", ConditionalShapeProperties);
  filer.Property("AbsoluteValues", AbsoluteValues, false);
  filer.Property("MaxSize", MaxSize, 0);
}

}  // namespace quillmark
