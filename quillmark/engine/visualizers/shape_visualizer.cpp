/*
 * Copies and streams the settings that the shape-drawing kinds share, on top of those of their
 * base.
 */
#include "quillmark/engine/visualizers/shape_visualizer.h"

namespace quillmark {

// A source of exactly this object's class goes straight to the base; for other classes AssignAs
// gets the first try.
void TKXReportCustomShapeVisualizer::Assign(const TPersistent& source) {
  if (typeid(source) == typeid(*this) || !AssignAs<TKXReportCustomShapeVisualizer>(source)) {
    TKXReportCustomValueVisualizer::Assign(source);
  }
}

void TKXReportCustomShapeVisualizer::DefineProperties(TFiler& filer) {
  TKXReportCustomValueVisualizer::DefineProperties(filer);
  filer.Object("ShapeProperties", ShapeProperties);
  filer.Property("Gradient", Gradient, true);
  filer.Property("LineUsesFillColor", LineUsesFillColor, true);
  filer.Property("ShapeScaleX", ShapeScaleX, 100);
}

}  // namespace quillmark
